// The player family (getPlayerStatus) on one answer,
// as the server's whole HTTP response, through a real adapter call. A
// failed call leaves the caller's record as it was.

#include "CPlayerStatus.h"
#include "CWebServiceProxy.h"
#include "FuzzSentinels.h"
#include "FuzzSoapRoad.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    CPlayerStatus record;
    FuzzSentinels::fill(record);
    FuzzSoapRoad::run(data, size, record, "getPlayerStatus",
                      [&record](CWebServiceProxy &adapter) { return adapter.getPlayerStatus(&record); });
    return 0;
}
