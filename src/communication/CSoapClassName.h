#pragma once

#include <string>
#include <typeinfo>

// The name of a generated class as the service's schema tables name it
// (SoapSchemaElements): "_ns1__GetKdmIdListResponse", "ns1__CplInformation".
class CSoapClassName
{
public:
    CSoapClassName() = delete;

    static std::string of(const std::type_info &type);
};
