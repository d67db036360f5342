#pragma once

#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>

// Static helpers shared by the pages and the application frame. Never
// instantiated. Each group of helpers lives in its own source file.
class CUtil
{
public:
    CUtil() = delete;

    // ---------------------------------------------------------------------
    // Settings file (CUtil.cpp)
    //
    // The console's own settings, an INI store in the user scope of the
    // organisation "Vorna", application "Pendrel". Every function opens the
    // store for its own call; a value written is in the file on return.
    // All values are stored as text. Keys are "group/key" paths.
    // ---------------------------------------------------------------------

    // Key paths and defaults that the start-up settings and the pages share.
    static constexpr const char *HostDefaultKey = "Host-Default/Host";
    static constexpr const char *StyleSheetKey = "QSS-Info/Path";
    static constexpr const char *LanguageKey = "Language-Info/Language";
    // Seconds between the scheduler's auto-saves; no default (the scheduler
    // page writes 3 when it reads an empty value).
    static constexpr const char *SchedulerAutoSaveIntervalKey = "Scheduler-Preferences/AutoSaveTimeInterval";
    static constexpr const char *DefaultStyleSheet = ":/qss/basicwidgetstyle";
    static constexpr const char *DefaultLanguage = "en";

    // The host name used when no server is known yet, and the server's port.
    static QString defaultHost();
    static int defaultPort();

    // The value under the key path as text; the default, as text, when absent.
    static QString readSettingOption(const QString &keyPath, const QVariant &defaultValue = QVariant());
    static void saveSettingOption(const QString &keyPath, const QVariant &value);
    static void removeSettingOption(const QString &keyPath);

    // Reads the default host entry ("host:port"), the style sheet path, the
    // language, the main window geometry and its window state, each with
    // its default.
    static void readSettings(
        QString &hostEntry, QString &styleSheet, QString &language, QRect &geometry, int &windowState);
    // Writes each value that is set: a non-empty host entry (remembered and
    // made the default), style sheet and language, a non-empty geometry and
    // a window state other than 0.
    static void saveSettings(const QString &hostEntry, const QString &styleSheet, const QString &language,
        const QRect &geometry, int windowState);
    static void saveApplicationGeometry(const QRect &geometry);
    static void saveApplicationWindowStates(int windowState);

    // Splits a stored "host:port" entry. The port is taken only from a final
    // ":" followed by digits outside brackets, so "[::1]:43758" gives
    // "[::1]" and "43758" while "[::1]" is a host without port. Returns
    // whether a port was found; without one, port is empty.
    static bool splitHostEntry(const QString &entry, QString &host, QString &port);
    // "host:port".
    static QString joinHostEntry(const QString &host, const QString &port);

    // Remembers a server and makes it the default server. A host that
    // carries its own ":port" uses that port. True when it was new.
    static bool updateHostSettings(const QString &host, const QString &port);
    // True when a remembered entry has exactly this host and port.
    static bool findHostInSettings(const QString &host, const QString &port);
    // The key for a new remembered server: the largest key number plus one.
    static QString generateNewHostKey();
    // Keeps at most five remembered servers: when five or more are stored,
    // removes the one with the smallest key number.
    static void removeHostInfoFromSettingsIfMaxReached();
    // Removes every remembered entry of this host, whatever its port. True
    // when one was removed.
    static bool removeHostSettings(const QString &host, const QString &port);
    // The hosts of the remembered servers, in the store's key order.
    static QStringList getHostAddressListFromSettingsFile();
    // The remembered servers as host -> port.
    static QMap<QString, QString> getHostInfoListFromSettingsFile();

    static void updateUserNameSettings(const QString &userName);
    // The last user name that logged in, "admin" when none.
    static QString getUserNameSettings();
};
