/*
 * Declares the abstract contract through which callers operate a media server without depending on
 * how the requests travel. A caller connects and logs in, then uses operations that send their
 * input as arguments and deliver data through pointers or references, leaving the return value for
 * the result code. Longer work, such as the file-system check, is split into separate calls to
 * start it, ask for its status and cancel it. The last three methods have empty default bodies,
 * while the operations are pure virtual and must be implemented by a concrete class.
 */
#pragma once

#include "Enumerations.h"
#include "ScheduleSeconds.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

// Forward declarations are enough here because these classes appear only as pointers or
// references. A source file that creates one or calls its methods has to include that class's own
// header.
class CAddIngestJobInfo;
class CAddIngestJobInformation;
class CCertificateInformation;
class CCplCheckStatus;
class CCplInformation;
class CCueInformation;
class CCurrentSessionInformation;
class CErrorMessageInformation;
class CErrorMessageMap;
class CExternalStorageInformation;
class CExternalStorageParsingInformation;
class CFileSystemCheckStatus;
class CIngestJobInformation;
class CInputClip;
class CInputClipInformation;
class CKdmInformation;
class CLiveIpStreamingDetectionSource;
class CLiveIpStreamingDetectionStatus;
class CMainStatus;
class CMonitoringDefinition;
class CMonitoringInformation;
class CParsingOptions;
class CParsingReport;
class CPlayerRecoveryInformation;
class CPlayerStatus;
class CProductInformation;
class CProjectorLensInformation;
class CProjectorLightOutputMode;
class CProjectorMacroInformation;
class CProjectorStatus;
class CRAIDStatus;
class CScheduledShowsInformation;
class CSecureLogExportStatus;
class CShowDetailedInformation;
class CShowInformation;
class CSpecialClipInformation;
class CStorageStatus;
class CSystemLogExportStatus;
class CTestSettingsStatus;
class CUserInfo;
class CUserInformation;

// The media server, one blocking operation per server request.
//
// An operation returning int gives 0 on success, 1 when the request failed on
// its way (transport, TLS, time-out, SOAP fault, unreadable answer), or the
// server's own result code. Out-parameters are filled only on 0. Times are
// seconds since 1970-01-01; the schedule's read range and the secure-log
// range travel as 32-bit values, the schedule's update range as 64-bit ones
// (a day after 2038-01-19 is not wrapped to 1970).
class ISmsCommunicationInterface
{
public:
    // In the usual ABIs the order of the virtual methods below fixes the layout of the vtable, so
    // adding, removing or moving one requires rebuilding every user of this header.
    ISmsCommunicationInterface() { }

    virtual bool isConnected() = 0;
    // Both forms of connectToServer() return true for success, whereas the int operations give 0
    // for it. The two kinds of result must not be tested alike.
    virtual bool connectToServer(QString host, int port) = 0;
    virtual bool connectToServer(QString url) = 0;
    // Both arguments are plain ints, so a swapped pair compiles: the receive time comes first,
    // then the send time.
    virtual void setTimeOut(int receiveSeconds, int sendSeconds) = 0;
    // Returns nothing, so a caller learns of no failure through this call.
    virtual void getHostInformation(QString *host, int *port) = 0;
    virtual int getUserList(CUserInformation *users) = 0;
    virtual int login(QString userName, QString password) = 0;
    virtual int logout() = 0;
    virtual int getMainStatus(CMainStatus *status) = 0;
    virtual int getShowList(CShowInformation *shows) = 0;
    // Here the pointer carries input, not a result; a pointer parameter in this interface does not
    // by itself mean an out-parameter. The overload below takes the show as playlist text.
    virtual int addShow(CShowDetailedInformation *show) = 0;
    virtual int addShow(QString showPlaylist) = 0;
    virtual int getCplList(CCplInformation *cpls) = 0;
    // QString and the Qt containers are implicitly shared, so passing them by value is cheap and
    // leaves the caller's object untouched. The reference parameter is the one that brings the
    // result back.
    virtual int getCpl(QString id, QString &document) = 0;
    // The second argument picks the overload: a pointer asks for the show as an object, a QString
    // reference for its playlist text. A concrete class has to implement both.
    virtual int getShow(QString id, CShowDetailedInformation *show) = 0;
    virtual int getShow(QString id, QString &showPlaylist) = 0;
    virtual int getSelectedShow(CShowDetailedInformation *show) = 0;
    virtual int getPlayerRecoveryInformation(CPlayerRecoveryInformation *information) = 0;
    virtual int recover() = 0;
    virtual int getPlayerStatus(CPlayerStatus *status) = 0;
    virtual int selectItemOnPlayer(QString id, ItemType type) = 0;
    virtual int clearItemOnPlayer() = 0;
    virtual int play() = 0;
    virtual int pause() = 0;
    virtual int resume() = 0;
    virtual int stop() = 0;
    // An unsigned 32-bit count of milliseconds reaches about 49.7 days (4294967295 ms). A negative
    // int passed here would wrap to a huge position.
    virtual int changePosition(quint32 positionInMilliseconds) = 0;
    virtual int changeMode(PlayerMode mode) = 0;
    virtual int getIngestJobList(CIngestJobInformation *jobs) = 0;
    virtual int addIngestJobs(CAddIngestJobInformation *jobs) = 0;
    // Takes one job as CAddIngestJobInfo and gives back its id in jobId; addIngestJobs() takes the
    // similarly named CAddIngestJobInformation and hands back no ids.
    virtual int addIngestJob(CAddIngestJobInfo *job, QString &jobId) = 0;
    virtual int clearIngestJobHistory() = 0;
    virtual int getExternalStorageList(CExternalStorageInformation *storages) = 0;
    // A reference leaves no null case to handle. Where a pointer is taken instead,
    // CWebServiceProxy tests it in getRAIDStatus() and getFileSystemCheckStatus() and fails with
    // the transport code on null.
    virtual int getStorageStatus(CStorageStatus &status) = 0;
    virtual int parseExternalStorage(QString url, CParsingOptions *options) = 0;
    // Takes no url, unlike the calls that start or stop a parsing or read its report and lists, so
    // a caller cannot choose here which storage's status it asks for.
    virtual int getExternalStorageParsingStatus(CExternalStorageParsingInformation *information) = 0;
    virtual int getParsingReport(QString url, CParsingReport *report) = 0;
    // The three page calls share this shape. first and count are both unsigned, so swapping them
    // compiles, and an int of -1 turns into 4294967295.
    virtual int getParsedShowListPage(
        QString url, unsigned int first, unsigned int count, CShowInformation *shows)
        = 0;
    virtual int getParsedCplListPage(
        QString url, unsigned int first, unsigned int count, CCplInformation *cpls)
        = 0;
    virtual int getParsedKdmListPage(
        QString url, unsigned int first, unsigned int count, CKdmInformation *kdms)
        = 0;
    virtual int getKdmList(CKdmInformation *kdms) = 0;
    virtual int deleteShow(QString id, bool removeFromSchedule) = 0;
    // The reasons behind a deletion are fetched by a separate call with the same id. The return
    // value tells whether this query worked, not whether the deletion did.
    virtual int getDeleteShowErrors(QString id, QVector<unsigned int> &errors) = 0;
    virtual int deleteShowList(QStringList ids, bool removeFromSchedule) = 0;
    virtual int deleteCpl(QString id, bool deleteKeys) = 0;
    virtual int getDeleteCplErrors(QString id, QVector<unsigned int> &errors) = 0;
    // Has no counterpart to the deleteKeys flag of deleteCpl(), whereas deleteShowList() does keep
    // the flag of deleteShow(). Replacing single deletions by this call loses that choice.
    virtual int deleteCplList(QStringList ids) = 0;
    virtual int startCplCheck(QString id, QVector<QString> *options) = 0;
    virtual int cancelCplCheck(QString id) = 0;
    virtual int deleteKdm(QString id) = 0;
    virtual int deleteKdmList(QStringList ids) = 0;
    virtual int getDeleteKdmErrors(QString id, QVector<unsigned int> &errors) = 0;
    virtual int addKdm(QString document) = 0;
    // Expects the id of a CPL, not of a KDM. Both are QStrings, so the compiler does not notice
    // when the id meant for deleteKdm() is passed here.
    virtual int deleteKdmByCplId(QString cplId) = 0;
    virtual int abortIngestJobs(QVector<QString> jobIds) = 0;
    virtual int switchToIngestJob(QString jobId) = 0;
    virtual int stopExternalStorageParsing(QString url) = 0;
    virtual int getSpecialClipList(CSpecialClipInformation &clips) = 0;
    virtual int getCueList(CCueInformation &cues) = 0;
    virtual int getProjectorMacros(CProjectorMacroInformation &macros) = 0;
    virtual int getAllProjectorMacros(CProjectorMacroInformation &macros) = 0;
    virtual int activateProjectorMacro(QString name) = 0;
    virtual int getCurrentUser(CUserInfo *user) = 0;
    virtual int updateSettings(const QString &document) = 0;
    virtual int getSettings(const QString &part, QString &document) = 0;
    virtual int triggerAutomationCue(QString id) = 0;
    virtual int getProductInformation(CProductInformation *information) = 0;
    // The range comes before the schedule here and after it in updateSchedule(). The range and the
    // offset share one type, so check the order of the arguments when changing a call.
    virtual int getSchedule(ScheduleSeconds from, ScheduleSeconds to, CScheduledShowsInformation *schedule,
        ScheduleSeconds offset)
        = 0;
    virtual int updateSchedule(CScheduledShowsInformation *schedule, ScheduleSeconds from, ScheduleSeconds to,
        ScheduleSeconds offset)
        = 0;
    virtual int getCertificateList(CCertificateInformation *certificates) = 0;
    virtual int getCertificate(QString kind, QString &certificate) = 0;
    virtual int getSettingsDefinition(QString &document) = 0;
    // A qint32 of seconds ends at 2147483647, which is 2038-01-19 03:14:07 UTC. A caller holding a
    // wider time must check it before narrowing.
    virtual int exportSecureLog(qint32 start, qint32 end) = 0;
    virtual int getSecureLogExportStatus(CSecureLogExportStatus *status) = 0;
    virtual int getMonitoringInformation(CMonitoringInformation &information) = 0;
    virtual int getSecureTime(quint64 &time, int &low, int &high) = 0;
    // The number is signed, so a correction can be passed in either direction.
    virtual int adjustSecureTime(int seconds) = 0;
    virtual int restoreFactorySettings() = 0;
    virtual int getProjectorStatus(CProjectorStatus *status) = 0;
    virtual int turnLamp(bool on) = 0;
    // The flag names the closed state: true asks for a closed dowser, false for an open one.
    virtual int setDowser(bool closed) = 0;
    virtual int getErrorMessageMap(CErrorMessageMap &map) = 0;
    // Both overloads take the same source; the second argument decides between the document as
    // text and the messages as an object.
    virtual int getErrorMessages(QString source, QString &document) = 0;
    virtual int getErrorMessages(QString source, CErrorMessageInformation *messages) = 0;
    virtual int exportSystemLog() = 0;
    virtual int getSystemLogExportStatus(CSystemLogExportStatus *status) = 0;
    virtual int getVersionDetails(QString &details) = 0;
    virtual int getVersion(QString &version) = 0;
    virtual int setProjectorInSleepMode() = 0;
    virtual int setSessionInfo(QString remoteAddress) = 0;
    virtual int getCurrentSessions(CCurrentSessionInformation *sessions) = 0;
    virtual int restoreFactoryWebApp() = 0;
    // Returns a result code, so 0 is success here, the opposite of the bool from
    // connectToServer().
    virtual int autoConnect() = 0;
    virtual int uploadSettingsDefinition(QString document) = 0;
    virtual int testSettings(QString document) = 0;
    virtual int restorePartialFactorySettings(QString part) = 0;
    virtual int getProjectorTestPatterns(QStringList &patterns) = 0;
    virtual int activateProjectorTestPattern(QString name) = 0;
    // The answer is in enabled; the return value is the result code. Used directly as a condition,
    // the call would be true exactly when it failed.
    virtual int isDownloadCertificateEnabled(bool &enabled) = 0;
    virtual int configureRAID() = 0;
    virtual int getRAIDStatus(CRAIDStatus *status) = 0;
    virtual int identifyHDDFromRAID(int port, bool ledOn) = 0;
    // In CWebServiceProxy an accepted restart, or a connection lost during the request, also ends
    // the login, so callers must expect to log in again.
    virtual int reboot(QString options) = 0;
    // CWebServiceProxy passes the options on from API 1.2; below that it requests the check
    // without them.
    virtual int startFileSystemCheck(QStringList options) = 0;
    virtual int getFileSystemCheckStatus(CFileSystemCheckStatus *status) = 0;
    virtual int getTestSettingsStatus(CTestSettingsStatus *status) = 0;
    // CWebServiceProxy appends to the list, so start with an empty one.
    virtual int getFileSystemCheckOptions(QStringList &options) = 0;
    virtual int cancelFileSystemCheck() = 0;
    virtual int getCplCheckOptions(QVector<QString> &options) = 0;
    virtual int getCplCheckStatus(CCplCheckStatus *status) = 0;
    virtual int getMonitoringDefinition(CMonitoringDefinition *definition) = 0;
    // The time stamp comes back through a reference and the values through a pointer; both belong
    // to one reading and should be used together.
    virtual int getMonitoringValues(qint32 &timeStamp, QList<int> *values) = 0;
    virtual int getProjectorLensInformation(CProjectorLensInformation *information) = 0;
    virtual int controlProjectorLens(ProjectorLensOperation operation) = 0;
    virtual int getProjectorLightOutputMode(CProjectorLightOutputMode *mode) = 0;
    // Reads the mode from the pointer, while the getter above writes to a pointer of the same
    // type.
    virtual int setProjectorLightOutputMode(CProjectorLightOutputMode *mode) = 0;
    virtual int getInputClipList(CInputClipInformation *clips) = 0;
    virtual int addInputClip(CInputClip *clip) = 0;
    virtual int deleteInputClip(QString title) = 0;
    virtual int startLiveIpStreamingDetection(CLiveIpStreamingDetectionSource *source) = 0;
    virtual int getLiveIpStreamingDetectionStatus(CLiveIpStreamingDetectionStatus *status) = 0;
    virtual int selectFromUrl(ItemType type, QString id, QString url, QString options) = 0;
    // Virtual, so that deleting an implementation through a pointer to this interface runs its own
    // destructor.
    virtual ~ISmsCommunicationInterface();
    // The text form of getSelectedShow(), declared apart from the object form that stands next to
    // getShow(). A change to one usually concerns the other.
    virtual int getSelectedShow(QString &showPlaylist) = 0;

    // Callable from any thread, while an operation runs on another: the
    // operation under way ends at once (its connection is shut down), and
    // every later one fails (1) without reaching the server, until
    // allowCalls(). For stopping the console without waiting for a server
    // that does not answer. Nothing to break off by default.
    virtual void abortCalls() { }
    // Empty by default like abortCalls(). An implementation that overrides abortCalls() has to
    // override this too, or its operations would keep failing after the first abort.
    virtual void allowCalls() { }
    // The records of the last external storage parse status read, kept to
    // read the next status against, are let go: whoever asked for that
    // status holds them no more, and a later status is read whole. Nothing
    // is kept by default.
    virtual void forgetParsingStatus() { }
};
