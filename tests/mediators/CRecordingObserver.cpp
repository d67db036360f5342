/*
 * Connects one recorder to the fifteen mediators of a manager and turns each callback it then
 * receives into a call to record(). Registration and removal walk the same list of getters in
 * forEachMediator(), so the two cannot drift apart. The callbacks are one-line forwards without
 * checks or filtering: each passes its own name as a literal, then its arguments in declaration
 * order, so failed results are logged just like successful ones. Payloads taken by non-const
 * reference are handed on by address, which gives them the same form as the pointer payloads.
 */
#include "CRecordingObserver.h"

#include "CSmsMediatorManager.h"
#include "IAlternativeClipMediatorInterface.h"
#include "IAuthenticationMediatorInterface.h"
#include "IAutomationMediatorInterface.h"
#include "IConnectionMediatorInterface.h"
#include "ICplMediatorInterface.h"
#include "IIngestJobMediatorInterface.h"
#include "IKdmListMediatorInterface.h"
#include "IMainStatusMediatorInterface.h"
#include "IMonitoringMediatorInterface.h"
#include "IPlayerMediatorInterface.h"
#include "IProjectorMediatorInterface.h"
#include "IRaidMediatorInterface.h"
#include "ISchedulerMediatorInterface.h"
#include "ISettingsMediatorInterface.h"
#include "IShowMediatorInterface.h"

namespace PendrelTest {

// Only stores the name and binds the log. No mediator knows the observer until addTo() is called,
// and the hook starts empty, so callbacks are merely logged. The log is held by reference and has
// to outlive this object. When several observers share one log, the name is what tells their
// entries apart, so it should differ between them.
CRecordingObserver::CRecordingObserver(const QString &name, CObservationLog &log)
    : m_name(name)
    , m_log(log)
{ }

// Does not take the observer out of the mediators: that needs a manager, and the observer keeps
// none. Callers therefore pair addTo() with removeFrom() on the same manager before letting the
// observer go.
CRecordingObserver::~CRecordingObserver() = default;

namespace {
// Calls visit once with the result of each mediator getter. The pointers differ in type, so visit
// has to be a generic callable whose body is compiled for each mediator type. A mediator added to
// the manager has to be added here as well; leaving it out still compiles, but its callbacks would
// be absent from the log.
template <typename Visit> void forEachMediator(CSmsMediatorManager &manager, Visit visit)
{
    // The calls run in this fixed order for adding and for removing, and the whole walk is not
    // atomic. After the third call of addTo(), for example, the observer is registered with the
    // alternative clip, authentication and automation mediators but not yet with the connection
    // mediator.
    visit(manager.getAlternativeClipMediator());
    visit(manager.getAuthenticationMediator());
    visit(manager.getAutomationMediator());
    visit(manager.getConnectionMediator());
    visit(manager.getCplMediator());
    visit(manager.getIngestJobMediator());
    visit(manager.getKdmMediator());
    visit(manager.getMainStatusMediator());
    visit(manager.getMonitoringMediator());
    visit(manager.getPlayerMediator());
    visit(manager.getProjectorMediator());
    visit(manager.getRaidMediator());
    visit(manager.getSchedulerMediator());
    visit(manager.getSettingsMediator());
    visit(manager.getShowMediator());
}
} // namespace

// A hook that should see every callback has to be set before this call, because callbacks may
// arrive as soon as the first mediator has accepted the observer.
void CRecordingObserver::addTo(CSmsMediatorManager &manager)
{
    // The pointer is converted implicitly to the observer interface that the mediator's
    // addObserver() takes. The interfaces are separate base subobjects, so the address handed over
    // can differ from mediator to mediator although it is one recorder. Each getter has to return
    // a plain pointer, and it is dereferenced without a test, so the manager must have its
    // mediators in place.
    forEachMediator(manager, [this](auto *mediator) { mediator->addObserver(this); });
}

// Pass the manager that was given to addTo(); the observer remembers none and cannot check.
// Entries already logged stay in the log, and name and hook are kept, so the same observer can be
// added again later.
void CRecordingObserver::removeFrom(CSmsMediatorManager &manager)
{
    forEachMediator(manager, [this](auto *mediator) { mediator->removeObserver(this); });
}

// clang-format off
void CRecordingObserver::notifyInputClipList(int result, CInputClipInformation *clips) { record("notifyInputClipList", result, clips); }
// The values follow the parameter order: result 0 and title "A" are recorded as the value for 0,
// then the value for "A". The compiler does not tie the literal to the method, so renaming a
// callback means changing its string too, or the log and the hook would go on reporting the old
// name.
void CRecordingObserver::notifyDeleteInputClip(int result, QString title) { record("notifyDeleteInputClip", result, title); }
void CRecordingObserver::notifyAddInputClip(int result) { record("notifyAddInputClip", result); }
void CRecordingObserver::notifyStartLiveIpStreamingDetection(int result) { record("notifyStartLiveIpStreamingDetection", result); }
// Pointer payloads are passed on as they come, without a null check at this level; recordedValue()
// for the pointer type decides what the entry holds. That conversion takes place while the
// callback is still running.
void CRecordingObserver::notifyGetLiveIpStreamingDetectionStatus(int result, CLiveIpStreamingDetectionStatus *status) { record("notifyGetLiveIpStreamingDetectionStatus", result, status); }
void CRecordingObserver::notifyLogin(int result) { record("notifyLogin", result); }
void CRecordingObserver::notifyLogout(int result) { record("notifyLogout", result); }
void CRecordingObserver::notifyUserList(int result, CUserInformation *users) { record("notifyUserList", result, users); }
void CRecordingObserver::notifyTriggerAutomation(int result, QString cueId) { record("notifyTriggerAutomation", result, cueId); }
void CRecordingObserver::notifyCueList(int result, CCueInformation *cues) { record("notifyCueList", result, cues); }
// Taking the address makes the payload reach recordedValue() as a pointer, as in notifyCueList().
// Passing macros itself would ask for a recordedValue() that accepts the object instead.
void CRecordingObserver::notifyProjectorMacros(int result, CProjectorMacroInformation &macros) { record("notifyProjectorMacros", result, &macros); }
void CRecordingObserver::notifyAllProjectorMacros(int result, CProjectorMacroInformation &macros) { record("notifyAllProjectorMacros", result, &macros); }
void CRecordingObserver::notifyActivateProjectorMacro(int result) { record("notifyActivateProjectorMacro", result); }
void CRecordingObserver::notifyConnectionStatus(int result) { record("notifyConnectionStatus", result); }
// The one callback without a result: the host is the first value of its entry and the port the
// second. Code that reads the result from the front of an entry has to treat this operation apart.
// In an entry of notifyConnectToHost the host is at index 1 of three values, here it is at index 0
// of two.
void CRecordingObserver::notifyHostInformation(QString host, int port) { record("notifyHostInformation", host, port); }
void CRecordingObserver::notifyConnectToHost(int result, QString host, int port) { record("notifyConnectToHost", result, host, port); }
void CRecordingObserver::notifyCplList(int result, CCplInformation *cpls) { record("notifyCplList", result, cpls); }
void CRecordingObserver::notifyCpl(int result) { record("notifyCpl", result); }
void CRecordingObserver::notifyCplDelete(int result, QString id) { record("notifyCplDelete", result, id); }
void CRecordingObserver::notifyStartCplCheck(int result, QString id) { record("notifyStartCplCheck", result, id); }
void CRecordingObserver::notifyCancelCplCheck(int result, QString id) { record("notifyCancelCplCheck", result, id); }
void CRecordingObserver::notifySpecialClipList(int result, CSpecialClipInformation *clips) { record("notifySpecialClipList", result, clips); }
// notifyKdmGetDelError and notifyShowGetDelError carry the same map type, so the operation name is
// what tells their entries apart. The map counts as one argument and gives one recorded value,
// however many keys it has, even none.
void CRecordingObserver::notifyCplGetDelError(int result, QMap<QString, QVector<unsigned int>> errors) { record("notifyCplGetDelError", result, errors); }
void CRecordingObserver::notifyIngestJobList(int result, CIngestJobInformation *jobs) { record("notifyIngestJobList", result, jobs); }
void CRecordingObserver::notifyExternalStorageList(int result, CExternalStorageInformation *storages) { record("notifyExternalStorageList", result, storages); }
void CRecordingObserver::notifyParseExternalStorage(int result) { record("notifyParseExternalStorage", result); }
void CRecordingObserver::notifyExternalStorageParsingStatus(int result, CExternalStorageParsingInformation *information) { record("notifyExternalStorageParsingStatus", result, information); }
void CRecordingObserver::notifyParsingReport(int result, CParsingReport *report) { record("notifyParsingReport", result, report); }
void CRecordingObserver::notifyAddIngestJobs(int result) { record("notifyAddIngestJobs", result); }
void CRecordingObserver::notifyAddIngestJob(int result, QString jobId) { record("notifyAddIngestJob", result, jobId); }
void CRecordingObserver::notifyAbortIngestJobs(int result) { record("notifyAbortIngestJobs", result); }
void CRecordingObserver::notifySwitchToIngestJob(int result) { record("notifySwitchToIngestJob", result); }
void CRecordingObserver::notifyStopExternalStorageParsing(int result) { record("notifyStopExternalStorageParsing", result); }
void CRecordingObserver::notifyGetStorageStatus(int result, CStorageStatus *status) { record("notifyGetStorageStatus", result, status); }
// Has the same payload type as notifyShowList. The parsed CPL and KDM pages likewise share theirs
// with notifyCplList and notifyKdmList, so look at the operation name, not the kind of payload, to
// tell a parsed page from a plain list.
void CRecordingObserver::notifyParsedShowListPage(int result, CShowInformation *shows) { record("notifyParsedShowListPage", result, shows); }
void CRecordingObserver::notifyParsedCplListPage(int result, CCplInformation *cpls) { record("notifyParsedCplListPage", result, cpls); }
void CRecordingObserver::notifyParsedKdmListPage(int result, CKdmInformation *kdms) { record("notifyParsedKdmListPage", result, kdms); }
void CRecordingObserver::notifyClearIngestJobHistory(int result) { record("notifyClearIngestJobHistory", result); }
void CRecordingObserver::notifyKdmList(int result, CKdmInformation *kdms) { record("notifyKdmList", result, kdms); }
void CRecordingObserver::notifyKdm(int result) { record("notifyKdm", result); }
// The list is handed over whole and not expanded: a call with three ids gives an entry of two
// values, the result and the list, not four.
void CRecordingObserver::notifyKdmDelete(int result, QStringList ids) { record("notifyKdmDelete", result, ids); }
void CRecordingObserver::notifyKdmDeleteByCplId(int result, QString cplId) { record("notifyKdmDeleteByCplId", result, cplId); }
void CRecordingObserver::notifyKdmGetDelError(int result, QMap<QString, QVector<unsigned int>> errors) { record("notifyKdmGetDelError", result, errors); }
void CRecordingObserver::notifyMainStatus(int result, CMainStatus *status) { record("notifyMainStatus", result, status); }
void CRecordingObserver::notifyProductInformation(int result, CProductInformation *information) { record("notifyProductInformation", result, information); }
void CRecordingObserver::notifyGetErrorMessageMap(int result, CErrorMessageMap *map) { record("notifyGetErrorMessageMap", result, map); }
void CRecordingObserver::notifyGetMonitoringInformation(int result, CMonitoringInformation &information) { record("notifyGetMonitoringInformation", result, &information); }
void CRecordingObserver::notifyExportSystemLog(int result) { record("notifyExportSystemLog", result); }
void CRecordingObserver::notifyGetErrorMessages(int result, CErrorMessageInformation *messages) { record("notifyGetErrorMessages", result, messages); }
void CRecordingObserver::notifyExportHealthReport(int result, QString document) { record("notifyExportHealthReport", result, document); }
void CRecordingObserver::notifyGetSystemLogExportStatus(int result, CSystemLogExportStatus *status) { record("notifyGetSystemLogExportStatus", result, status); }
void CRecordingObserver::notifyPlay(int result) { record("notifyPlay", result); }
void CRecordingObserver::notifyPause(int result) { record("notifyPause", result); }
void CRecordingObserver::notifyResume(int result) { record("notifyResume", result); }
void CRecordingObserver::notifyStop(int result) { record("notifyStop", result); }
void CRecordingObserver::notifyClear(int result) { record("notifyClear", result); }
void CRecordingObserver::notifySelect(int result) { record("notifySelect", result); }
void CRecordingObserver::notifyPlayerStatus(int result, CPlayerStatus *status) { record("notifyPlayerStatus", result, status); }
void CRecordingObserver::notifyRecovery(int result) { record("notifyRecovery", result); }
void CRecordingObserver::notifyChangePosition(int result) { record("notifyChangePosition", result); }
void CRecordingObserver::notifyChangeMode(int result) { record("notifyChangeMode", result); }
void CRecordingObserver::notifyPlayerRecoveryInformation(int result, CPlayerRecoveryInformation &information) { record("notifyPlayerRecoveryInformation", result, &information); }
// The flag keeps its type on the way, because record() deduces it as bool, so recordedValue() is
// not handed an int here.
void CRecordingObserver::notifySetDowser(int result, bool closed) { record("notifySetDowser", result, closed); }
void CRecordingObserver::notifyTurnLamp(int result, bool on) { record("notifyTurnLamp", result, on); }
void CRecordingObserver::notifyGetProjectorTestPatterns(int result, QStringList patterns) { record("notifyGetProjectorTestPatterns", result, patterns); }
void CRecordingObserver::notifyActivateProjectorTestPattern(int result) { record("notifyActivateProjectorTestPattern", result); }
void CRecordingObserver::notifyProjectorStatus(int result, CProjectorStatus &status) { record("notifyProjectorStatus", result, &status); }
void CRecordingObserver::notifySetProjectorInSleepMode(int result) { record("notifySetProjectorInSleepMode", result); }
void CRecordingObserver::notifyGetProjectorLensInformation(int result, CProjectorLensInformation *information) { record("notifyGetProjectorLensInformation", result, information); }
void CRecordingObserver::notifyControlProjectorLens(int result) { record("notifyControlProjectorLens", result); }
void CRecordingObserver::notifyGetProjectorLightOutputMode(int result, CProjectorLightOutputMode *mode) { record("notifyGetProjectorLightOutputMode", result, mode); }
void CRecordingObserver::notifySetProjectorLightOutputMode(int result) { record("notifySetProjectorLightOutputMode", result); }
void CRecordingObserver::notifyGetRAIDStatus(int result, CRAIDStatus *status) { record("notifyGetRAIDStatus", result, status); }
void CRecordingObserver::notifyConfigureRAID(int result) { record("notifyConfigureRAID", result); }
void CRecordingObserver::notifyIdentifyHDDFromRAID(int result) { record("notifyIdentifyHDDFromRAID", result); }
void CRecordingObserver::notifyReboot(int result) { record("notifyReboot", result); }
void CRecordingObserver::notifyStartFileSystemCheck(int result) { record("notifyStartFileSystemCheck", result); }
void CRecordingObserver::notifyFileSystemCheckStatus(int result, CFileSystemCheckStatus *status) { record("notifyFileSystemCheckStatus", result, status); }
void CRecordingObserver::notifyFileSystemCheckOptions(int result, QStringList options) { record("notifyFileSystemCheckOptions", result, options); }
void CRecordingObserver::notifyGetSchedule(int result, CScheduledShowsInformation *schedule, ScheduleDays days) { record("notifyGetSchedule", result, schedule, days); }
// The combination of arguments is not interpreted: serverCopy is recorded whatever sent says, so
// an entry of this operation has four values, with sent at index 2 and serverCopy at index 3.
void CRecordingObserver::notifyUpdateScheduleIfUnchanged(int result, ScheduleSeconds from, bool sent, CScheduledShowsInformation *serverCopy) { record("notifyUpdateScheduleIfUnchanged", result, from, sent, serverCopy); }
void CRecordingObserver::notifyUpdateSchedule(int result, ScheduleSeconds from) { record("notifyUpdateSchedule", result, from); }
void CRecordingObserver::notifyUpdateSettings(int result) { record("notifyUpdateSettings", result); }
void CRecordingObserver::notifyGetSettings(int result, QString document) { record("notifyGetSettings", result, document); }
void CRecordingObserver::notifySettingsDefinition(int result, QString definition) { record("notifySettingsDefinition", result, definition); }
void CRecordingObserver::notifyCertificate(int result, QString certificate) { record("notifyCertificate", result, certificate); }
void CRecordingObserver::notifyCertificateInfo(int result, CCertificateInformation *certificates) { record("notifyCertificateInfo", result, certificates); }
void CRecordingObserver::notifyAdjustSecureTime(int result) { record("notifyAdjustSecureTime", result); }
// The time stays a quint64 up to recordedValue() while the bounds are plain ints, so nothing is
// narrowed on the way. Result, time, low bound and high bound end up at indexes 0 to 3.
void CRecordingObserver::notifyGetSecureTime(int result, quint64 time, int lowBound, int highBound) { record("notifyGetSecureTime", result, time, lowBound, highBound); }
void CRecordingObserver::notifyRestoreSettings(int result) { record("notifyRestoreSettings", result); }
void CRecordingObserver::notifyGetVersionDetails(int result, QString details) { record("notifyGetVersionDetails", result, details); }
void CRecordingObserver::notifyIsDownloadCertificateEnabled(int result, bool enabled) { record("notifyIsDownloadCertificateEnabled", result, enabled); }
void CRecordingObserver::notifyShowList(int result, CShowInformation *shows) { record("notifyShowList", result, shows); }
// The payload points to const, so recordedValue() has to accept a pointer to a const
// CShowDetailedInformation. notifySelectedShow depends on the same.
void CRecordingObserver::notifyShow(int result, const CShowDetailedInformation *show) { record("notifyShow", result, show); }
void CRecordingObserver::notifyShowDelete(int result, QString id) { record("notifyShowDelete", result, id); }
void CRecordingObserver::notifyAddShow(int result) { record("notifyAddShow", result); }
void CRecordingObserver::notifyExportShow(int result, QString showPlaylist) { record("notifyExportShow", result, showPlaylist); }
void CRecordingObserver::notifySelectedShow(int result, const CShowDetailedInformation *show) { record("notifySelectedShow", result, show); }
void CRecordingObserver::notifyShowGetDelError(int result, QMap<QString, QVector<unsigned int>> errors) { record("notifyShowGetDelError", result, errors); }
// clang-format on

} // namespace PendrelTest
