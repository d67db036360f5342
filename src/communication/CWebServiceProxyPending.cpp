// Operations whose conversions are not wired to the server yet: each logs
// that it is not available and returns 1 (a failure the caller does not show).
// Replace an operation here by its real form in the file of its area.

#include "CLogger.h"
#include "CWebServiceProxy.h"

namespace {

int notAvailable(const char *operation)
{
    CLogger::Debug(QStringLiteral("CWebServiceAdapter::%1() not available").arg(QLatin1String(operation)));
    return 1;
}

} // namespace

#define PENDING_OPERATION(name) { return notAvailable(#name); }

