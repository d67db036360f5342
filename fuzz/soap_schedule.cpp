// The schedule (getSchedule, read by the schedule reader) on one answer,
// as the server's whole HTTP response, through a real adapter call. A
// failed call leaves the caller's record as it was.

#include "CScheduledShowsInformation.h"
#include "CWebServiceProxy.h"
#include "FuzzSentinels.h"
#include "FuzzSoapRoad.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    CScheduledShowsInformation record;
    FuzzSentinels::fill(record);
    FuzzSoapRoad::run(data, size, record, "getSchedule",
                      [&record](CWebServiceProxy &adapter) { return adapter.getSchedule(0, 4000000000u, &record, 3600); });
    return 0;
}
