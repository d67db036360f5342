#pragma once

#include "CSimStatusMessages.h"

#include <string>

// The error documents the simulator sends, made from its table of result
// codes (CSimResultCodes::table()): "ErrorsDefinition" lists every code it
// answers, "ErrorMessages" the current status messages.
class CSimErrorDocuments
{
public:
    static std::string errorsDefinition();
    static std::string errorMessages(const CSimStatusMessages &messages);
};
