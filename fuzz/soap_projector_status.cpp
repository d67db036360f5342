// The projector status (getProjectorStatus) on one answer,
// as the server's whole HTTP response, through a real adapter call. A
// failed call leaves the caller's record as it was.

#include "CProjectorStatus.h"
#include "CWebServiceProxy.h"
#include "FuzzSentinels.h"
#include "FuzzSoapRoad.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    CProjectorStatus record;
    FuzzSentinels::fill(record);
    FuzzSoapRoad::run(data, size, record, "getProjectorStatus",
                      [&record](CWebServiceProxy &adapter) { return adapter.getProjectorStatus(&record); });
    return 0;
}
