/*
 * Declares a test recorder that can stand in for an observer of any of the fifteen mediator
 * interfaces. A test creates it with a name and a log, sets a hook if it needs one, calls addTo(),
 * drives the mediators and finally calls removeFrom(). In between, each callback goes through the
 * private record() template, which converts the arguments with recordedValue(), appends one entry
 * to the log and then runs the hook. The log belongs to the caller and may collect entries from
 * several recorders, so their relative order can be compared there.
 */
#pragma once

#include "CObservationLog.h"
#include "RecordedValue.h"

#include "IAlternativeClipObserverInterface.h"
#include "IAuthenticationObserverInterface.h"
#include "IAutomationObserverInterface.h"
#include "IConnectionObserverInterface.h"
#include "ICplObserverInterface.h"
#include "IIngestJobObserverInterface.h"
#include "IKdmListObserverInterface.h"
#include "IMainStatusObserverInterface.h"
#include "IMonitoringObserverInterface.h"
#include "IPlayerObserverInterface.h"
#include "IProjectorObserverInterface.h"
#include "IRaidObserverInterface.h"
#include "ISchedulerObserverInterface.h"
#include "ISettingsObserverInterface.h"
#include "IShowObserverInterface.h"

#include <functional>

// A forward declaration is enough because the class only takes the manager by reference; the
// source that calls its getters includes the full definition.
class CSmsMediatorManager;

namespace PendrelTest {

// Implements every observer interface of the mediators and records each
// callback, under its name, in a log shared with other observers. A hook,
// when set, runs inside every callback after it was recorded (on the thread
// of the fan-out).
class CRecordingObserver : public IAlternativeClipObserverInterface,
                           public IAuthenticationObserverInterface,
                           public IAutomationObserverInterface,
                           public IConnectionObserverInterface,
                           public ICplObserverInterface,
                           public IIngestJobObserverInterface,
                           public IKdmListObserverInterface,
                           public IMainStatusObserverInterface,
                           public IMonitoringObserverInterface,
                           public IPlayerObserverInterface,
                           public IProjectorObserverInterface,
                           public IRaidObserverInterface,
                           public ISchedulerObserverInterface,
                           public ISettingsObserverInterface,
                           public IShowObserverInterface
{
public:
    // The name is copied, but the log is kept as a reference, so do not pass a temporary log.
    CRecordingObserver(const QString &name, CObservationLog &log);
    ~CRecordingObserver() override;

    // Mediators are given the address of this object, so it has to stay one object in one place.
    // Deleting the copy operations also keeps the compiler from generating move operations, so a
    // recorder cannot be stored by value in a container that relocates its elements.
    CRecordingObserver(const CRecordingObserver &) = delete;
    CRecordingObserver &operator=(const CRecordingObserver &) = delete;

    // The same text that opens each entry of this observer, for use when searching a shared log.
    QString name() const { return m_name; }
    // Replaces an earlier hook; an empty function switches it off. The member is written without a
    // lock, so set it while no callback can be running, and do not call this from inside the hook,
    // which would replace the function being executed. The hook is told the operation but not the
    // observer, so one that serves several observers has to capture what tells them apart. The
    // string refers to a local of record(); copy it to keep it after the hook returns.
    void setHook(std::function<void(const QString &operation)> hook) { m_hook = std::move(hook); }

    // Registers with, or removes from, every mediator of the manager.
    void addTo(CSmsMediatorManager &manager);
    // Needs the manager to be alive still, since it fetches each mediator from it again.
    void removeFrom(CSmsMediatorManager &manager);

    // IAlternativeClipObserverInterface
    void notifyInputClipList(int result, CInputClipInformation *clips) override;
    void notifyDeleteInputClip(int result, QString title) override;
    void notifyAddInputClip(int result) override;
    void notifyStartLiveIpStreamingDetection(int result) override;
    void notifyGetLiveIpStreamingDetectionStatus(
        int result, CLiveIpStreamingDetectionStatus *status) override;
    // IAuthenticationObserverInterface
    void notifyLogin(int result) override;
    void notifyLogout(int result) override;
    void notifyUserList(int result, CUserInformation *users) override;
    // IAutomationObserverInterface
    void notifyTriggerAutomation(int result, QString cueId) override;
    void notifyCueList(int result, CCueInformation *cues) override;
    void notifyProjectorMacros(int result, CProjectorMacroInformation &macros) override;
    void notifyAllProjectorMacros(int result, CProjectorMacroInformation &macros) override;
    void notifyActivateProjectorMacro(int result) override;
    // IConnectionObserverInterface
    void notifyConnectionStatus(int result) override;
    // Has no result parameter, unlike the other callbacks, so its entry starts with the host.
    void notifyHostInformation(QString host, int port) override;
    void notifyConnectToHost(int result, QString host, int port) override;
    // ICplObserverInterface
    void notifyCplList(int result, CCplInformation *cpls) override;
    void notifyCpl(int result) override;
    void notifyCplDelete(int result, QString id) override;
    void notifyStartCplCheck(int result, QString id) override;
    void notifyCancelCplCheck(int result, QString id) override;
    void notifySpecialClipList(int result, CSpecialClipInformation *clips) override;
    void notifyCplGetDelError(int result, QMap<QString, QVector<unsigned int>> errors) override;
    // IIngestJobObserverInterface
    void notifyIngestJobList(int result, CIngestJobInformation *jobs) override;
    void notifyExternalStorageList(int result, CExternalStorageInformation *storages) override;
    void notifyParseExternalStorage(int result) override;
    void notifyExternalStorageParsingStatus(
        int result, CExternalStorageParsingInformation *information) override;
    void notifyParsingReport(int result, CParsingReport *report) override;
    void notifyAddIngestJobs(int result) override;
    void notifyAddIngestJob(int result, QString jobId) override;
    void notifyAbortIngestJobs(int result) override;
    void notifySwitchToIngestJob(int result) override;
    void notifyStopExternalStorageParsing(int result) override;
    void notifyGetStorageStatus(int result, CStorageStatus *status) override;
    void notifyParsedShowListPage(int result, CShowInformation *shows) override;
    void notifyParsedCplListPage(int result, CCplInformation *cpls) override;
    void notifyParsedKdmListPage(int result, CKdmInformation *kdms) override;
    void notifyClearIngestJobHistory(int result) override;
    // IKdmListObserverInterface
    void notifyKdmList(int result, CKdmInformation *kdms) override;
    void notifyKdm(int result) override;
    void notifyKdmDelete(int result, QStringList ids) override;
    void notifyKdmDeleteByCplId(int result, QString cplId) override;
    void notifyKdmGetDelError(int result, QMap<QString, QVector<unsigned int>> errors) override;
    // IMainStatusObserverInterface
    void notifyMainStatus(int result, CMainStatus *status) override;
    void notifyProductInformation(int result, CProductInformation *information) override;
    void notifyGetErrorMessageMap(int result, CErrorMessageMap *map) override;
    // IMonitoringObserverInterface
    void notifyGetMonitoringInformation(int result, CMonitoringInformation &information) override;
    void notifyExportSystemLog(int result) override;
    void notifyGetErrorMessages(int result, CErrorMessageInformation *messages) override;
    void notifyExportHealthReport(int result, QString document) override;
    void notifyGetSystemLogExportStatus(int result, CSystemLogExportStatus *status) override;
    // IPlayerObserverInterface
    void notifyPlay(int result) override;
    void notifyPause(int result) override;
    void notifyResume(int result) override;
    void notifyStop(int result) override;
    void notifyClear(int result) override;
    void notifySelect(int result) override;
    void notifyPlayerStatus(int result, CPlayerStatus *status) override;
    void notifyRecovery(int result) override;
    void notifyChangePosition(int result) override;
    void notifyChangeMode(int result) override;
    // Takes a reference, so a caller has to supply an object even when the result reports a
    // failure; the recorder logs it in either case.
    void notifyPlayerRecoveryInformation(int result, CPlayerRecoveryInformation &information) override;
    // IProjectorObserverInterface
    void notifySetDowser(int result, bool closed) override;
    void notifyTurnLamp(int result, bool on) override;
    void notifyGetProjectorTestPatterns(int result, QStringList patterns) override;
    void notifyActivateProjectorTestPattern(int result) override;
    void notifyProjectorStatus(int result, CProjectorStatus &status) override;
    void notifySetProjectorInSleepMode(int result) override;
    void notifyGetProjectorLensInformation(int result, CProjectorLensInformation *information) override;
    void notifyControlProjectorLens(int result) override;
    void notifyGetProjectorLightOutputMode(int result, CProjectorLightOutputMode *mode) override;
    void notifySetProjectorLightOutputMode(int result) override;
    // IRaidObserverInterface
    void notifyGetRAIDStatus(int result, CRAIDStatus *status) override;
    void notifyConfigureRAID(int result) override;
    void notifyIdentifyHDDFromRAID(int result) override;
    void notifyReboot(int result) override;
    void notifyStartFileSystemCheck(int result) override;
    void notifyFileSystemCheckStatus(int result, CFileSystemCheckStatus *status) override;
    void notifyFileSystemCheckOptions(int result, QStringList options) override;
    // ISchedulerObserverInterface
    void notifyGetSchedule(int result, CScheduledShowsInformation *schedule, ScheduleDays days) override;
    void notifyUpdateSchedule(int result, ScheduleSeconds from) override;
    // Also reports whether something was sent and a server copy, so its entries are longer than
    // those of notifyUpdateSchedule, which hold just the result and from.
    void notifyUpdateScheduleIfUnchanged(
        int result, ScheduleSeconds from, bool sent, CScheduledShowsInformation *serverCopy) override;
    // ISettingsObserverInterface
    void notifyUpdateSettings(int result) override;
    void notifyGetSettings(int result, QString document) override;
    void notifySettingsDefinition(int result, QString definition) override;
    void notifyCertificate(int result, QString certificate) override;
    void notifyCertificateInfo(int result, CCertificateInformation *certificates) override;
    void notifyAdjustSecureTime(int result) override;
    void notifyGetSecureTime(int result, quint64 time, int lowBound, int highBound) override;
    void notifyRestoreSettings(int result) override;
    void notifyGetVersionDetails(int result, QString details) override;
    void notifyIsDownloadCertificateEnabled(int result, bool enabled) override;
    // IShowObserverInterface
    void notifyShowList(int result, CShowInformation *shows) override;
    void notifyShow(int result, const CShowDetailedInformation *show) override;
    void notifyShowDelete(int result, QString id) override;
    void notifyAddShow(int result) override;
    void notifyExportShow(int result, QString showPlaylist) override;
    void notifySelectedShow(int result, const CShowDetailedInformation *show) override;
    void notifyShowGetDelError(int result, QMap<QString, QVector<unsigned int>> errors) override;

private:
    // One body serves callbacks with one to four arguments. The type of each argument selects its
    // recordedValue() at compile time, so a callback with a new parameter type does not compile
    // until a matching recordedValue() exists. Arguments arrive by const reference, so this step
    // itself copies no strings, lists or maps.
    template <typename... Args> void record(const char *operation, const Args &...args)
    {
        // Converted once and used for both the entry and the hook, so the two agree on the
        // spelling. The callers pass ASCII literals, which fromLatin1() maps character by
        // character.
        const QString name = QString::fromLatin1(operation);
        // The pack is expanded inside braces, so the conversions run from left to right and the
        // values keep the argument order. For an observer named "first", notifyTurnLamp(0, true)
        // appends "first", "notifyTurnLamp" and a list with the values for 0 and true.
        m_log.append({m_name, name, {recordedValue(args)...}});
        // Calling an empty std::function throws std::bad_function_call, hence the test. The hook
        // has to come after the append so that it finds the entry of its own callback in the log.
        // The callback does not return before the hook does, so a hook that waits also holds up
        // the mediator that is notifying.
        if (m_hook) {
            m_hook(name);
        }
    }

    // Not changed after construction, so entries of one recorder carry the same name throughout.
    QString m_name;
    // Not owned, and as a reference it cannot be pointed at another log later; it must stay valid
    // for as long as callbacks can arrive.
    CObservationLog &m_log;
    // Written by setHook() and read in record() on the notifying thread, with no lock between the
    // two. Anything the hook captures by reference has to live until the observer is removed or
    // the hook is replaced.
    std::function<void(const QString &)> m_hook;
};

} // namespace PendrelTest
