/*
 * Turns calls on the notifier interfaces into an ordered log that another thread can wait on and
 * read. A notify method packs its parameters, in declaration order, into a QVariantList and hands
 * it to record() with its own name. record() adds the calling thread, appends the entry and wakes
 * the waiters. The reading side is waitForCount(), which blocks until the log is long enough,
 * followed by notifications(), which returns a copy. One mutex guards the log in all three places,
 * and the wait condition is tied to that same mutex. Calls are not queued or forwarded, so
 * recording runs entirely on the thread that makes the notification.
 */
#include "CRecordingNotifier.h"

#include "CFakeSmsCommunication.h"

#include <QDeadlineTimer>
#include <QThread>

namespace PendrelTest {

// Returns a snapshot taken under the lock. QList is implicitly shared, so the copy is cheap, and a
// later append in record() detaches the log from it rather than changing it. A caller that took a
// list of 2 entries therefore still sees 2 after a third has arrived, and has to call again to see
// the new one.
QList<Notification> CRecordingNotifier::notifications() const
{
    // The locker lives until after the return value has been built, so the copy cannot overlap
    // with an append from another thread.
    QMutexLocker locker(&m_mutex);
    return m_notifications;
}

// Blocks the calling thread until the log holds count entries or the time is up, and tells which
// of the two happened. With count 3, one entry present and 5000 ms allowed, a second arrival wakes
// the loop at size 2 and it goes back to sleep. A third arrival then gives true, while no third
// arrival gives false once the 5000 ms have passed. A count of 0 returns true at once. No event
// loop runs during the wait, so notifications that depend on this thread's own event loop cannot
// arrive meanwhile.
bool CRecordingNotifier::waitForCount(int count, int timeoutMs) const
{
    QMutexLocker locker(&m_mutex);
    // The deadline is fixed once, before the loop. Passing timeoutMs to each wait instead would
    // restart the clock at every notification, and a steady trickle of them could stretch the
    // total wait far beyond the limit.
    QDeadlineTimer deadline(timeoutMs);
    // The size is tested before the first sleep, so entries that arrived before the call count as
    // well. It is tested again after each wake-up, because a wake-up only says that something was
    // appended, not that count has been reached, and a wait condition may also wake without cause.
    while (m_notifications.size() < count) {
        // wait() releases m_mutex while it sleeps, which is what lets record() get in, and takes
        // it again before returning. Checking the size and going to sleep thus leave no gap in
        // which a wake-up could be lost.
        if (!m_arrived.wait(&m_mutex, deadline)) {
            // A timeout does not settle the answer. The last entry may be appended after the
            // deadline passes but before wait() has the mutex back, so the size is compared once
            // more instead of returning false.
            return m_notifications.size() >= count;
        }
    }
    return true;
}

// The single place where the log is changed; the notify methods below all end here. The position
// of an entry is decided by the order in which threads obtain the mutex, so entries from different
// threads may interleave while those from one thread keep their order. QMutex is not recursive by
// default, so this must not be called by code that already holds m_mutex.
void CRecordingNotifier::record(const QString &operation, const QVariantList &arguments)
{
    QMutexLocker locker(&m_mutex);
    // currentThread() is the thread that called the notify method, since nothing between that call
    // and this line switches threads. Moving the recording to a queue or a worker would make this
    // field name the wrong thread.
    m_notifications.append({operation, arguments, QThread::currentThread()});
    // All waiters are woken, not just one, because they may wait for different counts. With one
    // waiting for 2 and another for 5, waking only the second at size 2 would leave the first
    // asleep. The mutex is still held here, so a woken thread continues only after this method has
    // returned.
    m_arrived.wakeAll();
}

// clang-format off
void CRecordingNotifier::notifyInputClipList(int result, CInputClipInformation *clips) { record(QStringLiteral("notifyInputClipList"), {QVariant::fromValue(result), addressOf(clips)}); }
// The operation string is typed by hand and the compiler does not compare it with the method name,
// so a line copied for a new notification needs the name changed in both places.
// QVariant::fromValue keeps the declared type: result is stored as an int and title as a QString,
// at index 0 and 1.
void CRecordingNotifier::notifyDeleteInputClip(int result, QString title) { record(QStringLiteral("notifyDeleteInputClip"), {QVariant::fromValue(result), QVariant::fromValue(title)}); }
// The braces build a list holding one QVariant, so a notification that carries nothing but a
// result still has a list, with the result at index 0.
void CRecordingNotifier::notifyAddInputClip(int result) { record(QStringLiteral("notifyAddInputClip"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyStartLiveIpStreamingDetection(int result) { record(QStringLiteral("notifyStartLiveIpStreamingDetection"), {QVariant::fromValue(result)}); }
// The record behind status is not copied here. The entry holds what addressOf makes of the
// pointer, so it can show which record was passed but not what the record contained at that
// moment.
void CRecordingNotifier::notifyGetLiveIpStreamingDetectionStatus(int result, CLiveIpStreamingDetectionStatus *status) { record(QStringLiteral("notifyGetLiveIpStreamingDetectionStatus"), {QVariant::fromValue(result), addressOf(status)}); }
void CRecordingNotifier::notifyLogin(int result) { record(QStringLiteral("notifyLogin"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyLogout(int result) { record(QStringLiteral("notifyLogout"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyUserList(int result, CUserInformation *users) { record(QStringLiteral("notifyUserList"), {QVariant::fromValue(result), addressOf(users)}); }
void CRecordingNotifier::notifyTriggerAutomation(int result, QString cueId) { record(QStringLiteral("notifyTriggerAutomation"), {QVariant::fromValue(result), QVariant::fromValue(cueId)}); }
void CRecordingNotifier::notifyCueList(int result, CCueInformation *cues) { record(QStringLiteral("notifyCueList"), {QVariant::fromValue(result), addressOf(cues)}); }
// The interface passes this record by reference, so its address is taken first. That puts it in
// the log in the same form as the records that arrive as pointers, and a reader needs no special
// case for it.
void CRecordingNotifier::notifyProjectorMacros(int result, CProjectorMacroInformation &macros) { record(QStringLiteral("notifyProjectorMacros"), {QVariant::fromValue(result), addressOf(&macros)}); }
void CRecordingNotifier::notifyAllProjectorMacros(int result, CProjectorMacroInformation &macros) { record(QStringLiteral("notifyAllProjectorMacros"), {QVariant::fromValue(result), addressOf(&macros)}); }
void CRecordingNotifier::notifyActivateProjectorMacro(int result) { record(QStringLiteral("notifyActivateProjectorMacro"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyConnectionStatus(int result) { record(QStringLiteral("notifyConnectionStatus"), {QVariant::fromValue(result)}); }
// Stored as result, host, port: notifyConnectToHost(0, "server", 80) gives the list {0, "server",
// 80}.
void CRecordingNotifier::notifyConnectToHost(int result, QString host, int port) { record(QStringLiteral("notifyConnectToHost"), {QVariant::fromValue(result), QVariant::fromValue(host), QVariant::fromValue(port)}); }
// The one notification without a result. Index 0 holds the host and index 1 the port, so code that
// reads index 0 as a result for any operation has to leave this one out.
void CRecordingNotifier::notifyHostInformation(QString host, int port) { record(QStringLiteral("notifyHostInformation"), {QVariant::fromValue(host), QVariant::fromValue(port)}); }
void CRecordingNotifier::notifyCplList(int result, CCplInformation *cpls) { record(QStringLiteral("notifyCplList"), {QVariant::fromValue(result), addressOf(cpls)}); }
void CRecordingNotifier::notifyCpl(int result) { record(QStringLiteral("notifyCpl"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyCplDelete(int result, QString id) { record(QStringLiteral("notifyCplDelete"), {QVariant::fromValue(result), QVariant::fromValue(id)}); }
// Has the same argument shape as notifyCplDelete and notifyCancelCplCheck, a result and an id.
// Only the operation string tells the three apart in the log.
void CRecordingNotifier::notifyStartCplCheck(int result, QString id) { record(QStringLiteral("notifyStartCplCheck"), {QVariant::fromValue(result), QVariant::fromValue(id)}); }
void CRecordingNotifier::notifyCancelCplCheck(int result, QString id) { record(QStringLiteral("notifyCancelCplCheck"), {QVariant::fromValue(result), QVariant::fromValue(id)}); }
void CRecordingNotifier::notifySpecialClipList(int result, CSpecialClipInformation *clips) { record(QStringLiteral("notifySpecialClipList"), {QVariant::fromValue(result), addressOf(clips)}); }
// Stored under the declared type, QVector<QString>. In Qt 6 that is the same type as QStringList,
// while in Qt 5 the two are distinct, so reading the value back with the type written here works
// in both.
void CRecordingNotifier::notifyGetCplCheckOptions(int result, QVector<QString> options) { record(QStringLiteral("notifyGetCplCheckOptions"), {QVariant::fromValue(result), QVariant::fromValue(options)}); }
void CRecordingNotifier::notifyGetCplCheckStatus(int result, CCplCheckStatus *status) { record(QStringLiteral("notifyGetCplCheckStatus"), {QVariant::fromValue(result), addressOf(status)}); }
// The whole map becomes one QVariant at index 1. It is held by value, so it stays intact whatever
// the caller does with its own map later. Reading it back takes value() with the exact map type,
// including unsigned int for the elements.
void CRecordingNotifier::notifyCplGetDelError(int result, QMap<QString, QVector<unsigned int>> errors) { record(QStringLiteral("notifyCplGetDelError"), {QVariant::fromValue(result), QVariant::fromValue(errors)}); }
void CRecordingNotifier::notifyIngestJobList(int result, CIngestJobInformation *jobs) { record(QStringLiteral("notifyIngestJobList"), {QVariant::fromValue(result), addressOf(jobs)}); }
void CRecordingNotifier::notifyAbortIngestJobs(int result) { record(QStringLiteral("notifyAbortIngestJobs"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyGetStorageStatus(int result, CStorageStatus *status) { record(QStringLiteral("notifyGetStorageStatus"), {QVariant::fromValue(result), addressOf(status)}); }
void CRecordingNotifier::notifyExternalStorageList(int result, CExternalStorageInformation *storages) { record(QStringLiteral("notifyExternalStorageList"), {QVariant::fromValue(result), addressOf(storages)}); }
void CRecordingNotifier::notifyParseExternalStorage(int result) { record(QStringLiteral("notifyParseExternalStorage"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyExternalStorageParsingStatus( int result, CExternalStorageParsingInformation *information) { record(QStringLiteral("notifyExternalStorageParsingStatus"), {QVariant::fromValue(result), addressOf(information)}); }
void CRecordingNotifier::notifyParsingReport(int result, CParsingReport *report) { record(QStringLiteral("notifyParsingReport"), {QVariant::fromValue(result), addressOf(report)}); }
void CRecordingNotifier::notifyAddIngestJobs(int result) { record(QStringLiteral("notifyAddIngestJobs"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyAddIngestJob(int result, QString jobId) { record(QStringLiteral("notifyAddIngestJob"), {QVariant::fromValue(result), QVariant::fromValue(jobId)}); }
void CRecordingNotifier::notifySwitchToIngestJob(int result) { record(QStringLiteral("notifySwitchToIngestJob"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyStopExternalStorageParsing(int result) { record(QStringLiteral("notifyStopExternalStorageParsing"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyParsedShowListPage(int result, CShowInformation *shows) { record(QStringLiteral("notifyParsedShowListPage"), {QVariant::fromValue(result), addressOf(shows)}); }
// Takes the same record type as notifyCplList, so the arguments of the two look alike and the
// operation string has to be checked to know which one arrived.
void CRecordingNotifier::notifyParsedCplListPage(int result, CCplInformation *cpls) { record(QStringLiteral("notifyParsedCplListPage"), {QVariant::fromValue(result), addressOf(cpls)}); }
void CRecordingNotifier::notifyParsedKdmListPage(int result, CKdmInformation *kdms) { record(QStringLiteral("notifyParsedKdmListPage"), {QVariant::fromValue(result), addressOf(kdms)}); }
void CRecordingNotifier::notifyClearIngestJobHistory(int result) { record(QStringLiteral("notifyClearIngestJobHistory"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifySelectFromURL(int result) { record(QStringLiteral("notifySelectFromURL"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyKdmList(int result, CKdmInformation *kdms) { record(QStringLiteral("notifyKdmList"), {QVariant::fromValue(result), addressOf(kdms)}); }
// The ids are wrapped as a single QVariant and not spread over the list. Three deleted ids still
// give two arguments: the result, and one QStringList of length 3.
void CRecordingNotifier::notifyKdmDelete(int result, QStringList ids) { record(QStringLiteral("notifyKdmDelete"), {QVariant::fromValue(result), QVariant::fromValue(ids)}); }
void CRecordingNotifier::notifyKdmDeleteByCplId(int result, QString cplId) { record(QStringLiteral("notifyKdmDeleteByCplId"), {QVariant::fromValue(result), QVariant::fromValue(cplId)}); }
void CRecordingNotifier::notifyKdm(int result) { record(QStringLiteral("notifyKdm"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyKdmGetDelError(int result, QMap<QString, QVector<unsigned int>> errors) { record(QStringLiteral("notifyKdmGetDelError"), {QVariant::fromValue(result), QVariant::fromValue(errors)}); }
void CRecordingNotifier::notifyMainStatus(int result, CMainStatus *status) { record(QStringLiteral("notifyMainStatus"), {QVariant::fromValue(result), addressOf(status)}); }
void CRecordingNotifier::notifyProductInformation(int result, CProductInformation *information) { record(QStringLiteral("notifyProductInformation"), {QVariant::fromValue(result), addressOf(information)}); }
void CRecordingNotifier::notifyGetErrorMessageMap(int result, CErrorMessageMap *map) { record(QStringLiteral("notifyGetErrorMessageMap"), {QVariant::fromValue(result), addressOf(map)}); }
void CRecordingNotifier::notifyGetCurrentSessions(int result, CCurrentSessionInformation *sessions) { record(QStringLiteral("notifyGetCurrentSessions"), {QVariant::fromValue(result), addressOf(sessions)}); }
// Another record passed by reference; what is logged is the address of the caller's object, not a
// copy of the object.
void CRecordingNotifier::notifyGetMonitoringInformation(int result, CMonitoringInformation &information) { record(QStringLiteral("notifyGetMonitoringInformation"), {QVariant::fromValue(result), addressOf(&information)}); }
void CRecordingNotifier::notifyExportSystemLog(int result) { record(QStringLiteral("notifyExportSystemLog"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyGetSystemLogExportStatus(int result, CSystemLogExportStatus *status) { record(QStringLiteral("notifyGetSystemLogExportStatus"), {QVariant::fromValue(result), addressOf(status)}); }
void CRecordingNotifier::notifyExportHealthReport(int result, QString document) { record(QStringLiteral("notifyExportHealthReport"), {QVariant::fromValue(result), QVariant::fromValue(document)}); }
void CRecordingNotifier::notifyGetErrorMessages(int result, CErrorMessageInformation *messages) { record(QStringLiteral("notifyGetErrorMessages"), {QVariant::fromValue(result), addressOf(messages)}); }
void CRecordingNotifier::notifyGetMonitoringDefinition(int result, CMonitoringDefinition *definition) { record(QStringLiteral("notifyGetMonitoringDefinition"), {QVariant::fromValue(result), addressOf(definition)}); }
// values is a pointer to a list, so it goes through addressOf like a record, unlike the lists that
// other notifications pass by value. The numbers themselves are not in the log. The time stamp at
// index 1 is a qint32, which QVariant holds as a plain int.
void CRecordingNotifier::notifyGetMonitoringValues(int result, qint32 timeStamp, QList<int> *values) { record(QStringLiteral("notifyGetMonitoringValues"), {QVariant::fromValue(result), QVariant::fromValue(timeStamp), addressOf(values)}); }
void CRecordingNotifier::notifyPlay(int result) { record(QStringLiteral("notifyPlay"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyPause(int result) { record(QStringLiteral("notifyPause"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyResume(int result) { record(QStringLiteral("notifyResume"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyStop(int result) { record(QStringLiteral("notifyStop"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyClear(int result) { record(QStringLiteral("notifyClear"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyPlayerStatus(int result, CPlayerStatus *status) { record(QStringLiteral("notifyPlayerStatus"), {QVariant::fromValue(result), addressOf(status)}); }
void CRecordingNotifier::notifySelect(int result) { record(QStringLiteral("notifySelect"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyRecovery(int result) { record(QStringLiteral("notifyRecovery"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyChangePosition(int result) { record(QStringLiteral("notifyChangePosition"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyChangeMode(int result) { record(QStringLiteral("notifyChangeMode"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyPlayerRecoveryInformation(int result, CPlayerRecoveryInformation &information) { record(QStringLiteral("notifyPlayerRecoveryInformation"), {QVariant::fromValue(result), addressOf(&information)}); }
// The flag is stored as a bool, not as a number: notifySetDowser(0, true) gives {0, true}.
void CRecordingNotifier::notifySetDowser(int result, bool closed) { record(QStringLiteral("notifySetDowser"), {QVariant::fromValue(result), QVariant::fromValue(closed)}); }
void CRecordingNotifier::notifyTurnLamp(int result, bool on) { record(QStringLiteral("notifyTurnLamp"), {QVariant::fromValue(result), QVariant::fromValue(on)}); }
void CRecordingNotifier::notifySetProjectorInSleepMode(int result) { record(QStringLiteral("notifySetProjectorInSleepMode"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyGetProjectorTestPatterns(int result, QStringList patterns) { record(QStringLiteral("notifyGetProjectorTestPatterns"), {QVariant::fromValue(result), QVariant::fromValue(patterns)}); }
void CRecordingNotifier::notifyActivateProjectorTestPattern(int result) { record(QStringLiteral("notifyActivateProjectorTestPattern"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyProjectorStatus(int result, CProjectorStatus &status) { record(QStringLiteral("notifyProjectorStatus"), {QVariant::fromValue(result), addressOf(&status)}); }
void CRecordingNotifier::notifyGetProjectorLensInformation(int result, CProjectorLensInformation *information) { record(QStringLiteral("notifyGetProjectorLensInformation"), {QVariant::fromValue(result), addressOf(information)}); }
void CRecordingNotifier::notifyControlProjectorLens(int result) { record(QStringLiteral("notifyControlProjectorLens"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyGetProjectorLightOutputMode(int result, CProjectorLightOutputMode *mode) { record(QStringLiteral("notifyGetProjectorLightOutputMode"), {QVariant::fromValue(result), addressOf(mode)}); }
void CRecordingNotifier::notifySetProjectorLightOutputMode(int result) { record(QStringLiteral("notifySetProjectorLightOutputMode"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyGetRAIDStatus(int result, CRAIDStatus *status) { record(QStringLiteral("notifyGetRAIDStatus"), {QVariant::fromValue(result), addressOf(status)}); }
void CRecordingNotifier::notifyConfigureRAID(int result) { record(QStringLiteral("notifyConfigureRAID"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyIdentifyHDDFromRAID(int result) { record(QStringLiteral("notifyIdentifyHDDFromRAID"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyReboot(int result) { record(QStringLiteral("notifyReboot"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyStartFileSystemCheck(int result) { record(QStringLiteral("notifyStartFileSystemCheck"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyFileSystemCheckStatus(int result, CFileSystemCheckStatus *status) { record(QStringLiteral("notifyFileSystemCheckStatus"), {QVariant::fromValue(result), addressOf(status)}); }
void CRecordingNotifier::notifyFileSystemCheckOptions(int result, QStringList options) { record(QStringLiteral("notifyFileSystemCheckOptions"), {QVariant::fromValue(result), QVariant::fromValue(options)}); }
void CRecordingNotifier::notifyCancelFileSystemCheck(int result) { record(QStringLiteral("notifyCancelFileSystemCheck"), {QVariant::fromValue(result)}); }
// The pointer sits between two numbers, so days is at index 2 and not at index 1.
void CRecordingNotifier::notifyGetSchedule(int result, CScheduledShowsInformation *schedule, qint32 days) { record(QStringLiteral("notifyGetSchedule"), {QVariant::fromValue(result), addressOf(schedule), QVariant::fromValue(days)}); }
// One of the two longest argument lists, in the order result, from, sent, serverCopy. from is a
// qint64 and keeps its 64 bits in the QVariant, so it should be read with toLongLong(), as toInt()
// cannot hold larger values.
void CRecordingNotifier::notifyUpdateScheduleIfUnchanged(int result, qint64 from, bool sent, CScheduledShowsInformation *serverCopy) { record(QStringLiteral("notifyUpdateScheduleIfUnchanged"), {QVariant::fromValue(result), QVariant::fromValue(from), QVariant::fromValue(sent), addressOf(serverCopy)}); }
// Shares its first two arguments with notifyUpdateScheduleIfUnchanged, so from is at index 1 in
// both, but this list ends there with a size of 2.
void CRecordingNotifier::notifyUpdateSchedule(int result, qint64 from) { record(QStringLiteral("notifyUpdateSchedule"), {QVariant::fromValue(result), QVariant::fromValue(from)}); }
void CRecordingNotifier::notifyExportSecureLog(int result) { record(QStringLiteral("notifyExportSecureLog"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyGetSecureLogExportStatus(int result, CSecureLogExportStatus *status) { record(QStringLiteral("notifyGetSecureLogExportStatus"), {QVariant::fromValue(result), addressOf(status)}); }
void CRecordingNotifier::notifyUpdateSettings(int result) { record(QStringLiteral("notifyUpdateSettings"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyGetSettings(int result, QString document) { record(QStringLiteral("notifyGetSettings"), {QVariant::fromValue(result), QVariant::fromValue(document)}); }
void CRecordingNotifier::notifySettingsDefinition(int result, QString definition) { record(QStringLiteral("notifySettingsDefinition"), {QVariant::fromValue(result), QVariant::fromValue(definition)}); }
void CRecordingNotifier::notifyCertificateInfo(int result, CCertificateInformation *certificates) { record(QStringLiteral("notifyCertificateInfo"), {QVariant::fromValue(result), addressOf(certificates)}); }
void CRecordingNotifier::notifyCertificate(int result, QString certificate) { record(QStringLiteral("notifyCertificate"), {QVariant::fromValue(result), QVariant::fromValue(certificate)}); }
void CRecordingNotifier::notifyAdjustSecureTime(int result) { record(QStringLiteral("notifyAdjustSecureTime"), {QVariant::fromValue(result)}); }
// time is unsigned and 64 bits wide, while the bounds are plain ints, so index 1 needs
// toULongLong() and index 2 and 3 need toInt(). The low bound comes before the high one.
void CRecordingNotifier::notifyGetSecureTime(int result, quint64 time, int lowBound, int highBound) { record(QStringLiteral("notifyGetSecureTime"), {QVariant::fromValue(result), QVariant::fromValue(time), QVariant::fromValue(lowBound), QVariant::fromValue(highBound)}); }
void CRecordingNotifier::notifyRestoreSettings(int result) { record(QStringLiteral("notifyRestoreSettings"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyGetVersion(int result, QString version) { record(QStringLiteral("notifyGetVersion"), {QVariant::fromValue(result), QVariant::fromValue(version)}); }
void CRecordingNotifier::notifyGetVersionDetails(int result, QString details) { record(QStringLiteral("notifyGetVersionDetails"), {QVariant::fromValue(result), QVariant::fromValue(details)}); }
void CRecordingNotifier::notifyRestoreWebApp(int result) { record(QStringLiteral("notifyRestoreWebApp"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyUploadSettingsDefinition(int result) { record(QStringLiteral("notifyUploadSettingsDefinition"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyTestSettings(int result) { record(QStringLiteral("notifyTestSettings"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyRestorePartialFactorySettings(int result) { record(QStringLiteral("notifyRestorePartialFactorySettings"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifyIsDownloadCertificateEnabled(int result, bool enabled) { record(QStringLiteral("notifyIsDownloadCertificateEnabled"), {QVariant::fromValue(result), QVariant::fromValue(enabled)}); }
void CRecordingNotifier::notifyGetTestSettingsStatus(int result, CTestSettingsStatus *status) { record(QStringLiteral("notifyGetTestSettingsStatus"), {QVariant::fromValue(result), addressOf(status)}); }
void CRecordingNotifier::notifyShowList(int result, CShowInformation *shows) { record(QStringLiteral("notifyShowList"), {QVariant::fromValue(result), addressOf(shows)}); }
// show points to a const record, so addressOf has to accept pointers to const as well as the
// non-const pointers used by most of the other calls.
void CRecordingNotifier::notifyShow(int result, const CShowDetailedInformation *show) { record(QStringLiteral("notifyShow"), {QVariant::fromValue(result), addressOf(show)}); }
void CRecordingNotifier::notifyExportShow(int result, QString showPlaylist) { record(QStringLiteral("notifyExportShow"), {QVariant::fromValue(result), QVariant::fromValue(showPlaylist)}); }
void CRecordingNotifier::notifyShowDelete(int result, QString id) { record(QStringLiteral("notifyShowDelete"), {QVariant::fromValue(result), QVariant::fromValue(id)}); }
void CRecordingNotifier::notifyAddShow(int result) { record(QStringLiteral("notifyAddShow"), {QVariant::fromValue(result)}); }
void CRecordingNotifier::notifySelectedShow(int result, const CShowDetailedInformation *show) { record(QStringLiteral("notifySelectedShow"), {QVariant::fromValue(result), addressOf(show)}); }
// Uses the same map type as notifyCplGetDelError and notifyKdmGetDelError, so one way of reading
// index 1 serves all three.
void CRecordingNotifier::notifyShowGetDelError(int result, QMap<QString, QVector<unsigned int>> errors) { record(QStringLiteral("notifyShowGetDelError"), {QVariant::fromValue(result), QVariant::fromValue(errors)}); }
// clang-format on

} // namespace PendrelTest
