// The XML settings document (CSettings) on one file of the application
// directory. A file it cannot parse leaves an empty document; a document it
// parsed is read, changed, saved twice, and must read back with the same
// values each time, whatever encoding the file was in.

#include "CSettings.h"
#include "FuzzCheck.h"
#include "FuzzScratch.h"

#include <QDomDocument>
#include <QStringList>

namespace {

// Every attribute of the document as "path@name=value", the path being the
// element names from the root, in document order: the values CSettings reads.
void collectValues(const QDomElement &element, const QString &path, QStringList &values)
{
    const QString here = path + QLatin1Char('/') + element.tagName();
    const QDomNamedNodeMap attributes = element.attributes();
    QStringList own;
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        own.append(here + QLatin1Char('@') + attribute.name() + QLatin1Char('=') + attribute.value());
    }
    // The order of attributes within an element is the XML library's.
    own.sort();
    values.append(own);
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        collectValues(child, here, values);
}

QStringList valuesOf(CSettings &settings)
{
    QStringList values;
    for (QDomElement top = settings.document().firstChildElement(); !top.isNull(); top = top.nextSiblingElement())
        collectValues(top, QString(), values);
    return values;
}

} // namespace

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

    const QStringList values = valuesOf(settings);
    const QString saved = scratch.applicationDirectory() + QStringLiteral("settings-saved.xml");
    FuzzCheck::require(settings.SaveFile(saved), "CSettings could not save a document it read");
    CSettings again;
    FuzzCheck::require(again.OpenFile(saved), "CSettings saved a document it cannot read back");
    FuzzCheck::require(valuesOf(again) == values, "CSettings saved values that read back otherwise");
    FuzzCheck::require(again.SaveFile(saved), "CSettings could not save a document it read back");
    CSettings third;
    FuzzCheck::require(third.OpenFile(saved), "CSettings saved a copy it cannot read back");
    FuzzCheck::require(valuesOf(third) == values, "CSettings changed values on a second save");
    return 0;
}
