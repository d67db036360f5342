/*
 * Ties mediator interfaces to the engine notifiers they use, so that generic test code can drive
 * different mediators the same way. A caller applies the getter in a domain to a
 * CSmsMediatorManager, passes the resulting mediator to the request, and takes the notifier from
 * the engine call that was recorded. The probe then fires through that notifier, and its operation
 * name says what an observer should see. The domains hold nothing but pointers and string
 * literals, while the record samples live in one object that is built on first use. The extern
 * declarations in the header give these const objects external linkage.
 */
#include "MediatorDomains.h"

namespace PendrelTest {

// Returns a reference because tests compare records by address. A caller that copied the result
// would pass records at other addresses than the ones used elsewhere, and the comparisons would
// fail.
MediatorSamples &samples()
{
    // Built on the first call and kept until the process ends, so pointers into it stay valid in
    // row lambdas that run long after the call that created them.
    static MediatorSamples instance;
    return instance;
}

// clang-format off
const MediatorDomain<IPlayerMediatorInterface, IPlayerNotifierInterface> playerDomain {
    &CSmsMediatorManager::getPlayerMediator, [](IPlayerMediatorInterface *m) { m->play(); },
    [](IPlayerNotifierInterface *n) { n->notifyPlay(5); }, "notifyPlay"};
// The operation name repeats the method called in the probe as plain text, which the compiler does
// not check: a change to notifyLogout here has to be made in both places.
const MediatorDomain<IAuthenticationMediatorInterface, IAuthenticationNotifierInterface> authenticationDomain {
    &CSmsMediatorManager::getAuthenticationMediator, [](IAuthenticationMediatorInterface *m) { m->logout(); },
    [](IAuthenticationNotifierInterface *n) { n->notifyLogout(5); }, "notifyLogout"};
const MediatorDomain<IConnectionMediatorInterface, IConnectionNotifierInterface> connectionDomain {
    &CSmsMediatorManager::getConnectionMediator, [](IConnectionMediatorInterface *m) { m->getConnectionStatus(); },
    [](IConnectionNotifierInterface *n) { n->notifyConnectionStatus(5); }, "notifyConnectionStatus"};
const MediatorDomain<ICplMediatorInterface, ICplNotifierInterface> cplDomain {
    &CSmsMediatorManager::getCplMediator, [](ICplMediatorInterface *m) { m->getCplList(); },
    [](ICplNotifierInterface *n) { n->notifyCpl(5); }, "notifyCpl"};
const MediatorDomain<IKdmListMediatorInterface, IKdmNotifierInterface> kdmDomain {
    &CSmsMediatorManager::getKdmMediator, [](IKdmListMediatorInterface *m) { m->getKdmList(); },
    [](IKdmNotifierInterface *n) { n->notifyKdm(5); }, "notifyKdm"};
const MediatorDomain<IShowMediatorInterface, IShowNotifierInterface> showDomain {
    &CSmsMediatorManager::getShowMediator, [](IShowMediatorInterface *m) { m->getShowList(); },
    [](IShowNotifierInterface *n) { n->notifyAddShow(5); }, "notifyAddShow"};
// The probe passes a null record, so code between the notifier and the observers must not
// dereference it.
const MediatorDomain<IMainStatusMediatorInterface, IMainStatusNotifierInterface> mainStatusDomain {
    &CSmsMediatorManager::getMainStatusMediator, [](IMainStatusMediatorInterface *m) { m->getMainStatus(); },
    [](IMainStatusNotifierInterface *n) { n->notifyMainStatus(5, nullptr); }, "notifyMainStatus"};
// This request takes arguments, unlike those of the other domains, which need none.
const MediatorDomain<ISchedulerMediatorInterface, ISchedulerNotifierInterface> schedulerDomain {
    &CSmsMediatorManager::getSchedulerMediator, [](ISchedulerMediatorInterface *m) { m->getSchedule(0, 1, 0); },
    [](ISchedulerNotifierInterface *n) { n->notifyUpdateSchedule(5, 0); }, "notifyUpdateSchedule"};
const MediatorDomain<IIngestJobMediatorInterface, IIngestJobNotifierInterface> ingestJobDomain {
    &CSmsMediatorManager::getIngestJobMediator, [](IIngestJobMediatorInterface *m) { m->getIngestJobList(); },
    [](IIngestJobNotifierInterface *n) { n->notifyAbortIngestJobs(5); }, "notifyAbortIngestJobs"};
const MediatorDomain<IAlternativeClipMediatorInterface, IAlternativeClipNotifierInterface> alternativeClipDomain {
    &CSmsMediatorManager::getAlternativeClipMediator, [](IAlternativeClipMediatorInterface *m) { m->getInputClipList(); },
    [](IAlternativeClipNotifierInterface *n) { n->notifyAddInputClip(5); }, "notifyAddInputClip"};
// Request and probe need not belong together. Asking for the RAID status yields the notifier, and
// notifyReboot can then be fired through that same object.
const MediatorDomain<IRaidMediatorInterface, IRAIDStatusNotifierInterface> raidDomain {
    &CSmsMediatorManager::getRaidMediator, [](IRaidMediatorInterface *m) { m->getRAIDStatus(); },
    [](IRAIDStatusNotifierInterface *n) { n->notifyReboot(5); }, "notifyReboot"};
const MediatorDomain<IAutomationMediatorInterface, IAutomationNotifierInterface> automationDomain {
    &CSmsMediatorManager::getAutomationMediator, [](IAutomationMediatorInterface *m) { m->getCueList(); },
    [](IAutomationNotifierInterface *n) { n->notifyActivateProjectorMacro(5); }, "notifyActivateProjectorMacro"};
const MediatorDomain<IMonitoringMediatorInterface, IMonitoringNotifierInterface> monitoringDomain {
    &CSmsMediatorManager::getMonitoringMediator, [](IMonitoringMediatorInterface *m) { m->exportSystemLog(); },
    [](IMonitoringNotifierInterface *n) { n->notifyExportSystemLog(5); }, "notifyExportSystemLog"};
const MediatorDomain<IProjectorMediatorInterface, IProjectorNotifierInterface> projectorDomain {
    &CSmsMediatorManager::getProjectorMediator, [](IProjectorMediatorInterface *m) { m->getProjectorStatus(); },
    [](IProjectorNotifierInterface *n) { n->notifyControlProjectorLens(5); }, "notifyControlProjectorLens"};
const MediatorDomain<ISettingsMediatorInterface, ISettingsNotifierInterface> settingsDomain {
    &CSmsMediatorManager::getSettingsMediator, [](ISettingsMediatorInterface *m) { m->getVersionDetails(); },
    [](ISettingsNotifierInterface *n) { n->notifyAdjustSecureTime(5); }, "notifyAdjustSecureTime"};
// clang-format on

} // namespace PendrelTest
