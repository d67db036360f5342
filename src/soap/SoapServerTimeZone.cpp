/*
 * Stores the shared offset, starting at None so that offsetInSeconds returns false at first.
 */
#include "SoapServerTimeZone.h"

std::atomic<int> SoapServerTimeZone::s_offsetInMinutes {SoapServerTimeZone::None};
