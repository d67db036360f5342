// The reader of the server's dictionary of result codes on one document. A
// refused document leaves the caller's map as it was.

#include "CErrorMessageMap.h"
#include "CErrorMessageMapParser.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "FuzzSentinels.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    CErrorMessageMap map;
    FuzzSentinels::fill(map);
    const QMap<QString, QVariant> before = map.toJsonVariantMap();
    CErrorMessageMapParser parser(map);
    const bool read = parser.readXmlString(FuzzInput::text(data, size));
    FuzzCheck::unchangedOnFailure(read, before, map.toJsonVariantMap(), "CErrorMessageMapParser");
    return 0;
}
