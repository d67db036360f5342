#include "CSmsMediatorManager.h"

#include "CAlternativeClipMediatorImpl.h"
#include "CAuthenticationMediatorImpl.h"
#include "CAutomationMediatorImpl.h"
#include "CConnectionMediatorImpl.h"
#include "CCplMediatorImpl.h"
#include "CIngestJobMediatorImpl.h"
#include "CKdmListMediatorImpl.h"
#include "CMainStatusMediatorImpl.h"
#include "CMonitoringMediatorImpl.h"
#include "CPlayerMediatorImpl.h"
#include "CProjectorMediatorImpl.h"
#include "CRaidMediatorImpl.h"
#include "CSchedulerMediatorImpl.h"
#include "CSettingsMediatorImpl.h"
#include "CShowMediatorImpl.h"

CSmsMediatorManager::CSmsMediatorManager(ICommandHandlerInterface *commandHandler)
    : m_commandHandler(commandHandler)
    , m_authenticationMediator(new CAuthenticationMediatorImpl(commandHandler))
    , m_automationMediator(new CAutomationMediatorImpl(commandHandler))
    , m_showMediator(new CShowMediatorImpl(commandHandler))
    , m_cplMediator(new CCplMediatorImpl(commandHandler))
    , m_playerMediator(new CPlayerMediatorImpl(commandHandler))
    , m_connectionMediator(new CConnectionMediatorImpl(commandHandler))
    , m_ingestJobMediator(new CIngestJobMediatorImpl(commandHandler))
    , m_kdmMediator(new CKdmListMediatorImpl(commandHandler))
    , m_mainStatusMediator(new CMainStatusMediatorImpl(commandHandler))
    , m_schedulerMediator(new CSchedulerMediatorImpl(commandHandler))
    , m_monitoringMediator(new CMonitoringMediatorImpl(commandHandler))
    , m_projectorMediator(new CProjectorMediatorImpl(commandHandler))
    , m_settingsMediator(new CSettingsMediatorImpl(commandHandler))
    , m_raidMediator(new CRaidMediatorImpl(commandHandler))
    , m_alternativeClipMediator(new CAlternativeClipMediatorImpl(commandHandler))
{ }

CSmsMediatorManager::~CSmsMediatorManager()
{
    delete m_authenticationMediator;
    delete m_automationMediator;
    delete m_showMediator;
    delete m_cplMediator;
    delete m_playerMediator;
    // Its interfaces have no virtual destructor.
    delete static_cast<CConnectionMediatorImpl *>(m_connectionMediator);
    delete m_ingestJobMediator;
    delete m_kdmMediator;
    delete m_mainStatusMediator;
    delete m_schedulerMediator;
    delete m_monitoringMediator;
    delete m_projectorMediator;
    delete m_settingsMediator;
    delete m_raidMediator;
    delete m_alternativeClipMediator;
}
