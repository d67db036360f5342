#pragma once

#include "CLogger.h"

#include <QString>

// A record argument of an adapter operation that must be given: a null one
// is logged ("CWebServiceProxy::<operation>() called without <what>") and
// the operation returns 1 without asking the server.
inline bool isMissingArgument(const void *argument, const char *operation, const char *what = "a record")
{
    if (argument)
        return false;
    CLogger::Debug(QStringLiteral("CWebServiceProxy::%1() called without %2")
                       .arg(QLatin1String(operation), QLatin1String(what)));
    return true;
}
