/*
 * Gives the interface's virtual destructor its one out-of-line definition.
 */
#include "ISmsCommunicationInterface.h"

ISmsCommunicationInterface::~ISmsCommunicationInterface() {}
