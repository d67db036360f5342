// The status family (getMainStatus) on one answer,
// as the server's whole HTTP response, through a real adapter call. A
// failed call leaves the caller's record as it was.

#include "CMainStatus.h"
#include "CWebServiceProxy.h"
#include "FuzzSentinels.h"
#include "FuzzSoapRoad.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    CMainStatus record;
    FuzzSentinels::fill(record);
    FuzzSoapRoad::run(data, size, record, "getMainStatus",
                      [&record](CWebServiceProxy &adapter) { return adapter.getMainStatus(&record); });
    return 0;
}
