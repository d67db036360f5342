// The show playlist reader on one document, decoded as the adapter decodes
// it. A refused document leaves the caller's show as it was.

#include "CShowDetailedInformation.h"
#include "CShowParser.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "FuzzSentinels.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    CShowDetailedInformation show;
    FuzzSentinels::fill(show);
    const QMap<QString, QVariant> before = show.toJsonVariantMap();
    CShowParser parser(&show);
    const bool read = parser.readXmlString(FuzzInput::text(data, size));
    FuzzCheck::unchangedOnFailure(read, before, show.toJsonVariantMap(), "CShowParser");
    return 0;
}
