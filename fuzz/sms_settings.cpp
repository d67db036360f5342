// The server settings reader on one document. A document it cannot read
// leaves the flag as it was, so it never enables the certificate download.

#include "CSmsSettingsParser.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = FuzzInput::text(data, size);
    for (const bool held : {false, true}) {
        bool enabled = held;
        if (!CSmsSettingsParser::parseUISettings(text, enabled))
            FuzzCheck::require(enabled == held, "CSmsSettingsParser failed and changed the flag");
    }
    return 0;
}
