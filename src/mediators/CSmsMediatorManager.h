/*
 * Gives the rest of the program one place to obtain the mediators, while the concrete classes stay
 * hidden behind forward declarations. A caller takes an interface from a getter, registers its
 * observer there and then sends requests through it; results come back to the observer, not
 * through the manager. Calling a mediator also needs that interface's own header, since this one
 * only names the type.
 */
#pragma once

#include <memory>

// Declarations suffice for pointers and unique_ptr members. The compiler cannot see here that a
// concrete mediator derives from its interface, which is why the getters' bodies are in the source
// file.
class ICommandHandlerInterface;
class CAlternativeClipMediatorImpl;
class CAuthenticationMediatorImpl;
class CAutomationMediatorImpl;
class CConnectionMediatorImpl;
class CCplMediatorImpl;
class CIngestJobMediatorImpl;
class CKdmListMediatorImpl;
class CMainStatusMediatorImpl;
class CMonitoringMediatorImpl;
class CPlayerMediatorImpl;
class CProjectorMediatorImpl;
class CRaidMediatorImpl;
class CSchedulerMediatorImpl;
class CSettingsMediatorImpl;
class CShowMediatorImpl;
class IAlternativeClipMediatorInterface;
class IAuthenticationMediatorInterface;
class IAutomationMediatorInterface;
class IConnectionMediatorInterface;
class ICplMediatorInterface;
class IIngestJobMediatorInterface;
class IKdmListMediatorInterface;
class IMainStatusMediatorInterface;
class IMonitoringMediatorInterface;
class IPlayerMediatorInterface;
class IProjectorMediatorInterface;
class IRaidMediatorInterface;
class ISchedulerMediatorInterface;
class ISettingsMediatorInterface;
class IShowMediatorInterface;

// Creates and owns one mediator per domain, all forwarding to the same
// request interface of the command engine (the command manager's, which
// outlives every engine), and hands them out. The application object builds
// a new manager at every start; its destruction deletes every mediator
// without telling their observers, which must be gone by then.
class CSmsMediatorManager
{
public:
    // The handler is borrowed, not owned.
    explicit CSmsMediatorManager(ICommandHandlerInterface *commandHandler);
    // Must stay declared: an implicit destructor would be generated inline in including files,
    // where the mediator classes are incomplete, and would fail to compile.
    ~CSmsMediatorManager();

    // Declaring these also suppresses the implicit moves, so a manager stays in place with its
    // mediators.
    CSmsMediatorManager(const CSmsMediatorManager &) = delete;
    CSmsMediatorManager &operator=(const CSmsMediatorManager &) = delete;

    ICommandHandlerInterface *getCommandHandler() const { return m_commandHandler; }

    // The pointers from this and the following getters dangle once the manager is destroyed, so
    // fetch them again from a new manager.
    IAuthenticationMediatorInterface *getAuthenticationMediator() const;
    ICplMediatorInterface *getCplMediator() const;
    IShowMediatorInterface *getShowMediator() const;
    IPlayerMediatorInterface *getPlayerMediator() const;
    IConnectionMediatorInterface *getConnectionMediator() const;
    IIngestJobMediatorInterface *getIngestJobMediator() const;
    IKdmListMediatorInterface *getKdmMediator() const;
    IMainStatusMediatorInterface *getMainStatusMediator() const;
    IAutomationMediatorInterface *getAutomationMediator() const;
    ISchedulerMediatorInterface *getSchedulerMediator() const;
    IMonitoringMediatorInterface *getMonitoringMediator() const;
    IProjectorMediatorInterface *getProjectorMediator() const;
    ISettingsMediatorInterface *getSettingsMediator() const;
    IRaidMediatorInterface *getRaidMediator() const;
    IAlternativeClipMediatorInterface *getAlternativeClipMediator() const;

private:
    // The pointer itself is const: the mediators hold their own copies, and changing only this one
    // would leave them on another handler.
    ICommandHandlerInterface *const m_commandHandler;
    // In the order of creation (deleted in the reverse order).
    std::unique_ptr<CAuthenticationMediatorImpl> m_authenticationMediator;
    std::unique_ptr<CAutomationMediatorImpl> m_automationMediator;
    std::unique_ptr<CShowMediatorImpl> m_showMediator;
    std::unique_ptr<CCplMediatorImpl> m_cplMediator;
    std::unique_ptr<CPlayerMediatorImpl> m_playerMediator;
    // Held by concrete type, so deletion does not go through the interface, whose destructor is
    // protected.
    std::unique_ptr<CConnectionMediatorImpl> m_connectionMediator;
    std::unique_ptr<CIngestJobMediatorImpl> m_ingestJobMediator;
    std::unique_ptr<CKdmListMediatorImpl> m_kdmMediator;
    std::unique_ptr<CMainStatusMediatorImpl> m_mainStatusMediator;
    std::unique_ptr<CSchedulerMediatorImpl> m_schedulerMediator;
    std::unique_ptr<CMonitoringMediatorImpl> m_monitoringMediator;
    std::unique_ptr<CProjectorMediatorImpl> m_projectorMediator;
    std::unique_ptr<CSettingsMediatorImpl> m_settingsMediator;
    std::unique_ptr<CRaidMediatorImpl> m_raidMediator;
    // Members are initialised in declaration order, whatever the constructor's list says, so add a
    // new mediator at the same place in both.
    std::unique_ptr<CAlternativeClipMediatorImpl> m_alternativeClipMediator;
};
