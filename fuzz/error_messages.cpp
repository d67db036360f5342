// The reader of the server's current status messages on one document. A
// refused document leaves the caller's messages as they were.

#include "CErrorMessageInformation.h"
#include "CErrorMessageParser.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "FuzzSentinels.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    CErrorMessageInformation messages;
    FuzzSentinels::fill(messages);
    const QMap<QString, QVariant> before = messages.toJsonVariantMap();
    CErrorMessageParser parser(&messages);
    const bool read = parser.readXmlString(FuzzInput::text(data, size));
    FuzzCheck::unchangedOnFailure(read, before, messages.toJsonVariantMap(), "CErrorMessageParser");
    return 0;
}
