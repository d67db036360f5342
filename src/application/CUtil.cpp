// Settings file helpers of CUtil.
#include "CUtil.h"

#include "CSettingsStore.h"

#include <QSettings>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const char *const kHostInfoGroup = "Host-Info";
const char *const kUserNameKey = "Last-Successful-User/UserName";
const char *const kGeometryGroup = "MainWindow-Geometry";
const char *const kWindowStateKey = "MainWindow-State/States";

const char *const kDefaultUserName = "admin";

// The store, opened for one helper call to read from; changes go through
// CSettingsStore::save().
QSettings openStore()
{
    // QSettings can be neither copied nor moved, so the object has to be built in place in the
    // caller: keep this a direct return of the call, without a named local.
    return CSettingsStore::open();
}

// The remembered servers' keys with their numbers (0 for a key that is not a
// number), sorted by number and then by key text.
std::vector<std::pair<quint64, QString>> sortedHostKeys(QSettings &settings)
{
    settings.beginGroup(kHostInfoGroup);
    const QStringList keys = settings.childKeys();
    // The caller's object must be back at the root here, because later lookups on it use full key
    // paths.
    settings.endGroup();

    std::vector<std::pair<quint64, QString>> numbered;
    numbered.reserve(keys.size());
    for (const QString &key : keys) {
        bool ok = false;
        const quint64 number = key.toULongLong(&ok, 10);
        // Sorting by number puts "2" before "10", which text order would not. Keys "10", "x" and
        // "2" come out as x (0), 2, 10, so a key that is not a number is among the first to be
        // removed.
        numbered.emplace_back(ok ? number : 0, key);
    }
    std::sort(numbered.begin(), numbered.end());
    return numbered;
}

// One remembered server: its key and its entry split into host and port.
struct HostInfoEntry
{
    QString key;
    QString host;
    QString port;
};

// The remembered servers, in the store's key order.
QList<HostInfoEntry> hostInfoEntries(QSettings &settings)
{
    QList<HostInfoEntry> entries;
    settings.beginGroup(kHostInfoGroup);
    const QStringList keys = settings.childKeys();
    for (const QString &key : keys) {
        HostInfoEntry entry {key, QString(), QString()};
        // The result is not needed: an entry without a port stays in the list, with its whole text
        // as host and an empty port.
        CUtil::splitHostEntry(settings.value(key).toString(), entry.host, entry.port);
        entries.append(entry);
    }
    settings.endGroup();
    return entries;
}

// childKeys() gives names relative to the group, while a CSettingsStore::Change names its keys
// from the root.
QString hostInfoKeyPath(const QString &key)
{
    return QString::fromLatin1(kHostInfoGroup) + QLatin1Char('/') + key;
}

} // namespace

QString CUtil::defaultHost()
{
    return QStringLiteral("localhost");
}

int CUtil::defaultPort()
{
    return 43758;
}

QString CUtil::readSettingOption(const QString &keyPath, const QVariant &defaultValue)
{
    QSettings settings = openStore();
    // The default stands in only for a key that is absent; a key stored with an empty value gives
    // an empty text.
    return settings.value(keyPath, defaultValue).toString();
}

bool CUtil::saveSettingOption(const QString &keyPath, const QVariant &value)
{
    CSettingsStore::Change change;
    change.set.insert(keyPath, value.toString());
    return CSettingsStore::save(change);
}

void CUtil::removeSettingOption(const QString &keyPath)
{
    // The first braces are the values to set, here none, and the second the key paths to remove.
    CSettingsStore::save({{}, {keyPath}});
}

void CUtil::readSettings(
    QString &hostEntryOut, QString &styleSheet, QString &language, QRect &geometry, int &windowState)
{
    QSettings settings = openStore();
    hostEntryOut
        = settings.value(CUtil::HostDefaultKey, joinHostEntry(defaultHost(), QString::number(defaultPort())))
              .toString();
    styleSheet
        = settings.value(CUtil::StyleSheetKey, QString::fromLatin1(CUtil::DefaultStyleSheet)).toString();
    language = settings.value(CUtil::LanguageKey, QString::fromLatin1(CUtil::DefaultLanguage)).toString();

    settings.beginGroup(kGeometryGroup);
    // Looks keys up in the group opened above. An absent or non-numeric value counts as 0, so a
    // store without a geometry gives an empty rectangle, which addSettings() in turn does not
    // write.
    const auto number = [&settings](const char *key) { return settings.value(key, 0).toString().toInt(); };
    geometry = QRect(number("X"), number("Y"), number("W"), number("H"));
    // Has to close before the window state is read: kWindowStateKey is a full path and would
    // otherwise be sought below the geometry group.
    settings.endGroup();

    windowState = settings.value(kWindowStateKey, 0).toString().toInt();
}

void CUtil::saveSettings(const QString &hostEntryIn, const QString &styleSheet, const QString &language,
    const QRect &geometry, int windowState)
{
    if (!hostEntryIn.isEmpty()) {
        QString host;
        QString port;
        // Without a port the split has already put the whole entry into host, so only the port
        // needs a fallback: "server1" is remembered as "server1:43758".
        if (!splitHostEntry(hostEntryIn, host, port))
            port = QString::number(defaultPort());
        updateHostSettings(host, port);
    }
    CSettingsStore::Change change;
    addSettings(change, styleSheet, language, geometry, windowState);
    if (!change.set.isEmpty())
        CSettingsStore::save(change);
}

namespace {

// Writes the four numbers without testing the rectangle; a caller that wants to keep the stored
// geometry when there is none must test first, as addSettings() does.
void insertGeometry(CSettingsStore::Change &change, const QRect &geometry)
{
    const QString group = QString::fromLatin1(kGeometryGroup) + QLatin1Char('/');
    change.set.insert(group + QLatin1Char('X'), QString::number(geometry.x()));
    change.set.insert(group + QLatin1Char('Y'), QString::number(geometry.y()));
    change.set.insert(group + QLatin1Char('W'), QString::number(geometry.width()));
    change.set.insert(group + QLatin1Char('H'), QString::number(geometry.height()));
}

} // namespace

void CUtil::addSettings(CSettingsStore::Change &change, const QString &styleSheet, const QString &language,
                        const QRect &geometry, int windowState)
{
    // A value that is not set is left out of the change rather than written empty, so what the
    // store holds for it stays.
    if (!styleSheet.isEmpty())
        change.set.insert(QLatin1String(CUtil::StyleSheetKey), styleSheet);
    if (!language.isEmpty())
        change.set.insert(QLatin1String(CUtil::LanguageKey), language);
    if (!geometry.isEmpty())
        insertGeometry(change, geometry);
    if (windowState != 0)
        change.set.insert(QLatin1String(kWindowStateKey), QString::number(windowState));
}

void CUtil::saveApplicationGeometry(const QRect &geometry)
{
    CSettingsStore::Change change;
    insertGeometry(change, geometry);
    CSettingsStore::save(change);
}

bool CUtil::saveApplicationPlace(const QRect &geometry, int windowState, CWriteCallOff *callOff,
                                 QString *failure)
{
    CSettingsStore::Change change;
    insertGeometry(change, geometry);
    // Written even when it is 0, unlike in addSettings(), so that a return to the plain state
    // replaces an earlier one.
    change.set.insert(QLatin1String(kWindowStateKey), QString::number(windowState));
    return CSettingsStore::save(change, callOff, failure);
}

void CUtil::saveApplicationWindowStates(int windowState)
{
    saveSettingOption(kWindowStateKey, QString::number(windowState));
}

bool CUtil::splitHostEntry(const QString &entry, QString &host, QString &port)
{
    // Both outputs are set first, so each early return below leaves the whole entry as host and no
    // port. "server1:" ends that way too, with its colon kept.
    host = entry;
    port.clear();
    const qsizetype colon = entry.lastIndexOf(QLatin1Char(':'));
    if (colon < 0 || colon == entry.size() - 1)
        return false;
    // A colon inside brackets belongs to an IPv6 address.
    if (entry.indexOf(QLatin1Char(']'), colon) >= 0)
        return false;
    for (qsizetype i = colon + 1; i < entry.size(); ++i) {
        // isDigit() also accepts the digits of other scripts; the second test keeps the port to
        // ASCII 0 to 9.
        if (!entry.at(i).isDigit() || entry.at(i).unicode() > 0x7f)
            return false;
    }
    // host is overwritten before port is cut out of entry, so host must not be the same object as
    // entry.
    host = entry.left(colon);
    port = entry.mid(colon + 1);
    return true;
}

QString CUtil::joinHostEntry(const QString &host, const QString &port)
{
    return host + QLatin1Char(':') + port;
}

bool CUtil::updateHostSettings(const QString &host, const QString &port)
{
    bool added = false;
    // added is filled while the change is built, so it reflects the store as it was before this
    // save.
    CSettingsStore::save(hostSettingsChange(host, port, &added));
    return added;
}

// Only reads the store; the caller saves the result. added is written without a test and must not
// be null.
CSettingsStore::Change CUtil::hostSettingsChange(const QString &hostIn, const QString &portIn, bool *added)
{
    QString host = hostIn;
    QString port = portIn;
    QString embeddedPort;
    // A port inside the host wins: host "a:80" with port "90" gives "a" and "80". If there is
    // none, host gets hostIn back and the port argument stands.
    if (splitHostEntry(hostIn, host, embeddedPort))
        port = embeddedPort;

    CSettingsStore::Change change;
    *added = !findHostInSettings(host, port);
    if (*added) {
        // The fifth remembered server makes room for the new one; the new
        // key follows the largest, which stays.
        QSettings settings = openStore();
        const auto keys = sortedHostKeys(settings);
        if (keys.size() > 4)
            change.removed.append(hostInfoKeyPath(keys.front().second));
        // With keys 3 to 7 stored, 3 is removed and 8 is added, so five remain.
        // generateNewHostKey() opens the store itself and still sees the old keys, as nothing has
        // been saved yet.
        change.set.insert(hostInfoKeyPath(generateNewHostKey()), joinHostEntry(host, port));
    }
    // Set for a known server as well, so choosing it again makes it the default without adding an
    // entry.
    change.set.insert(QLatin1String(CUtil::HostDefaultKey), joinHostEntry(host, port));
    return change;
}

bool CUtil::findHostInSettings(const QString &host, const QString &port)
{
    QSettings settings = openStore();
    const auto entries = hostInfoEntries(settings);
    // The comparison is exact and case-sensitive, and an entry stored without a port matches only
    // an empty port.
    return std::any_of(entries.begin(), entries.end(),
        [&](const HostInfoEntry &entry) { return entry.host == host && entry.port == port; });
}

QString CUtil::generateNewHostKey()
{
    QSettings settings = openStore();
    const auto keys = sortedHostKeys(settings);
    if (keys.empty())
        return QStringLiteral("0");
    // The keys are sorted, so the last holds the largest number: 0, 3 and 12 give "13". If no key
    // is a number, the largest counts as 0 and the result is "1".
    return QString::number(keys.back().first + 1);
}

void CUtil::removeHostInfoFromSettingsIfMaxReached()
{
    QSettings settings = openStore();
    const auto keys = sortedHostKeys(settings);
    // A call removes one entry at most: five stored servers become four, and six become five.
    if (keys.size() <= 4)
        return;
    // Remove the key that sorted first itself, not the text of its number:
    // a hand-edited key such as "007" or "x" must go as well.
    CSettingsStore::save({{}, {hostInfoKeyPath(keys.front().second)}});
}

bool CUtil::removeHostSettings(const QString &host, const QString &port)
{
    Q_UNUSED(port) // every port of the host goes
    const CSettingsStore::Change change = hostRemovalChange(host);
    // An unknown host causes no write. The result below tells whether an entry matched.
    if (!change.removed.isEmpty())
        CSettingsStore::save(change);
    return !change.removed.isEmpty();
}

// host must come without a port, since it is compared with the split host and not split itself.
// Only remembered entries are collected; the default host key stays, even if it names this host.
CSettingsStore::Change CUtil::hostRemovalChange(const QString &host)
{
    QSettings settings = openStore();
    CSettingsStore::Change change;
    for (const HostInfoEntry &entry : hostInfoEntries(settings)) {
        if (entry.host == host)
            change.removed.append(hostInfoKeyPath(entry.key));
    }
    return change;
}

QStringList CUtil::getHostAddressListFromSettingsFile()
{
    QSettings settings = openStore();
    QStringList hosts;
    // A host remembered with two ports appears twice here.
    for (const HostInfoEntry &entry : hostInfoEntries(settings))
        hosts.append(entry.host);
    return hosts;
}

QMap<QString, QString> CUtil::getHostInfoListFromSettingsFile()
{
    QSettings settings = openStore();
    QMap<QString, QString> hosts;
    // insert() replaces an earlier value, so of several entries for one host the last in key order
    // gives the port: "a:80" under key 1 and "a:90" under key 2 leave "90".
    for (const HostInfoEntry &entry : hostInfoEntries(settings))
        hosts.insert(entry.host, entry.port);
    return hosts;
}

void CUtil::updateUserNameSettings(const QString &userName)
{
    CSettingsStore::save(userNameChange(userName));
}

// Kept apart from the saving, so a caller can also put the name into a write of its own.
CSettingsStore::Change CUtil::userNameChange(const QString &userName)
{
    CSettingsStore::Change change;
    change.set.insert(QLatin1String(kUserNameKey), userName);
    return change;
}

QString CUtil::getUserNameSettings()
{
    return readSettingOption(kUserNameKey, QString::fromLatin1(kDefaultUserName));
}
