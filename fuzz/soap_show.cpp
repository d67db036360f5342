// A show document (getShow, read by the show playlist reader) on one answer,
// as the server's whole HTTP response, through a real adapter call. A
// failed call leaves the caller's record as it was.

#include "CShowDetailedInformation.h"
#include "CWebServiceProxy.h"
#include "FuzzSentinels.h"
#include "FuzzSoapRoad.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    CShowDetailedInformation record;
    FuzzSentinels::fill(record);
    FuzzSoapRoad::run(data, size, record, "getShow",
                      [&record](CWebServiceProxy &adapter) { return adapter.getShow(QStringLiteral("urn:uuid:show"), &record); });
    return 0;
}
