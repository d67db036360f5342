#pragma once

#include "Enumerations.h"

#include <QString>

// One error of an item of a multiple delete: the text and severity of a code
// the server reported for it.
struct CDeleteErrorInfo
{
    QString errorDescription;
    ErrorSeverityLevel errorSeverityLevel = ErrorSeverityLevel::Success;
};
