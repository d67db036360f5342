#pragma once

#include "CSettingsStore.h"
#include "Enumerations.h"

#include <QColor>
#include <QDateTime>
#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>

class CClipItem;
class CWriteCallOff;
class CCplInfo;
class CCueInfo;
class CIngestJobInfo;
class CInputClip;
class CKdmInfo;
class CShowInfo;
class CSpecialClipInfo;
class CUserLogInfo;
class QWidget;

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
    // False when the settings file could not be written (told in the log;
    // CSettingsStore::writeFailure() says why).
    static bool saveSettingOption(const QString &keyPath, const QVariant &value);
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
    // What saveSettings() writes besides the host entry, added to change.
    static void addSettings(CSettingsStore::Change &change, const QString &styleSheet, const QString &language,
                            const QRect &geometry, int windowState);
    static void saveApplicationGeometry(const QRect &geometry);
    // Both in one write of the settings file, the window's place: false
    // when not written (CSettingsStore::save, callOff and failure as there).
    static bool saveApplicationPlace(const QRect &geometry, int windowState, CWriteCallOff *callOff = nullptr,
                                     QString *failure = nullptr);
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
    // The change updateHostSettings saves, with the file as it is now;
    // added says whether the server is new to it.
    static CSettingsStore::Change hostSettingsChange(const QString &host, const QString &port, bool *added);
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
    // The change removeHostSettings saves (none removed when the host is
    // not remembered).
    static CSettingsStore::Change hostRemovalChange(const QString &host);
    // The hosts of the remembered servers, in the store's key order.
    static QStringList getHostAddressListFromSettingsFile();
    // The remembered servers as host -> port.
    static QMap<QString, QString> getHostInfoListFromSettingsFile();

    static void updateUserNameSettings(const QString &userName);
    static CSettingsStore::Change userNameChange(const QString &userName);
    // The last user name that logged in, "admin" when none.
    static QString getUserNameSettings();

    // ---------------------------------------------------------------------
    // Formatting (CUtilFormat.cpp)
    //
    // Times are seconds since 1970-01-01, durations milliseconds unless the
    // name says seconds. Dates are held to the unsigned 32-bit range of
    // seconds before they are converted: earlier times read 1970-01-01
    // 00:00:00, later ones 2106-02-07 06:28:15. Month names and AM/PM are
    // those of the console's locale (CApplication::getApplicationLocale).
    // ---------------------------------------------------------------------

    // "dd MMM, yyyy hh:mm AP" of the time in the given time specification.
    static QString secondsToDateTimeFormat(qint64 seconds, Qt::TimeSpec spec);
    static QString secondsToDateCustomFormat(qint64 seconds, const QString &format, Qt::TimeSpec spec);
    // "dd MMM, yyyy", always UTC.
    static QString secondsToDateFormat(qint64 seconds);
    // "yyyy-MM-ddThh:mm:ss" in UTC, without a zone suffix.
    static QString secondsToISODateTime(qint64 seconds);
    static QDateTime getUTCDateTime(qint64 seconds);
    // "hh:mm AP" of a time of day in the console's locale.
    static QString timeOfDayText(int hour, int minute);
    // The scheduler's hour label: "12 am", "1 am" ... "12 pm", "1 pm" ...,
    // with the locale's words for am and pm; hour 24 is 12 am again.
    static QString hourLabelText(int hour);
    // The seconds whose local wall-clock date and time equal the UTC date and
    // time of t, and the reverse.
    static qint32 getlocalTimeFromUTCTime(qint32 t);
    static qint32 getUTCTimeFromLocalTime(qint32 t);
    // The same over 64 bits: times after 2038-01-19 and before 1970 keep
    // their value. A UTC reading that names a local time the console's zone
    // skips (its spring-forward hour) gives the instant Qt puts there, an
    // hour later: such a reading does not survive the round trip.
    static qint64 getlocalTimeFromUTCTime(qint64 t);
    static qint64 getUTCTimeFromLocalTime(qint64 t);

    // "hh:mm:ss" with at least two digits each; hours are not limited.
    static QString millSecondsToTimeFormat(quint64 milliseconds);
    // "1h 2m 5s", leaving out every part that is zero ("" for 0).
    static QString secondsToTimeFormat(quint64 seconds);
    // "m:ss", minutes not limited.
    static QString milliSecondsToMinSecFormat(quint64 milliseconds);
    static void convertMilliSecsToMS(int &minutes, int &seconds, quint32 milliseconds);
    // All three 0 for a value <= 0.
    static void milliSecondsToHrsMinSec(qint64 milliseconds, unsigned long &hours, unsigned long &minutes,
                                        unsigned long &seconds);

    // Decimal gigabytes rounded up to two decimals (1 byte gives 0.01).
    static double byteToGigaByte(quint64 bytes);

    // The text cut, before it is laid out, to what one line can show: no
    // more characters than the widest screen has pixels (no glyph is
    // narrower than one), the cut marked with an ellipsis. Laying a text out
    // takes time in its whole length, however little of it is shown: every
    // text of the server that goes into a one-line label passes here.
    static QString cutToOneLine(const QString &text);

    // The text elided at the right to width design units: the width of
    // "Dummy" in the application font counts as 35 units.
    static QString getElidedText(const QString &text, int width);
    // The text elided at the right to the widget's inner width less 16
    // pixels, in the widget's font. Sets the widget's size policy to expand
    // horizontally when the text was shortened, else to its maximum size.
    static QString getElidedText(const QString &text, QWidget *widget);

    // A random UUID of version 4 (RFC 4122), from /dev/urandom or, when that
    // cannot be read, from the system's secure random generator.
    static QUuid createUuid();
    // createUuid() as 36 lower-case characters, 8-4-4-4-12, without braces.
    static QString generateId();

    // The common string hash (h = h * 31 + c over UTF-16 code units, 32-bit
    // wrap-around) of the first length code units; length is clamped to the
    // text.
    static qint32 JavaHash(const QString &text, int length);
    // The half-transparent colour of a show, the same for equal titles.
    static QColor getColorForShow(const QString &title);

    // Translatable name of a storage state; "Unknown" for a value outside it.
    static QString getStorageStateString(StorageState state);

    // ---------------------------------------------------------------------
    // Icons, texts and state names (CUtilIcons.cpp, CUtilStateNames.cpp)
    //
    // Icons are resource paths. The small variant of a validity icon is the
    // same path followed by "Small".
    // ---------------------------------------------------------------------

    // Server error codes of a show or input clip that change its icon.
    static constexpr quint32 ProjectorMacroErrorCode = 10544;
    static constexpr quint32 LiveStreamErrorCode = 10736;

    static QString getIconForTemplateByValidity(ItemValidity validity, bool isSmall = false);
    static QString getIconForShowByValidity(ItemValidity validity, bool isSmall = false);
    // The show icon, or the macro or satellite error icon for a playable show
    // whose server error code names one.
    static QString getIconForShowByValidity(ItemValidity validity, bool isSmall, quint32 errorCode);
    static QString getIconForClipByValidity(ItemValidity validity, bool isSmall = false);
    static QString getIconForKdmByValidity(ItemValidity validity, bool isSmall = false);
    // Relative resource paths (":images/...").
    static QString getImageForSplClip(ClipType type, bool isSmall = false);
    static QString getImageForInputClip(bool isSmall, int errorCode);

    static QString getIconForClip();
    static QString getIconForKey();
    static QString getIconForShow();
    // ":/automation/" followed by the tag. A tag that could leave the
    // automation images or break out of markup (anything but letters,
    // digits, "_", "-", "." and "/", a "..", or a leading "/") gives the
    // neutral cue icon instead.
    static QString getIconForCue(const QString &iconTag);

    // Icons in one-cell HTML tables (large variants).
    static QString getIconForShowByValidityInHtml(ItemValidity validity);
    static QString getIconForTemplateByValidityInHtml(ItemValidity validity);
    static QString getIconForClipByValidityInHtml(ItemValidity validity);
    static QString getIconForKdmByValidityInHtml(ItemValidity validity);
    static QString getIconForClipByContentState();
    static QString getIconForCueInHtml(const QString &iconTag);
    static QString getIconForSpecialClipInHtml(ClipType type);
    static QString getIconForSpecialClipInHtml(const QString &imagePath);
    static QString getIconForInputClipInHtml(int errorCode);
    static QString getIconForClipInHtml();
    static QString getIconForShowInHtml();
    static QString getIconForKeyInHtml();

    // Log and status-message icons in HTML.
    static QString getIconForInfoLog();
    static QString getIconForErrorLog();
    static QString getIconForWarningLog();
    static QString getIconForOperatorSuccessMessage();
    static QString getIconForOperatorWarningMessage();
    static QString getIconForOperatorErrorMessage();
    static QString getIconForOperatorMaintenanceMessage();
    static QString getIconForHardwareSuccessMessage();
    static QString getIconForHardwareWarningMessage();
    static QString getIconForHardwareErrorMessage();
    static QString getIconForHardwareMaintenanceMessage();

    // Fixed HTML notes.
    static QString getTextForContentPresent();
    static QString getTextForInvalidContent();
    static QString getSchedulerDisabledText();

    // Translatable state names; " " for a state without a text.
    static QString getPlayerStateName(PlayerState state);
    // What the player page shows while the player moves to the state.
    static QString getPlayerTransitionStateName(PlayerState state);
    // Role name, not translated; empty for an unknown role.
    static QString getUserRole(UserRoles role);
    // Translatable; "Unknown" for an unknown state.
    static QString getIngestJobStateStr(IngestJobState state);

    // ---------------------------------------------------------------------
    // HTML rendering of list rows (CUtilHtml.cpp, CUtilHtmlRows.cpp,
    // CUtilClipRows.cpp)
    //
    // Every text taken from a record, the server or external storage is
    // escaped with formatForHTML before it goes into the markup, so it is
    // always shown literally. Render the fragments with CSafeTextDocument.
    // ---------------------------------------------------------------------

    // Default style sheet of the documents that show the row fragments.
    static QString getHTMLStyleSheet();
    // Opaque colour of a content kind (case-insensitive), grey for others.
    static QColor getColorCodeForClipByKind(const QString &kind);
    // Escapes "&", ">" and "<" in place, in that order; quotes stay.
    static void formatForHTML(QString &text);
    // formatForHTML of a copy.
    static QString escapedForHTML(QString text);
    static QString getKindWithColorInHtml(const QString &kind);
    static QString getHTML(const QString &text);
    static QString getHTML(const QString &title, const QString &text);
    static QString getHTMLForStatusMessage(const QString &text);
    // "ratio   resolution   ratefps   sound configuration" of a composition.
    static QString getClipFormat(const CCplInfo *cpl);
    // Sets the style sheet read from the file or resource at path; keeps the
    // widget's style sheet and logs when it cannot be read.
    static void setStyle(QWidget *widget, const QString &path);
    static QString getHTMLForMonitoringTitle(const QString &title);
    static QString getHTMLForMonitoringValue(const QString &name, const QString &value);

    // Rows of the lists. serverTime is the server's local time (unshifted,
    // as the main status carries it).
    static QString getHTML(const CShowInfo *show, long serverTime, bool withIngestDate, bool withTitle);
    static QString getHTML(const CCplInfo *cpl, long serverTime, bool withIngestDate, bool withTitle);
    static QString getHTML(const CKdmInfo *kdm, bool withIngestDate, bool withTitle);
    static QString getHTML(const CIngestJobInfo *job, bool withTitle);
    static QString getHTML(const CUserLogInfo &log);
    static QString getHTML(const CCueInfo &cue);
    static QString getHTML(const CSpecialClipInfo &clip, bool withTitle);
    static QString getHTML(const CInputClip *clip);

    // Rows of the playlist editor. The title is shown literally (elide it
    // before passing it).
    static QString getPlayListHtmlParent(const QString &timeText, const QString &colorName,
                                         const QString &iconPath, const QString &title,
                                         bool cueRowsHidden, int width, unsigned int cueCount);
    static QString getPlayListHTMLForCue(const QString &offsetText, const QString &title);
    // The clip row of a show's clip: its small icon, kind colour and title,
    // with the cue count while its cue rows are hidden.
    static QString getHTMLForClipItem(const CClipItem &clip, bool cueRowsHidden, const QString &timeText);
};
