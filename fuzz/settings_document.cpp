// The XML settings document (CSettings) on one file of the application
// directory. A file it cannot parse leaves an empty document; a document it
// parsed is read, changed, saved, and must parse again.

#include "CSettings.h"
#include "FuzzCheck.h"
#include "FuzzScratch.h"

#include <QDomDocument>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzScratch &scratch = FuzzScratch::instance();
    const QString path = scratch.writeFile(QStringLiteral("settings.xml"), data, size);
    CSettings settings;
    if (!settings.OpenFile(path)) {
        FuzzCheck::require(!settings.document().hasChildNodes(), "CSettings failed and kept part of the document");
        return 0;
    }
    const QDomElement root = settings.document().documentElement();
    const QString section = root.isNull() ? QStringLiteral("Settings") : root.tagName();
    const QDomElement first = root.firstChildElement();
    const QString element = first.isNull() ? QStringLiteral("Entry") : first.tagName();
    const QString attribute = first.attributes().count() > 0 ? first.attributes().item(0).nodeName()
                                                               : QStringLiteral("value");
    settings.GetSetting(section, element, attribute);
    settings.GetSettingAsBool(section, element, attribute);
    settings.GetSettingAsInt(section, element, attribute);
    settings.GetSettingAsByteArray(section, element, attribute);
    settings.SetSetting(section, element, QStringLiteral("fuzz"), 7);

    QString text = settings.document().toString(1);
    CSettings::AddFormatting(text);

    const QString saved = scratch.applicationDirectory() + QStringLiteral("settings-saved.xml");
    FuzzCheck::require(settings.SaveFile(saved), "CSettings could not save a document it read");
    CSettings again;
    FuzzCheck::require(again.OpenFile(saved), "CSettings saved a document it cannot read back");
    return 0;
}
