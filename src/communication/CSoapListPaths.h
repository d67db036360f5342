#pragma once

#include "CAnswerXmlListPaths.h"

#include <typeinfo>

// The lists below the element of an operation's response, found from the
// service's schema (SoapSchemaElements): the path of local names to every
// element of a list type, through the records and the lists' items that
// lead to it (a record's list, a list within an item of a list), so that
// the check of an answer (CAnswerXmlCheck) knows every element gSOAP reads
// item by item, as the interface has them.
class CSoapListPaths
{
public:
    // Of the response of the generated class ("_ns1__GetKdmIdListResponse").
    static CAnswerXmlListPaths of(const char *responseClass);
    // Of the response of the generated type.
    static CAnswerXmlListPaths of(const std::type_info &response);
};
