/*
 * Maps the ingest options to text values in one group of the settings file and back. Reading opens
 * the store, optionally classifies what is there for each option, and fills the options only when
 * the group exists. Writing builds a CSettingsStore::Change holding just the chosen keys and hands
 * it to CSettingsStore::save(), or gives it to the caller to save. The stored words for flags are
 * fixed, while boolToString() and stringToBool() use translated ones and serve display only.
 */
#include "CIngestOptionsSettings.h"

#include "CParsingOptions.h"
#include "CSettingsStore.h"

#include <QCoreApplication>
#include <QSettings>

#include <algorithm>

namespace {

// Serves as the group name when reading and as the key prefix when writing, so both must go on
// using the same text.
const QString Group = QStringLiteral("Ingest-ParsingOption");

QString keyOf(CIngestOptionsSettings::Option option)
{
    // These names are the keys in the file: with one changed, values already stored under the old
    // name are no longer found.
    switch (option) {
    case CIngestOptionsSettings::Option::MaximumFolderDepth:
        return QStringLiteral("MaximumFolderDepth");
    case CIngestOptionsSettings::Option::AreMxfFilesParsed:
        return QStringLiteral("AreMxfFilesParsed");
    case CIngestOptionsSettings::Option::AreAssetmapSubFoldersParsed:
        return QStringLiteral("AreAssetmapSubFoldersParsed");
    }
    return QString();
}

// The stored form of a flag: the same English word in every interface language.
QString storedFlag(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// Empty, "0" and "false" in any letter case read as false, any other text as true.
bool readFlag(const QSettings &settings, const QString &key)
{
    // A missing key gives an empty text too, and so reads as false.
    const QString text = settings.value(key).toString();
    return !(text.isEmpty() || text == QLatin1String("0")
             || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

// What the group open in settings holds of the option. A flag is any text;
// a depth a decimal number. A value Qt reads as something else (a list, a
// value of its own notation) is no text.
CIngestOptionsSettings::Stored storedOf(
    const QSettings &settings, CIngestOptionsSettings::Option option, bool wholeFile)
{
    using Stored = CIngestOptionsSettings::Stored;
    const QString key = keyOf(option);
    // Absence proves something only if the whole file was read; otherwise the key may stand in the
    // part that was not.
    if (!settings.contains(key))
        return wholeFile ? Stored::Missing : Stored::Unreadable;
    const QVariant value = settings.value(key);
    // An unquoted comma makes QSettings return a string list, for example, which is refused here.
    if (value.typeId() != QMetaType::QString)
        return Stored::Unreadable;
    if (option != CIngestOptionsSettings::Option::MaximumFolderDepth)
        return Stored::Read;
    bool number = false;
    value.toString().toUInt(&number, 10);
    // "12" is Read; "-1", "abc" and an empty text are Unreadable.
    return number ? Stored::Read : Stored::Unreadable;
}

} // namespace

// readIngestOptions() classifies just the options listed here, and each one's enum value is its
// index in Reading::stored, so a new option needs an entry here and a larger array.
const QList<CIngestOptionsSettings::Option> CIngestOptionsSettings::AllOptions {
    Option::MaximumFolderDepth, Option::AreMxfFilesParsed, Option::AreAssetmapSubFoldersParsed};

bool CIngestOptionsSettings::Reading::anyUnreadable() const
{
    return std::find(stored.cbegin(), stored.cend(), Stored::Unreadable) != stored.cend();
}

bool CIngestOptionsSettings::Reading::noneStored() const
{
    // A Reading that was never filled also answers true, as its entries start as Missing.
    return std::all_of(stored.cbegin(), stored.cend(), [](Stored s) { return s == Stored::Missing; });
}

bool CIngestOptionsSettings::readIngestOptions(CParsingOptions &options, Reading *reading)
{
    bool wholeFile = true;
    QSettings settings = CSettingsStore::open(&wholeFile);
    // Asked before beginGroup(), since childGroups() lists the groups below the current one.
    const bool stored = settings.childGroups().contains(Group);
    settings.beginGroup(Group);
    // Filled even when the group is absent, so that a caller given false can tell an empty file
    // (Missing) from one that was not read whole (Unreadable).
    if (reading) {
        for (const Option option : AllOptions)
            reading->stored.at(std::size_t(option)) = storedOf(settings, option, wholeFile);
    }
    // With the group present all three options are set, also those without a key: a group holding
    // only the MXF flag sets the depth to 0 and the other flag to false.
    if (stored) {
        // A depth that is not a non-negative decimal number reads as 0.
        options.setMaximumFolderDepth(settings.value(keyOf(Option::MaximumFolderDepth)).toString().toUInt());
        options.setAreMxfFilesParsed(readFlag(settings, keyOf(Option::AreMxfFilesParsed)));
        options.setAreAssetmapSubFoldersParsed(readFlag(settings, keyOf(Option::AreAssetmapSubFoldersParsed)));
    }
    settings.endGroup();
    return stored;
}

bool CIngestOptionsSettings::writeIngestOptions(const CParsingOptions &options, const QList<Option> &which)
{
    return CSettingsStore::save(ingestOptionsChange(options, which));
}

CSettingsStore::Change CIngestOptionsSettings::ingestOptionsChange(const CParsingOptions &options,
                                                                   const QList<Option> &which)
{
    const QString group = Group + QLatin1Char('/');
    CSettingsStore::Change change;
    for (const Option option : which) {
        QString text;
        switch (option) {
        case Option::MaximumFolderDepth:
            text = QString::number(options.getMaximumFolderDepth());
            break;
        case Option::AreMxfFilesParsed:
            text = storedFlag(options.areMxfFilesParsed());
            break;
        case Option::AreAssetmapSubFoldersParsed:
            text = storedFlag(options.areAssetmapSubFoldersParsed());
            break;
        }
        // The full key is, for example, "Ingest-ParsingOption/MaximumFolderDepth".
        change.set.insert(group + keyOf(option), text);
    }
    return change;
}

QString CIngestOptionsSettings::boolToString(bool value)
{
    return value ? QCoreApplication::translate("QObject", "True")
                 : QCoreApplication::translate("QObject", "False");
}

bool CIngestOptionsSettings::stringToBool(const QString &text)
{
    // An exact comparison: a word in another letter case, or one produced before the language was
    // switched, gives false.
    return text == QCoreApplication::translate("QObject", "True");
}
