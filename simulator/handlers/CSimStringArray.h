#pragma once

#include "soapH.h"

#include <string>
#include <vector>

// A string array of an answer, allocated in the answer's soap context.
inline ns1__ArrayOfString *simStringArray(struct soap *soap, const std::vector<std::string> &texts)
{
    ns1__ArrayOfString *array = soap_new_ns1__ArrayOfString(soap);
    array->string = texts;
    return array;
}
