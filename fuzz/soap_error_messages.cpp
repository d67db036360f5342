// The current status messages (getErrorMessages, read by the error document reader) on one answer,
// as the server's whole HTTP response, through a real adapter call. A
// failed call leaves the caller's record as it was.

#include "CErrorMessageInformation.h"
#include "CWebServiceProxy.h"
#include "FuzzSentinels.h"
#include "FuzzSoapRoad.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    CErrorMessageInformation record;
    FuzzSentinels::fill(record);
    FuzzSoapRoad::run(data, size, record, "getErrorMessages",
                      [&record](CWebServiceProxy &adapter) { return adapter.getErrorMessages(QStringLiteral("All"), &record); });
    return 0;
}
