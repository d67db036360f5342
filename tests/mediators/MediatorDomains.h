#pragma once

#include "CRecordingCommandHandler.h"
#include "CSmsMediatorManager.h"
#include "MediatorSamples.h"

#include "IAlternativeClipMediatorInterface.h"
#include "IAlternativeClipNotifierInterface.h"
#include "IAuthenticationMediatorInterface.h"
#include "IAuthenticationNotifierInterface.h"
#include "IAutomationMediatorInterface.h"
#include "IAutomationNotifierInterface.h"
#include "IConnectionMediatorInterface.h"
#include "IConnectionNotifierInterface.h"
#include "ICplMediatorInterface.h"
#include "ICplNotifierInterface.h"
#include "IIngestJobMediatorInterface.h"
#include "IIngestJobNotifierInterface.h"
#include "IKdmListMediatorInterface.h"
#include "IKdmNotifierInterface.h"
#include "IMainStatusMediatorInterface.h"
#include "IMainStatusNotifierInterface.h"
#include "IMonitoringMediatorInterface.h"
#include "IMonitoringNotifierInterface.h"
#include "IPlayerMediatorInterface.h"
#include "IPlayerNotifierInterface.h"
#include "IProjectorMediatorInterface.h"
#include "IProjectorNotifierInterface.h"
#include "IRAIDStatusNotifierInterface.h"
#include "IRaidMediatorInterface.h"
#include "ISchedulerMediatorInterface.h"
#include "ISchedulerNotifierInterface.h"
#include "ISettingsMediatorInterface.h"
#include "ISettingsNotifierInterface.h"
#include "IShowMediatorInterface.h"
#include "IShowNotifierInterface.h"

#include <functional>

namespace PendrelTest {

// One mediator as the table tests see it: where the manager hands it out, a
// request that makes it hand its notifier to the engine, and a notification
// through that notifier with the observer operation it must reach.
template <typename Mediator, typename Notifier> struct MediatorDomain
{
    Mediator *(CSmsMediatorManager::*mediator)() const;
    void (*anyRequest)(Mediator *);
    void (*probe)(Notifier *);
    const char *probeOperation;
};

extern const MediatorDomain<IPlayerMediatorInterface, IPlayerNotifierInterface> playerDomain;
extern const MediatorDomain<IAuthenticationMediatorInterface, IAuthenticationNotifierInterface>
    authenticationDomain;
extern const MediatorDomain<IConnectionMediatorInterface, IConnectionNotifierInterface> connectionDomain;
extern const MediatorDomain<ICplMediatorInterface, ICplNotifierInterface> cplDomain;
extern const MediatorDomain<IKdmListMediatorInterface, IKdmNotifierInterface> kdmDomain;
extern const MediatorDomain<IShowMediatorInterface, IShowNotifierInterface> showDomain;
extern const MediatorDomain<IMainStatusMediatorInterface, IMainStatusNotifierInterface> mainStatusDomain;
extern const MediatorDomain<ISchedulerMediatorInterface, ISchedulerNotifierInterface> schedulerDomain;
extern const MediatorDomain<IIngestJobMediatorInterface, IIngestJobNotifierInterface> ingestJobDomain;
extern const MediatorDomain<IAlternativeClipMediatorInterface, IAlternativeClipNotifierInterface>
    alternativeClipDomain;
extern const MediatorDomain<IRaidMediatorInterface, IRAIDStatusNotifierInterface> raidDomain;
extern const MediatorDomain<IAutomationMediatorInterface, IAutomationNotifierInterface> automationDomain;
extern const MediatorDomain<IMonitoringMediatorInterface, IMonitoringNotifierInterface> monitoringDomain;
extern const MediatorDomain<IProjectorMediatorInterface, IProjectorNotifierInterface> projectorDomain;
extern const MediatorDomain<ISettingsMediatorInterface, ISettingsNotifierInterface> settingsDomain;

// Type-erased steps of a table row.
using MediatorRequest = std::function<void(CSmsMediatorManager &)>;
using NotifierCall = std::function<void(void *notifier)>;

// The records the table rows pass by address, one set per test process.
MediatorSamples &samples();

// The notifier a mediator hands to the engine, found by making one request
// of it through a recording engine.
template <typename Mediator, typename Notifier>
Notifier *notifierOf(const MediatorDomain<Mediator, Notifier> &domain, CSmsMediatorManager &manager,
    CRecordingCommandHandler &handler)
{
    domain.anyRequest((manager.*domain.mediator)());
    return handler.calls().isEmpty() ? nullptr : static_cast<Notifier *>(handler.calls().last().notifier);
}

} // namespace PendrelTest

Q_DECLARE_METATYPE(PendrelTest::MediatorRequest)
Q_DECLARE_METATYPE(PendrelTest::NotifierCall)
