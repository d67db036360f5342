// The list of keys (getKdmList) on one answer,
// as the server's whole HTTP response, through a real adapter call. A
// failed call leaves the caller's record as it was.

#include "CKdmInformation.h"
#include "CWebServiceProxy.h"
#include "FuzzSentinels.h"
#include "FuzzSoapRoad.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    CKdmInformation record;
    FuzzSentinels::fill(record);
    FuzzSoapRoad::run(data, size, record, "getKdmList",
                      [&record](CWebServiceProxy &adapter) { return adapter.getKdmList(&record); });
    return 0;
}
