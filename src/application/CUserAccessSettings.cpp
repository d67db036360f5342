/*
 * Decides which role level a functionality group needs, from an XML document held in a CSettings
 * object with a built-in table behind it. The constructor fills the default maps, then judges by
 * the state of the disk whether the document may be written back. A lookup asks the document first
 * and the maps when the attribute is absent; a level found that way goes into the document, so
 * lookups change what a later save writes. m_writable gates both save functions, while the static
 * functions work on the disk alone and leave the document of an existing object as it is.
 */
#include "CUserAccessSettings.h"

#include "CApplication.h"
#include "CFileWriter.h"
#include "CRegularFile.h"
#include "CSettings.h"
#include "Enumerations.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

namespace {

const char *const kFileName = "user_accessmanagement.xml";
const char *const kRoot = "UserAccess";
const char *const kRead = "Read";

// The built-in levels; -1 marks a group without a level of that kind.
struct DefaultLevel
{
    const char *group;
    int read;
    int readWrite;
};

// A row feeds up to two maps. {"monitoring.syslog", 1, -1} enters the read map only, so its Read
// level is 1, and a ReadWrite lookup gives 0 because the group is still known from the other map.
const DefaultLevel kDefaultLevels[] = {
    {"player", 1, 2},
    {"player.play", -1, 2},
    {"player.pause", -1, 2},
    {"player.stop", -1, 2},
    {"player.clipSelection", -1, 2},
    {"player.clear", -1, 2},
    {"player.changeMode", -1, 2},
    {"automation", 1, 2},
    {"automation.unlock", -1, 2},
    {"control.zolt", -1, 3},
    {"control.lens", -1, 3},
    {"control.light", -1, 3},
    {"control.patterns", -1, 3},
    {"contentBrowser", 1, 2},
    {"contentBrowser.deleteShow", -1, 3},
    {"contentBrowser.openShowInPlayer", -1, 2},
    {"contentBrowser.deleteClip", -1, 3},
    {"contentBrowser.deleteKeys", -1, 3},
    {"contentBrowser.deleteMultiple", -1, 3},
    {"contentBrowser.openClipInPlayer", -1, 2},
    {"ingest", 3, 2},
    {"ingest.ingestNewContent", -1, 3},
    {"ingest.abortAndDelete", -1, 3},
    {"ingest.startIngestNow", -1, 3},
    {"ingest.retryIngest", -1, 3},
    {"ingest.playNow", -1, 2},
    {"ingest.getExternalStorageList", 3, 2},
    {"showEditor", 1, 2},
    {"showEditor.deleteShow", -1, 3},
    {"showEditor.editShow", -1, 3},
    {"showEditor.openShowInPlayer", -1, 2},
    {"showEditor.addShowInPlayList", -1, 3},
    {"showEditor.openClipInPlayer", -1, 2},
    {"showEditor.addClipInPlayList", -1, 3},
    {"showEditor.addSpecialClipInPlayList", -1, 3},
    {"showEditor.addCueInPlayList", -1, 3},
    {"showEditor.CreateShow", -1, 3},
    {"showEditor.AlternativeContent", -1, 3},
    {"scheduler", 3, 3},
    {"monitoring", 1, 3},
    {"monitoring.syslog", 1, -1},
    {"logging", 1, 2},
    {"aboutTo", 1, 2},
    {"about.retrieveCertificate", -1, 3},
    {"about.retrieveImmersiveCertificate", -1, 3},
};

bool isAccessDocument(CSettings &settings)
{
    // A document without a root gives a null element with an empty tag name, so it fails this test
    // without a check of its own.
    return settings.document().documentElement().tagName() == QLatin1String(kRoot);
}

} // namespace

CUserAccessSettings::CUserAccessSettings(QObject *parent)
    : QObject(parent)
    , m_filePath(accessFilePath())
    , m_settings(new CSettings(this))
{
    // Must come before the returns below: with no directory, no file or a refused file, lookups
    // are still answered from these maps.
    setUserAccessDefaultValue();
    if (m_filePath.isEmpty()) {
        qWarning() << "Application directory unknown: the access file is neither read nor written";
        return;
    }
    const QFileInfo file(m_filePath);
    if (!file.exists()) {
        qWarning().noquote() << "Unable to open file: " + file.absoluteFilePath();
        // Written at quit as an access document, even when nothing was asked.
        QDomDocument &document = m_settings->document();
        document.appendChild(document.createElement(QString::fromLatin1(kRoot)));
        // m_valid stays false, as there was no file to judge. This is the one case where the two
        // flags differ: saving is allowed although IsValid() says false.
        m_writable = true;
        return;
    }
    QString reason;
    // The root is looked at only after a successful load. From here on an empty reason means
    // success, so OpenFile has to fill it whenever it fails.
    if (m_settings->OpenFile(file.absoluteFilePath(), &reason) && !isAccessDocument(*m_settings)) {
        reason = QStringLiteral("not a valid access document: its root element is \"%1\", not \"%2\"")
                     .arg(m_settings->document().documentElement().tagName(), QString::fromLatin1(kRoot));
    }
    m_valid = reason.isEmpty();
    if (!m_valid) {
        // Keep the administrator's file for repair; run on the built-in levels.
        qCritical().noquote() << "Access file " + file.absoluteFilePath() + " cannot be used - " + reason
                + " - built-in levels apply and the file is left unchanged";
        // Drops what was loaded, so that no level of the refused file is found by a lookup.
        // Whatever is added to the new document stays in memory, because m_writable remains false.
        m_settings->document() = QDomDocument();
        return;
    }
    m_writable = true;
}

int CUserAccessSettings::GetFunctionalityGroupReadValue(const QString &group)
{
    return GetFunctionalityGroupValue(QString::fromLatin1(kRead), group);
}

int CUserAccessSettings::GetFunctionalityGroupReadWriteValue(const QString &group)
{
    return GetFunctionalityGroupValue(QStringLiteral("ReadWrite"), group);
}

int CUserAccessSettings::GetFunctionalityGroupValue(const QString &attribute, const QString &group)
{
    const QString root = QString::fromLatin1(kRoot);
    if (!m_settings->GetSettingAvailable(root, group, attribute)) {
        const int level = getUserAccessValue(group, attribute);
        // Storing the level lets the next save write it out for the administrator to edit. This
        // holds for an unknown group too, which is stored with the administrator level.
        m_settings->SetSetting(root, group, attribute, level);
        return level;
    }
    const QString text = m_settings->GetSetting(root, group, attribute);
    bool ok = false;
    // The text must be a decimal integer: "2" gives 2, while an empty text, "0x2" or "two" leaves
    // ok false.
    const int level = text.toInt(&ok, 10);
    if (ok)
        return level;
    // A level that cannot be read must not open the group to everyone.
    warnOnce(
        group, attribute, QStringLiteral("is not a number: \"%1\"; the built-in level applies").arg(text));
    // Unlike the absent case, this level is not stored: the unreadable text stays in the document
    // and is parsed again at each lookup.
    return getUserAccessValue(group, attribute);
}

bool CUserAccessSettings::IsValid() const
{
    return m_valid;
}

void CUserAccessSettings::saveFile()
{
    QString path;
    QByteArray bytes;
    if (fileToSave(path, bytes))
        CSettings::WriteFile(path, bytes);
}

bool CUserAccessSettings::fileToSave(QString &path, QByteArray &bytes)
{
    if (!m_writable) {
        qWarning() << "Access file not written: its location is unknown or the file on disk is not valid";
        return false;
    }
    // Set before the bytes are made, so path may be filled although the result is false; callers
    // must go by the result.
    path = m_filePath;
    return m_settings->BytesToSave(m_filePath, bytes);
}

QString CUserAccessSettings::accessFilePath()
{
    const QString directory = CApplication::getApplicationPath();
    // Without this test the file would be looked for in the current working directory, which is
    // what QDir takes an empty path to mean.
    if (directory.isEmpty())
        return QString();
    return QDir(directory).filePath(QString::fromLatin1(kFileName));
}

bool CUserAccessSettings::ResetAccessMgtFile()
{
    const QString path = accessFilePath();
    if (path.isEmpty() || !QFile::exists(path))
        return false;
    return QFile::remove(path);
}

bool CUserAccessSettings::CheckAccessMgtFileValid(const QString &filePath)
{
    if (!QFile::exists(filePath))
        return false;
    // A local object does the loading, so the check leaves the levels of any CUserAccessSettings
    // in use alone.
    CSettings settings;
    return settings.OpenFile(filePath) && isAccessDocument(settings);
}

void CUserAccessSettings::NewAccessMgtFile(const QString &sourcePath)
{
    const QString path = accessFilePath();
    if (path.isEmpty() || !CheckAccessMgtFileValid(sourcePath))
        return;
    // The raw bytes are copied rather than the parsed document written out, so the layout and
    // comments of the source survive.
    const CRegularFile::Content source = CRegularFile::read(sourcePath, CSettings::MaxFileSize);
    if (source.status != CRegularFile::Status::Read)
        return;
    // Replaced in one step: the old file stays if the copy fails.
    const CFileWriter::Result result = CFileWriter::write(path, source.bytes);
    if (!result)
        qWarning().noquote() << "Unable to replace the access file " + path + ": " + result.reason;
}

void CUserAccessSettings::setUserAccessDefaultValue()
{
    for (const DefaultLevel &level : kDefaultLevels) {
        if (level.read >= 0)
            m_readDefaults.insert(QString::fromLatin1(level.group), level.read);
        if (level.readWrite >= 0)
            m_readWriteDefaults.insert(QString::fromLatin1(level.group), level.readWrite);
    }
}

int CUserAccessSettings::getUserAccessValue(const QString &group, const QString &attribute)
{
    // Every attribute other than "Read" is looked up as ReadWrite.
    const QMap<QString, int> &defaults
        = attribute == QLatin1String(kRead) ? m_readDefaults : m_readWriteDefaults;
    const auto found = defaults.constFind(group);
    if (found != defaults.constEnd())
        return found.value();
    // A group known from the other map has no level of this kind, and 0 says so: "player.play"
    // gives 2 for ReadWrite but 0 for Read. Only a group in neither map goes on to the
    // administrator level.
    if (m_readDefaults.contains(group) || m_readWriteDefaults.contains(group))
        return 0;
    // An unknown group is kept for administrators until the file says otherwise.
    const int level = toInt(UserRoles::Administrator);
    warnOnce(group, attribute, QStringLiteral("has no built-in level; level %1 applies").arg(level));
    return level;
}

void CUserAccessSettings::warnOnce(const QString &group, const QString &attribute, const QString &text)
{
    // One key, such as "player/Read", covers all messages about a level. An unknown group with an
    // unreadable text is therefore logged as not a number, and the later message about its missing
    // built-in level is dropped.
    const QString key = group + QLatin1Char('/') + attribute;
    if (m_warned.contains(key))
        return;
    m_warned.insert(key);
    qWarning().noquote() << "Access level " + key + ' ' + text;
}
