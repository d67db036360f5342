/*
 * Defines the interface's virtual destructor out of line, in one place.
 */
#include "IJsonizable.h"

IJsonizable::~IJsonizable() = default;
