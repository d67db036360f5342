#include "CIngestOptionsSettings.h"

#include "CParsingOptions.h"
#include "CSettingsStore.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

const QString Group = QStringLiteral("Ingest-ParsingOption");
const QString MaximumFolderDepthKey = QStringLiteral("MaximumFolderDepth");
const QString AreMxfFilesParsedKey = QStringLiteral("AreMxfFilesParsed");
const QString AreAssetmapSubFoldersParsedKey = QStringLiteral("AreAssetmapSubFoldersParsed");

// The stored form of a flag: the same English word in every interface language.
QString storedFlag(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// Empty, "0" and "false" in any letter case read as false, any other text as true.
bool readFlag(const QSettings &settings, const QString &key)
{
    const QString text = settings.value(key).toString();
    return !(text.isEmpty() || text == QLatin1String("0")
             || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

} // namespace

bool CIngestOptionsSettings::readIngestOptions(CParsingOptions &options)
{
    QSettings settings = CSettingsStore::open();
    if (!settings.childGroups().contains(Group))
        return false;

    settings.beginGroup(Group);
    // A depth that is not a non-negative decimal number reads as 0.
    options.setMaximumFolderDepth(settings.value(MaximumFolderDepthKey).toString().toUInt());
    options.setAreMxfFilesParsed(readFlag(settings, AreMxfFilesParsedKey));
    options.setAreAssetmapSubFoldersParsed(readFlag(settings, AreAssetmapSubFoldersParsedKey));
    settings.endGroup();
    return true;
}

bool CIngestOptionsSettings::writeIngestOptions(const CParsingOptions &options)
{
    const QString group = Group + QLatin1Char('/');
    CSettingsStore::Change change;
    change.set.insert(group + MaximumFolderDepthKey, QString::number(options.getMaximumFolderDepth()));
    change.set.insert(group + AreMxfFilesParsedKey, storedFlag(options.areMxfFilesParsed()));
    change.set.insert(group + AreAssetmapSubFoldersParsedKey, storedFlag(options.areAssetmapSubFoldersParsed()));
    return CSettingsStore::save(change);
}

QString CIngestOptionsSettings::boolToString(bool value)
{
    return value ? QCoreApplication::translate("QObject", "True")
                 : QCoreApplication::translate("QObject", "False");
}

bool CIngestOptionsSettings::stringToBool(const QString &text)
{
    return text == QCoreApplication::translate("QObject", "True");
}
