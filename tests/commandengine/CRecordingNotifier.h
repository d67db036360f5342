/*
 * Declares a single object that can stand in for sixteen notifier interfaces at once and keeps one
 * common log of what they are told. Because all notifications land in the same list, their order
 * across interfaces is preserved. Code under test calls the notify methods, possibly from several
 * threads, while the observer calls waitForCount() first and then reads notifications(). The log
 * only grows and cannot be reset, so counts run from the construction of the object. The object
 * must outlive every caller that holds it as a notifier and every thread waiting on it.
 */
#pragma once

#include "IAlternativeClipNotifierInterface.h"
#include "IAuthenticationNotifierInterface.h"
#include "IAutomationNotifierInterface.h"
#include "IConnectionNotifierInterface.h"
#include "ICplNotifierInterface.h"
#include "IIngestJobNotifierInterface.h"
#include "IKdmNotifierInterface.h"
#include "IMainStatusNotifierInterface.h"
#include "IMonitoringNotifierInterface.h"
#include "IPlayerNotifierInterface.h"
#include "IProjectorNotifierInterface.h"
#include "IRAIDStatusNotifierInterface.h"
#include "ISchedulerNotifierInterface.h"
#include "ISecureLogNotifierInterface.h"
#include "ISettingsNotifierInterface.h"
#include "IShowNotifierInterface.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QVariant>
#include <QWaitCondition>

// A forward declaration is enough because only a pointer to QThread is stored here. The source
// file, which calls QThread::currentThread(), includes the full header.
class QThread;

namespace PendrelTest {

// One notification: the operation, its arguments (records as their
// addresses, see CFakeSmsCommunication) and the thread it arrived on.
struct Notification
{
    // Name of the notify method without its class, for example "notifyLogin". Similar
    // notifications can carry identical arguments, so this is what identifies an entry.
    QString operation;
    // One to four values in the order of the method's parameters. The result comes first, except
    // for notifyHostInformation, which has none and starts with the host.
    QVariantList arguments;
    // Not owned, and not kept alive by the entry. It is meant for comparing with a known thread;
    // once that thread object is destroyed, the pointer must not be dereferenced.
    QThread *thread = nullptr;
};

// Implements every notifier interface of the command engine and records each
// notification. Thread-safe.
class CRecordingNotifier : public IAlternativeClipNotifierInterface,
                           public IAuthenticationNotifierInterface,
                           public IAutomationNotifierInterface,
                           public IConnectionNotifierInterface,
                           public ICplNotifierInterface,
                           public IIngestJobNotifierInterface,
                           public IKdmNotifierInterface,
                           public IMainStatusNotifierInterface,
                           public IMonitoringNotifierInterface,
                           public IPlayerNotifierInterface,
                           public IProjectorNotifierInterface,
                           public IRAIDStatusNotifierInterface,
                           public ISchedulerNotifierInterface,
                           public ISecureLogNotifierInterface,
                           public ISettingsNotifierInterface,
                           public IShowNotifierInterface
{
public:
    // Gives a copy of the log in order of arrival. The copy can be walked without a lock while
    // further notifications come in.
    QList<Notification> notifications() const;
    // Waits until at least count notifications have arrived.
    bool waitForCount(int count, int timeoutMs = 5000) const;

    // These overrides mirror the interface signatures exactly. The override keyword turns a
    // changed parameter type in an interface into a compile error here, instead of a method that
    // is silently never called through that interface.
    void notifyInputClipList(int result, CInputClipInformation *clips) override;
    void notifyDeleteInputClip(int result, QString title) override;
    void notifyAddInputClip(int result) override;
    void notifyStartLiveIpStreamingDetection(int result) override;
    void notifyGetLiveIpStreamingDetectionStatus(
        int result, CLiveIpStreamingDetectionStatus *status) override;
    void notifyLogin(int result) override;
    void notifyLogout(int result) override;
    void notifyUserList(int result, CUserInformation *users) override;
    void notifyTriggerAutomation(int result, QString cueId) override;
    void notifyCueList(int result, CCueInformation *cues) override;
    // A reference here and a pointer elsewhere follows from the interface; in the log both end up
    // as an address.
    void notifyProjectorMacros(int result, CProjectorMacroInformation &macros) override;
    void notifyAllProjectorMacros(int result, CProjectorMacroInformation &macros) override;
    void notifyActivateProjectorMacro(int result) override;
    void notifyConnectionStatus(int result) override;
    void notifyConnectToHost(int result, QString host, int port) override;
    // Has no result parameter, which shifts its arguments one place forward compared with
    // notifyConnectToHost.
    void notifyHostInformation(QString host, int port) override;
    void notifyCplList(int result, CCplInformation *cpls) override;
    void notifyCpl(int result) override;
    void notifyCplDelete(int result, QString id) override;
    void notifyStartCplCheck(int result, QString id) override;
    void notifyCancelCplCheck(int result, QString id) override;
    void notifySpecialClipList(int result, CSpecialClipInformation *clips) override;
    void notifyGetCplCheckOptions(int result, QVector<QString> options) override;
    void notifyGetCplCheckStatus(int result, CCplCheckStatus *status) override;
    void notifyCplGetDelError(int result, QMap<QString, QVector<unsigned int>> errors) override;
    void notifyIngestJobList(int result, CIngestJobInformation *jobs) override;
    void notifyAbortIngestJobs(int result) override;
    void notifyGetStorageStatus(int result, CStorageStatus *status) override;
    void notifyExternalStorageList(int result, CExternalStorageInformation *storages) override;
    void notifyParseExternalStorage(int result) override;
    void notifyExternalStorageParsingStatus(
        int result, CExternalStorageParsingInformation *information) override;
    void notifyParsingReport(int result, CParsingReport *report) override;
    void notifyAddIngestJobs(int result) override;
    void notifyAddIngestJob(int result, QString jobId) override;
    void notifySwitchToIngestJob(int result) override;
    void notifyStopExternalStorageParsing(int result) override;
    void notifyParsedShowListPage(int result, CShowInformation *shows) override;
    void notifyParsedCplListPage(int result, CCplInformation *cpls) override;
    void notifyParsedKdmListPage(int result, CKdmInformation *kdms) override;
    void notifyClearIngestJobHistory(int result) override;
    void notifySelectFromURL(int result) override;
    void notifyKdmList(int result, CKdmInformation *kdms) override;
    void notifyKdmDelete(int result, QStringList ids) override;
    void notifyKdmDeleteByCplId(int result, QString cplId) override;
    void notifyKdm(int result) override;
    void notifyKdmGetDelError(int result, QMap<QString, QVector<unsigned int>> errors) override;
    void notifyMainStatus(int result, CMainStatus *status) override;
    void notifyProductInformation(int result, CProductInformation *information) override;
    void notifyGetErrorMessageMap(int result, CErrorMessageMap *map) override;
    void notifyGetCurrentSessions(int result, CCurrentSessionInformation *sessions) override;
    void notifyGetMonitoringInformation(int result, CMonitoringInformation &information) override;
    void notifyExportSystemLog(int result) override;
    void notifyGetSystemLogExportStatus(int result, CSystemLogExportStatus *status) override;
    void notifyExportHealthReport(int result, QString document) override;
    void notifyGetErrorMessages(int result, CErrorMessageInformation *messages) override;
    void notifyGetMonitoringDefinition(int result, CMonitoringDefinition *definition) override;
    // The list comes by pointer, so only its address is logged and the values must be read
    // elsewhere.
    void notifyGetMonitoringValues(int result, qint32 timeStamp, QList<int> *values) override;
    void notifyPlay(int result) override;
    void notifyPause(int result) override;
    void notifyResume(int result) override;
    void notifyStop(int result) override;
    void notifyClear(int result) override;
    void notifyPlayerStatus(int result, CPlayerStatus *status) override;
    void notifySelect(int result) override;
    void notifyRecovery(int result) override;
    void notifyChangePosition(int result) override;
    void notifyChangeMode(int result) override;
    void notifyPlayerRecoveryInformation(int result, CPlayerRecoveryInformation &information) override;
    void notifySetDowser(int result, bool closed) override;
    void notifyTurnLamp(int result, bool on) override;
    void notifySetProjectorInSleepMode(int result) override;
    void notifyGetProjectorTestPatterns(int result, QStringList patterns) override;
    void notifyActivateProjectorTestPattern(int result) override;
    void notifyProjectorStatus(int result, CProjectorStatus &status) override;
    void notifyGetProjectorLensInformation(int result, CProjectorLensInformation *information) override;
    void notifyControlProjectorLens(int result) override;
    void notifyGetProjectorLightOutputMode(int result, CProjectorLightOutputMode *mode) override;
    void notifySetProjectorLightOutputMode(int result) override;
    void notifyGetRAIDStatus(int result, CRAIDStatus *status) override;
    void notifyConfigureRAID(int result) override;
    void notifyIdentifyHDDFromRAID(int result) override;
    void notifyReboot(int result) override;
    void notifyStartFileSystemCheck(int result) override;
    void notifyFileSystemCheckStatus(int result, CFileSystemCheckStatus *status) override;
    void notifyFileSystemCheckOptions(int result, QStringList options) override;
    void notifyCancelFileSystemCheck(int result) override;
    void notifyGetSchedule(int result, CScheduledShowsInformation *schedule, qint32 days) override;
    void notifyUpdateSchedule(int result, qint64 from) override;
    // Differs from notifyUpdateSchedule by two more arguments, sent and serverCopy, which follow
    // the shared result and from.
    void notifyUpdateScheduleIfUnchanged(
        int result, qint64 from, bool sent, CScheduledShowsInformation *serverCopy) override;
    void notifyExportSecureLog(int result) override;
    void notifyGetSecureLogExportStatus(int result, CSecureLogExportStatus *status) override;
    void notifyUpdateSettings(int result) override;
    void notifyGetSettings(int result, QString document) override;
    void notifySettingsDefinition(int result, QString definition) override;
    void notifyCertificateInfo(int result, CCertificateInformation *certificates) override;
    void notifyCertificate(int result, QString certificate) override;
    void notifyAdjustSecureTime(int result) override;
    void notifyGetSecureTime(int result, quint64 time, int lowBound, int highBound) override;
    void notifyRestoreSettings(int result) override;
    void notifyGetVersion(int result, QString version) override;
    void notifyGetVersionDetails(int result, QString details) override;
    void notifyRestoreWebApp(int result) override;
    void notifyUploadSettingsDefinition(int result) override;
    void notifyTestSettings(int result) override;
    void notifyRestorePartialFactorySettings(int result) override;
    void notifyIsDownloadCertificateEnabled(int result, bool enabled) override;
    void notifyGetTestSettingsStatus(int result, CTestSettingsStatus *status) override;
    void notifyShowList(int result, CShowInformation *shows) override;
    // The record is const for the receiver, and the override has to repeat that const to match the
    // interface.
    void notifyShow(int result, const CShowDetailedInformation *show) override;
    void notifyExportShow(int result, QString showPlaylist) override;
    void notifyShowDelete(int result, QString id) override;
    void notifyAddShow(int result) override;
    void notifySelectedShow(int result, const CShowDetailedInformation *show) override;
    void notifyShowGetDelError(int result, QMap<QString, QVector<unsigned int>> errors) override;

private:
    // Private, so entries can come only from the notify methods. It takes the mutex itself and
    // must be called without it.
    void record(const QString &operation, const QVariantList &arguments);

    // Guards m_notifications. It is mutable because the const methods notifications() and
    // waitForCount() have to lock it too. A QMutex cannot be copied, which makes the whole class
    // non-copyable, so it has to be passed around by pointer or reference.
    mutable QMutex m_mutex;
    // Signalled after each append and always waited on together with m_mutex. It is mutable since
    // waiting is not a const operation, although waitForCount() is const.
    mutable QWaitCondition m_arrived;
    // Append-only, and touched only while m_mutex is held. Removing entries would break
    // waitForCount(), which takes the size as the number of notifications so far.
    QList<Notification> m_notifications;
};

} // namespace PendrelTest
