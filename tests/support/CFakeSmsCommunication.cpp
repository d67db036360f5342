/*
 * Answers server operations from prepared results in place of a live connection, and keeps a log
 * of what was asked. An operation hands its name, inputs and outputs to call, while getSecureTime
 * goes through begin and finish itself: begin logs the call, may stop it at a gate and picks its
 * result code, and finish adds the outputs to the same log entry. One mutex and one wait condition
 * guard the log, the results and the gate, so a test thread can steer calls made on another. The
 * order for a held call is holdAt, then the operation on its own thread, then waitUntilHeld, then
 * release or abortCalls.
 */
#include "CFakeSmsCommunication.h"

#include "CAddIngestJobInfo.h"
#include "CAddIngestJobInformation.h"
#include "CExternalStorageParsingInformation.h"
#include "CInputClip.h"
#include "CLiveIpStreamingDetectionSource.h"
#include "CParsingOptions.h"
#include "CProjectorLightOutputMode.h"
#include "CScheduledShowsInformation.h"
#include "CShowDetailedInformation.h"

#include <QThread>

namespace PendrelTest {

namespace {
// An input record as the server saw it.
template <typename Record> QVariant contentOf(Record *record)
{
    // The content is taken as a map at the time of the call, so the log does not depend on the
    // record living on or staying unchanged afterwards. A null record becomes an invalid QVariant,
    // which a test can tell from a record with content. The template calls into the record, so a
    // type passed here needs its full definition included above.
    return record ? QVariant(record->toJsonVariantMap()) : QVariant();
}

// Keeps the value's own type inside the QVariant: a quint32 stays a quint32 and an enum stays that
// enum, so a test reads it back with the same type.
template <typename Value> QVariant valueOf(Value value)
{
    return QVariant::fromValue(value);
}
} // namespace

// Replaces whatever results the operation still had. begin takes them in order and keeps repeating
// the last one: with {5, 0} the first call returns 5, the second 0, and so does each one after it.
// An empty list puts the operation back on the default result. The name must match the logged one
// exactly, including a suffix such as "(text)".
void CFakeSmsCommunication::setResults(const QString &operation, const QList<int> &results)
{
    QMutexLocker locker(&m_mutex);
    m_results.insert(operation, results);
}

// Applies to operations without results of their own, from their next call on. A call waiting at
// the gate picks its result only after it is let go, so it too sees a default changed meanwhile.
void CFakeSmsCommunication::setDefaultResult(int result)
{
    QMutexLocker locker(&m_mutex);
    m_defaultResult = result;
}

// Sets what getHostInformation hands out. Both values change under one lock, so a reader on
// another thread never gets the new host with the old port.
void CFakeSmsCommunication::setHostInformation(const QString &host, int port)
{
    QMutexLocker locker(&m_mutex);
    m_host = host;
    m_port = port;
}

// Arms the gate for one call of this operation, the next to reach begin. There is a single gate,
// so a second holdAt before that call replaces the first name.
void CFakeSmsCommunication::holdAt(const QString &operation)
{
    QMutexLocker locker(&m_mutex);
    m_holdAt = operation;
    // Both flags are left over from an earlier hold. With m_held still true, waitUntilHeld would
    // return before the new call arrived, and with m_released still true, the new call would pass
    // the gate without stopping. Since this also takes back a release, arm the gate again only
    // once the earlier held call has returned.
    m_held = false;
    m_released = false;
}

// Blocks the test's thread until a call has reached the gate, or the time is up. m_held stays true
// after the release, so a wait that begins late still succeeds; only holdAt resets it.
bool CFakeSmsCommunication::waitUntilHeld(int timeoutMs)
{
    QMutexLocker locker(&m_mutex);
    // One deadline covers all rounds of the loop. The condition is also woken by release and
    // abortCalls, and a fresh timeout after each wake-up would stretch the wait beyond timeoutMs.
    QDeadlineTimer deadline(timeoutMs);
    while (!m_held) {
        if (!m_gateChanged.wait(&m_mutex, deadline)) {
            // The mutex is taken again before wait returns, and the call may have reached the gate
            // in that moment, so the flag decides and not the timeout.
            return m_held;
        }
    }
    return true;
}

// Lets the held call go on to its normal result. Coming before the call reaches the gate, it is
// not lost: the call then sets m_held and passes without waiting.
void CFakeSmsCommunication::release()
{
    QMutexLocker locker(&m_mutex);
    m_released = true;
    m_gateChanged.wakeAll();
}

// Breaks off the held call, if there is one, and makes later calls fail at once until allowCalls.
void CFakeSmsCommunication::abortCalls()
{
    QMutexLocker locker(&m_mutex);
    m_aborted = true;
    // The held call waits on m_released alone, so m_aborted without this flag would leave it at
    // the gate. Both are set under one lock, so the call finds itself aborted when it wakes.
    m_released = true;
    m_gateChanged.wakeAll();
}

// Calls get their prepared results again. A held call that was aborted must have returned first:
// it looks at m_aborted only after waking, and would otherwise end as a normal one. m_released
// stays true from the abort, so a gate still armed from before no longer stops its call; use
// holdAt again for that.
void CFakeSmsCommunication::allowCalls()
{
    QMutexLocker locker(&m_mutex);
    m_aborted = false;
}

// Returns a copy, which the test can walk through without the lock while further calls are logged.
// A call still running is already in it, with its outputs empty until finish.
QList<FakeServerCall> CFakeSmsCommunication::calls() const
{
    QMutexLocker locker(&m_mutex);
    return m_calls;
}

// Counts calls from the moment they begin, so held and broken off ones are included. Overloads
// logged under different names count apart: "getShow" does not include "getShow(text)".
int CFakeSmsCommunication::callCount(const QString &operation) const
{
    QMutexLocker locker(&m_mutex);
    int count = 0;
    for (const FakeServerCall &call : m_calls) {
        count += call.operation == operation ? 1 : 0;
    }
    return count;
}

// Opens the log entry for a call and returns its result code, blocking in between if the gate is
// armed for it. The entry's index goes back through entry, for finish to complete the same entry.
int CFakeSmsCommunication::begin(const QString &operation, const QVariantList &arguments, int *entry)
{
    QMutexLocker locker(&m_mutex);
    // Logged before the gate, so a test can inspect a call while it is held. The thread is stored
    // too, which shows where the operation was run.
    m_calls.append({operation, arguments, {}, QThread::currentThread()});
    *entry = m_calls.size() - 1;
    // While calls are aborted the gate is passed by and stays armed, so a call made after
    // abortCalls cannot get stuck there.
    if (!m_holdAt.isEmpty() && m_holdAt == operation && !m_aborted) {
        // Cleared before waiting, because the wait gives up the mutex: a second call of the same
        // operation from another thread then runs through instead of stopping here as well.
        m_holdAt.clear();
        m_held = true;
        m_gateChanged.wakeAll();
        // The loop is needed because a wake-up alone does not mean release: the same condition
        // also announces m_held, and waits can wake without cause.
        while (!m_released) {
            m_gateChanged.wait(&m_mutex);
        }
    }
    // Checked after the gate, so it catches both a call aborted while held and one started after
    // the abort. Neither uses up a prepared result: the next allowed call still gets the first one
    // left.
    if (m_aborted) {
        // Reached by index and not by a reference kept from the append, since other threads may
        // have added calls during the wait and moved the list's storage.
        m_calls[*entry].brokenOff = true;
        return 1;
    }
    // A reference, so that taking a result below changes the stored list. An operation without
    // results gets an empty list entered here, which counts the same as none.
    QList<int> &scripted = m_results[operation];
    if (scripted.isEmpty()) {
        return m_defaultResult;
    }
    // The last result is read but not removed, so the list never runs empty through use and the
    // operation does not fall back to the default midway.
    return scripted.size() > 1 ? scripted.takeFirst() : scripted.first();
}

// Runs apart from begin because the outputs are filled between the two, with the mutex free. The
// entry must be the index that begin gave for this same call.
void CFakeSmsCommunication::finish(int entry, const QVariantList &outputs)
{
    QMutexLocker locker(&m_mutex);
    m_calls[entry].outputs = outputs;
}

// clang-format off
bool CFakeSmsCommunication::isConnected() { return call(QStringLiteral("isConnected"), {}) == 0; }
// The two overloads are logged under different names, so each can have its own results and count.
// Result 0 means connected; any other, such as the 1 of an aborted call, gives false.
bool CFakeSmsCommunication::connectToServer(QString host, int port) { return call(QStringLiteral("connectToServer(host)"), {host, port}) == 0; }
bool CFakeSmsCommunication::connectToServer(QString url) { return call(QStringLiteral("connectToServer(url)"), {url}) == 0; }
// Has no result to return, so a prepared failure does not show to the caller.
void CFakeSmsCommunication::setTimeOut(int receiveSeconds, int sendSeconds) { call(QStringLiteral("setTimeOut"), {receiveSeconds, sendSeconds}); }
void CFakeSmsCommunication::getHostInformation(QString *host, int *port)
{
    // The result is not looked at: host and port are filled from setHostInformation even when the
    // call was given a failure or was aborted.
    call(QStringLiteral("getHostInformation"), {});
    // Locked only after the call, since begin and finish lock the same mutex themselves and a
    // thread already holding it would block on itself.
    QMutexLocker locker(&m_mutex);
    *host = m_host;
    *port = m_port;
}
int CFakeSmsCommunication::getUserList(CUserInformation *users) { return call(QStringLiteral("getUserList"), {}, users); }
int CFakeSmsCommunication::login(QString userName, QString password) { return call(QStringLiteral("login"), {userName, password}); }
int CFakeSmsCommunication::logout() { return call(QStringLiteral("logout"), {}); }
int CFakeSmsCommunication::getMainStatus(CMainStatus *status) { return call(QStringLiteral("getMainStatus"), {}, status); }
int CFakeSmsCommunication::getShowList(CShowInformation *shows) { return call(QStringLiteral("getShowList"), {}, shows); }
// The show is an input here and goes into the arguments as its content, while getShow passes the
// same type as an output to fill.
int CFakeSmsCommunication::addShow(CShowDetailedInformation *show) { return call(QStringLiteral("addShow"), {contentOf(show)}); }
int CFakeSmsCommunication::addShow(QString showPlaylist) { return call(QStringLiteral("addShow(text)"), {showPlaylist}); }
int CFakeSmsCommunication::getCplList(CCplInformation *cpls) { return call(QStringLiteral("getCplList"), {}, cpls); }
int CFakeSmsCommunication::getCpl(QString id, QString &document) { return call(QStringLiteral("getCpl"), {id}, document); }
int CFakeSmsCommunication::getShow(QString id, CShowDetailedInformation *show) { return call(QStringLiteral("getShow"), {id}, show); }
int CFakeSmsCommunication::getShow(QString id, QString &showPlaylist) { return call(QStringLiteral("getShow(text)"), {id}, showPlaylist); }
int CFakeSmsCommunication::getSelectedShow(CShowDetailedInformation *show) { return call(QStringLiteral("getSelectedShow"), {}, show); }
int CFakeSmsCommunication::getPlayerRecoveryInformation(CPlayerRecoveryInformation *information) { return call(QStringLiteral("getPlayerRecoveryInformation"), {}, information); }
int CFakeSmsCommunication::recover() { return call(QStringLiteral("recover"), {}); }
int CFakeSmsCommunication::getPlayerStatus(CPlayerStatus *status) { return call(QStringLiteral("getPlayerStatus"), {}, status); }
int CFakeSmsCommunication::selectItemOnPlayer(QString id, ItemType type) { return call(QStringLiteral("selectItemOnPlayer"), {id, valueOf(type)}); }
int CFakeSmsCommunication::clearItemOnPlayer() { return call(QStringLiteral("clearItemOnPlayer"), {}); }
int CFakeSmsCommunication::play() { return call(QStringLiteral("play"), {}); }
int CFakeSmsCommunication::pause() { return call(QStringLiteral("pause"), {}); }
int CFakeSmsCommunication::resume() { return call(QStringLiteral("resume"), {}); }
int CFakeSmsCommunication::stop() { return call(QStringLiteral("stop"), {}); }
int CFakeSmsCommunication::changePosition(quint32 positionInMilliseconds) { return call(QStringLiteral("changePosition"), {valueOf(positionInMilliseconds)}); }
int CFakeSmsCommunication::changeMode(PlayerMode mode) { return call(QStringLiteral("changeMode"), {valueOf(mode)}); }
int CFakeSmsCommunication::getIngestJobList(CIngestJobInformation *jobs) { return call(QStringLiteral("getIngestJobList"), {}, jobs); }
int CFakeSmsCommunication::addIngestJobs(CAddIngestJobInformation *jobs) { return call(QStringLiteral("addIngestJobs"), {contentOf(jobs)}); }
int CFakeSmsCommunication::addIngestJob(CAddIngestJobInfo *job, QString &jobId) { return call(QStringLiteral("addIngestJob"), {contentOf(job)}, jobId); }
int CFakeSmsCommunication::clearIngestJobHistory() { return call(QStringLiteral("clearIngestJobHistory"), {}); }
int CFakeSmsCommunication::getExternalStorageList(CExternalStorageInformation *storages) { return call(QStringLiteral("getExternalStorageList"), {}, storages); }
// The record comes by reference and is passed on as a pointer, the same form in which the methods
// with pointer parameters pass theirs. The other methods with a record by reference do likewise.
int CFakeSmsCommunication::getStorageStatus(CStorageStatus &status) { CStorageStatus *record = &status; return call(QStringLiteral("getStorageStatus"), {}, record); }
int CFakeSmsCommunication::parseExternalStorage(QString url, CParsingOptions *options) { return call(QStringLiteral("parseExternalStorage"), {url, contentOf(options)}); }
// The record is both input and output: its URL and the answer it already holds are read into the
// arguments before the call can fill it. It must not be null, unlike the input records that go
// through contentOf.
int CFakeSmsCommunication::getExternalStorageParsingStatus(CExternalStorageParsingInformation *information) { return call(QStringLiteral("getExternalStorageParsingStatus"), {information->getExternalStorageUrl(), information->heldAnswer()}, information); }
int CFakeSmsCommunication::getParsingReport(QString url, CParsingReport *report) { return call(QStringLiteral("getParsingReport"), {url}, report); }
int CFakeSmsCommunication::getParsedShowListPage(QString url, unsigned int first, unsigned int count, CShowInformation *shows) { return call(QStringLiteral("getParsedShowListPage"), {url, first, count}, shows); }
int CFakeSmsCommunication::getParsedCplListPage(QString url, unsigned int first, unsigned int count, CCplInformation *cpls) { return call(QStringLiteral("getParsedCplListPage"), {url, first, count}, cpls); }
int CFakeSmsCommunication::getParsedKdmListPage(QString url, unsigned int first, unsigned int count, CKdmInformation *kdms) { return call(QStringLiteral("getParsedKdmListPage"), {url, first, count}, kdms); }
int CFakeSmsCommunication::getKdmList(CKdmInformation *kdms) { return call(QStringLiteral("getKdmList"), {}, kdms); }
int CFakeSmsCommunication::deleteShow(QString id, bool removeFromSchedule) { return call(QStringLiteral("deleteShow"), {id, removeFromSchedule}); }
int CFakeSmsCommunication::getDeleteShowErrors(QString id, QVector<unsigned int> &errors) { return call(QStringLiteral("getDeleteShowErrors"), {id}, errors); }
int CFakeSmsCommunication::deleteShowList(QStringList ids, bool removeFromSchedule) { return call(QStringLiteral("deleteShowList"), {ids, removeFromSchedule}); }
int CFakeSmsCommunication::deleteCpl(QString id, bool deleteKeys) { return call(QStringLiteral("deleteCpl"), {id, deleteKeys}); }
int CFakeSmsCommunication::getDeleteCplErrors(QString id, QVector<unsigned int> &errors) { return call(QStringLiteral("getDeleteCplErrors"), {id}, errors); }
int CFakeSmsCommunication::deleteCplList(QStringList ids) { return call(QStringLiteral("deleteCplList"), {ids}); }
// A null options pointer is logged as an invalid QVariant and an empty list as an empty vector, so
// a test can tell the two apart.
int CFakeSmsCommunication::startCplCheck(QString id, QVector<QString> *options) { return call(QStringLiteral("startCplCheck"), {id, options ? QVariant::fromValue(*options) : QVariant()}); }
int CFakeSmsCommunication::cancelCplCheck(QString id) { return call(QStringLiteral("cancelCplCheck"), {id}); }
int CFakeSmsCommunication::deleteKdm(QString id) { return call(QStringLiteral("deleteKdm"), {id}); }
int CFakeSmsCommunication::deleteKdmList(QStringList ids) { return call(QStringLiteral("deleteKdmList"), {ids}); }
int CFakeSmsCommunication::getDeleteKdmErrors(QString id, QVector<unsigned int> &errors) { return call(QStringLiteral("getDeleteKdmErrors"), {id}, errors); }
int CFakeSmsCommunication::addKdm(QString document) { return call(QStringLiteral("addKdm"), {document}); }
int CFakeSmsCommunication::deleteKdmByCplId(QString cplId) { return call(QStringLiteral("deleteKdmByCplId"), {cplId}); }
// The ids go in as one argument: three jobs make an argument list of one entry that holds a vector
// of three.
int CFakeSmsCommunication::abortIngestJobs(QVector<QString> jobIds) { return call(QStringLiteral("abortIngestJobs"), {valueOf(jobIds)}); }
int CFakeSmsCommunication::switchToIngestJob(QString jobId) { return call(QStringLiteral("switchToIngestJob"), {jobId}); }
int CFakeSmsCommunication::stopExternalStorageParsing(QString url) { return call(QStringLiteral("stopExternalStorageParsing"), {url}); }
int CFakeSmsCommunication::getSpecialClipList(CSpecialClipInformation &clips) { CSpecialClipInformation *record = &clips; return call(QStringLiteral("getSpecialClipList"), {}, record); }
int CFakeSmsCommunication::getCueList(CCueInformation &cues) { CCueInformation *record = &cues; return call(QStringLiteral("getCueList"), {}, record); }
int CFakeSmsCommunication::getProjectorMacros(CProjectorMacroInformation &macros) { CProjectorMacroInformation *record = &macros; return call(QStringLiteral("getProjectorMacros"), {}, record); }
int CFakeSmsCommunication::getAllProjectorMacros(CProjectorMacroInformation &macros) { CProjectorMacroInformation *record = &macros; return call(QStringLiteral("getAllProjectorMacros"), {}, record); }
int CFakeSmsCommunication::activateProjectorMacro(QString name) { return call(QStringLiteral("activateProjectorMacro"), {name}); }
int CFakeSmsCommunication::getCurrentUser(CUserInfo *user) { return call(QStringLiteral("getCurrentUser"), {}, user); }
int CFakeSmsCommunication::updateSettings(const QString &document) { return call(QStringLiteral("updateSettings"), {document}); }
int CFakeSmsCommunication::getSettings(const QString &part, QString &document) { return call(QStringLiteral("getSettings"), {part}, document); }
int CFakeSmsCommunication::triggerAutomationCue(QString id) { return call(QStringLiteral("triggerAutomationCue"), {id}); }
int CFakeSmsCommunication::getProductInformation(CProductInformation *information) { return call(QStringLiteral("getProductInformation"), {}, information); }
// The arguments are logged as from, to, offset. The schedule stands between them in the signature
// but is an output, so offset is at index 2, not 3.
int CFakeSmsCommunication::getSchedule(ScheduleSeconds from, ScheduleSeconds to, CScheduledShowsInformation *schedule, ScheduleSeconds offset) { return call(QStringLiteral("getSchedule"), {valueOf(from), valueOf(to), valueOf(offset)}, schedule); }
// Here the schedule is an input and comes first in the log as its content, which puts from, to and
// offset at indexes 1 to 3.
int CFakeSmsCommunication::updateSchedule(CScheduledShowsInformation *schedule, ScheduleSeconds from, ScheduleSeconds to, ScheduleSeconds offset) { return call(QStringLiteral("updateSchedule"), {contentOf(schedule), valueOf(from), valueOf(to), valueOf(offset)}); }
int CFakeSmsCommunication::getCertificateList(CCertificateInformation *certificates) { return call(QStringLiteral("getCertificateList"), {}, certificates); }
int CFakeSmsCommunication::getCertificate(QString kind, QString &certificate) { return call(QStringLiteral("getCertificate"), {kind}, certificate); }
int CFakeSmsCommunication::getSettingsDefinition(QString &document) { return call(QStringLiteral("getSettingsDefinition"), {}, document); }
int CFakeSmsCommunication::exportSecureLog(qint32 start, qint32 end) { return call(QStringLiteral("exportSecureLog"), {valueOf(start), valueOf(end)}); }
int CFakeSmsCommunication::getSecureLogExportStatus(CSecureLogExportStatus *status) { return call(QStringLiteral("getSecureLogExportStatus"), {}, status); }
int CFakeSmsCommunication::getMonitoringInformation(CMonitoringInformation &information) { CMonitoringInformation *record = &information; return call(QStringLiteral("getMonitoringInformation"), {}, record); }
// Runs begin and finish directly, in the order an operation needs: begin for the result, then the
// outputs, then finish with the index from begin.
int CFakeSmsCommunication::getSecureTime(quint64 &time, int &low, int &high)
{
    int entry = 0;
    const int result = begin(QStringLiteral("getSecureTime"), {}, &entry);
    // Only a success fills the outputs. After a failure or an abort the caller's variables keep
    // what they held, as code that ignores the result would find out.
    if (result == 0) {
        // These three values are read without the mutex, so a test sets them before the call
        // starts on another thread.
        time = secureTime;
        low = lowBound;
        high = highBound;
    }
    // Also run after a failure, so that the entry is completed either way; it then holds the
    // values the caller passed in.
    finish(entry, {valueOf(time), low, high});
    return result;
}
int CFakeSmsCommunication::adjustSecureTime(int seconds) { return call(QStringLiteral("adjustSecureTime"), {seconds}); }
int CFakeSmsCommunication::restoreFactorySettings() { return call(QStringLiteral("restoreFactorySettings"), {}); }
int CFakeSmsCommunication::getProjectorStatus(CProjectorStatus *status) { return call(QStringLiteral("getProjectorStatus"), {}, status); }
int CFakeSmsCommunication::turnLamp(bool on) { return call(QStringLiteral("turnLamp"), {on}); }
int CFakeSmsCommunication::setDowser(bool closed) { return call(QStringLiteral("setDowser"), {closed}); }
int CFakeSmsCommunication::getErrorMessageMap(CErrorMessageMap &map) { CErrorMessageMap *record = &map; return call(QStringLiteral("getErrorMessageMap"), {}, record); }
int CFakeSmsCommunication::getErrorMessages(QString source, QString &document) { return call(QStringLiteral("getErrorMessages(text)"), {source}, document); }
int CFakeSmsCommunication::getErrorMessages(QString source, CErrorMessageInformation *messages) { return call(QStringLiteral("getErrorMessages"), {source}, messages); }
int CFakeSmsCommunication::exportSystemLog() { return call(QStringLiteral("exportSystemLog"), {}); }
int CFakeSmsCommunication::getSystemLogExportStatus(CSystemLogExportStatus *status) { return call(QStringLiteral("getSystemLogExportStatus"), {}, status); }
int CFakeSmsCommunication::getVersionDetails(QString &details) { return call(QStringLiteral("getVersionDetails"), {}, details); }
int CFakeSmsCommunication::getVersion(QString &version) { return call(QStringLiteral("getVersion"), {}, version); }
int CFakeSmsCommunication::setProjectorInSleepMode() { return call(QStringLiteral("setProjectorInSleepMode"), {}); }
int CFakeSmsCommunication::setSessionInfo(QString remoteAddress) { return call(QStringLiteral("setSessionInfo"), {remoteAddress}); }
int CFakeSmsCommunication::getCurrentSessions(CCurrentSessionInformation *sessions) { return call(QStringLiteral("getCurrentSessions"), {}, sessions); }
int CFakeSmsCommunication::restoreFactoryWebApp() { return call(QStringLiteral("restoreFactoryWebApp"), {}); }
int CFakeSmsCommunication::autoConnect() { return call(QStringLiteral("autoConnect"), {}); }
int CFakeSmsCommunication::uploadSettingsDefinition(QString document) { return call(QStringLiteral("uploadSettingsDefinition"), {document}); }
int CFakeSmsCommunication::testSettings(QString document) { return call(QStringLiteral("testSettings"), {document}); }
int CFakeSmsCommunication::restorePartialFactorySettings(QString part) { return call(QStringLiteral("restorePartialFactorySettings"), {part}); }
int CFakeSmsCommunication::getProjectorTestPatterns(QStringList &patterns) { return call(QStringLiteral("getProjectorTestPatterns"), {}, patterns); }
int CFakeSmsCommunication::activateProjectorTestPattern(QString name) { return call(QStringLiteral("activateProjectorTestPattern"), {name}); }
int CFakeSmsCommunication::isDownloadCertificateEnabled(bool &enabled) { return call(QStringLiteral("isDownloadCertificateEnabled"), {}, enabled); }
int CFakeSmsCommunication::configureRAID() { return call(QStringLiteral("configureRAID"), {}); }
int CFakeSmsCommunication::getRAIDStatus(CRAIDStatus *status) { return call(QStringLiteral("getRAIDStatus"), {}, status); }
int CFakeSmsCommunication::identifyHDDFromRAID(int port, bool ledOn) { return call(QStringLiteral("identifyHDDFromRAID"), {port, ledOn}); }
int CFakeSmsCommunication::reboot(QString options) { return call(QStringLiteral("reboot"), {options}); }
int CFakeSmsCommunication::startFileSystemCheck(QStringList options) { return call(QStringLiteral("startFileSystemCheck"), {options}); }
int CFakeSmsCommunication::getFileSystemCheckStatus(CFileSystemCheckStatus *status) { return call(QStringLiteral("getFileSystemCheckStatus"), {}, status); }
int CFakeSmsCommunication::getTestSettingsStatus(CTestSettingsStatus *status) { return call(QStringLiteral("getTestSettingsStatus"), {}, status); }
int CFakeSmsCommunication::getFileSystemCheckOptions(QStringList &options) { return call(QStringLiteral("getFileSystemCheckOptions"), {}, options); }
int CFakeSmsCommunication::cancelFileSystemCheck() { return call(QStringLiteral("cancelFileSystemCheck"), {}); }
int CFakeSmsCommunication::getCplCheckOptions(QVector<QString> &options) { return call(QStringLiteral("getCplCheckOptions"), {}, options); }
int CFakeSmsCommunication::getCplCheckStatus(CCplCheckStatus *status) { return call(QStringLiteral("getCplCheckStatus"), {}, status); }
int CFakeSmsCommunication::getMonitoringDefinition(CMonitoringDefinition *definition) { return call(QStringLiteral("getMonitoringDefinition"), {}, definition); }
// Has two outputs, passed on in the order of the signature, one by reference and one as a pointer.
int CFakeSmsCommunication::getMonitoringValues(qint32 &timeStamp, QList<int> *values) { return call(QStringLiteral("getMonitoringValues"), {}, timeStamp, values); }
int CFakeSmsCommunication::getProjectorLensInformation(CProjectorLensInformation *information) { return call(QStringLiteral("getProjectorLensInformation"), {}, information); }
int CFakeSmsCommunication::controlProjectorLens(ProjectorLensOperation operation) { return call(QStringLiteral("controlProjectorLens"), {valueOf(operation)}); }
int CFakeSmsCommunication::getProjectorLightOutputMode(CProjectorLightOutputMode *mode) { return call(QStringLiteral("getProjectorLightOutputMode"), {}, mode); }
int CFakeSmsCommunication::setProjectorLightOutputMode(CProjectorLightOutputMode *mode) { return call(QStringLiteral("setProjectorLightOutputMode"), {contentOf(mode)}); }
int CFakeSmsCommunication::getInputClipList(CInputClipInformation *clips) { return call(QStringLiteral("getInputClipList"), {}, clips); }
int CFakeSmsCommunication::addInputClip(CInputClip *clip) { return call(QStringLiteral("addInputClip"), {contentOf(clip)}); }
int CFakeSmsCommunication::deleteInputClip(QString title) { return call(QStringLiteral("deleteInputClip"), {title}); }
int CFakeSmsCommunication::startLiveIpStreamingDetection(CLiveIpStreamingDetectionSource *source) { return call(QStringLiteral("startLiveIpStreamingDetection"), {contentOf(source)}); }
int CFakeSmsCommunication::getLiveIpStreamingDetectionStatus(CLiveIpStreamingDetectionStatus *status) { return call(QStringLiteral("getLiveIpStreamingDetectionStatus"), {}, status); }
// The type is the first argument in the log here, and the id the second; selectItemOnPlayer has
// them the other way round.
int CFakeSmsCommunication::selectFromUrl(ItemType type, QString id, QString url, QString options) { return call(QStringLiteral("selectFromUrl"), {valueOf(type), id, url, options}); }
// Logged apart from the overload that fills a record, so results set for "getSelectedShow" do not
// reach this one.
int CFakeSmsCommunication::getSelectedShow(QString &showPlaylist) { return call(QStringLiteral("getSelectedShow(text)"), {}, showPlaylist); }
// clang-format on

} // namespace PendrelTest
