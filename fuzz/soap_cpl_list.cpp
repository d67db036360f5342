// The list of compositions (getCplList) on one answer,
// as the server's whole HTTP response, through a real adapter call. A
// failed call leaves the caller's record as it was.

#include "CCplInformation.h"
#include "CWebServiceProxy.h"
#include "FuzzSentinels.h"
#include "FuzzSoapRoad.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    CCplInformation record;
    FuzzSentinels::fill(record);
    FuzzSoapRoad::run(data, size, record, "getCplList",
                      [&record](CWebServiceProxy &adapter) { return adapter.getCplList(&record); });
    return 0;
}
