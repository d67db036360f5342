/*
 * Builds fifteen mediators around one command handler and hands each out as its abstract
 * interface. The constructor creates them all at once, so a getter does no lazy creation and
 * merely reads a pointer that stays the same for the manager's lifetime. The concrete mediator
 * headers are included here because creating a mediator, converting its pointer to the interface
 * and deleting it all need the complete class.
 */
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

// Each mediator receives the same pointer, so requests from different domains meet in one handler.
// If creating one throws, the members already built are deleted in reverse order and no manager
// exists; a finished manager therefore has no null mediator.
CSmsMediatorManager::CSmsMediatorManager(ICommandHandlerInterface *commandHandler)
    : m_commandHandler(commandHandler)
    , m_authenticationMediator(std::make_unique<CAuthenticationMediatorImpl>(commandHandler))
    , m_automationMediator(std::make_unique<CAutomationMediatorImpl>(commandHandler))
    , m_showMediator(std::make_unique<CShowMediatorImpl>(commandHandler))
    , m_cplMediator(std::make_unique<CCplMediatorImpl>(commandHandler))
    , m_playerMediator(std::make_unique<CPlayerMediatorImpl>(commandHandler))
    , m_connectionMediator(std::make_unique<CConnectionMediatorImpl>(commandHandler))
    , m_ingestJobMediator(std::make_unique<CIngestJobMediatorImpl>(commandHandler))
    , m_kdmMediator(std::make_unique<CKdmListMediatorImpl>(commandHandler))
    , m_mainStatusMediator(std::make_unique<CMainStatusMediatorImpl>(commandHandler))
    , m_schedulerMediator(std::make_unique<CSchedulerMediatorImpl>(commandHandler))
    , m_monitoringMediator(std::make_unique<CMonitoringMediatorImpl>(commandHandler))
    , m_projectorMediator(std::make_unique<CProjectorMediatorImpl>(commandHandler))
    , m_settingsMediator(std::make_unique<CSettingsMediatorImpl>(commandHandler))
    , m_raidMediator(std::make_unique<CRaidMediatorImpl>(commandHandler))
    , m_alternativeClipMediator(std::make_unique<CAlternativeClipMediatorImpl>(commandHandler))
{ }

// Defaulted here rather than in the header, because the unique_ptr members can delete their
// mediators only where the concrete classes are complete.
CSmsMediatorManager::~CSmsMediatorManager() = default;

IAuthenticationMediatorInterface *CSmsMediatorManager::getAuthenticationMediator() const
{
    // get() lends the pointer and leaves ownership with the manager; a caller that deleted it
    // would cause a second deletion when the manager goes.
    return m_authenticationMediator.get();
}

ICplMediatorInterface *CSmsMediatorManager::getCplMediator() const
{
    return m_cplMediator.get();
}

IShowMediatorInterface *CSmsMediatorManager::getShowMediator() const
{
    // The conversion exposes requests and observer registration only. The notifier side that
    // CShowMediatorImpl also implements stays out of the caller's view.
    return m_showMediator.get();
}

IPlayerMediatorInterface *CSmsMediatorManager::getPlayerMediator() const
{
    return m_playerMediator.get();
}

IConnectionMediatorInterface *CSmsMediatorManager::getConnectionMediator() const
{
    // This interface has a protected, non-virtual destructor, so a caller's attempt to delete the
    // returned pointer does not compile.
    return m_connectionMediator.get();
}

IIngestJobMediatorInterface *CSmsMediatorManager::getIngestJobMediator() const
{
    return m_ingestJobMediator.get();
}

IKdmListMediatorInterface *CSmsMediatorManager::getKdmMediator() const
{
    return m_kdmMediator.get();
}

IMainStatusMediatorInterface *CSmsMediatorManager::getMainStatusMediator() const
{
    return m_mainStatusMediator.get();
}

IAutomationMediatorInterface *CSmsMediatorManager::getAutomationMediator() const
{
    return m_automationMediator.get();
}

ISchedulerMediatorInterface *CSmsMediatorManager::getSchedulerMediator() const
{
    return m_schedulerMediator.get();
}

IMonitoringMediatorInterface *CSmsMediatorManager::getMonitoringMediator() const
{
    return m_monitoringMediator.get();
}

IProjectorMediatorInterface *CSmsMediatorManager::getProjectorMediator() const
{
    return m_projectorMediator.get();
}

ISettingsMediatorInterface *CSmsMediatorManager::getSettingsMediator() const
{
    return m_settingsMediator.get();
}

IRaidMediatorInterface *CSmsMediatorManager::getRaidMediator() const
{
    return m_raidMediator.get();
}

IAlternativeClipMediatorInterface *CSmsMediatorManager::getAlternativeClipMediator() const
{
    return m_alternativeClipMediator.get();
}
