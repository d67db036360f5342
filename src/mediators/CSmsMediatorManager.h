#pragma once

class ICommandHandlerInterface;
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
    explicit CSmsMediatorManager(ICommandHandlerInterface *commandHandler);
    ~CSmsMediatorManager();

    CSmsMediatorManager(const CSmsMediatorManager &) = delete;
    CSmsMediatorManager &operator=(const CSmsMediatorManager &) = delete;

    ICommandHandlerInterface *getCommandHandler() const { return m_commandHandler; }

    IAuthenticationMediatorInterface *getAuthenticationMediator() const { return m_authenticationMediator; }
    ICplMediatorInterface *getCplMediator() const { return m_cplMediator; }
    IShowMediatorInterface *getShowMediator() const { return m_showMediator; }
    IPlayerMediatorInterface *getPlayerMediator() const { return m_playerMediator; }
    IConnectionMediatorInterface *getConnectionMediator() const { return m_connectionMediator; }
    IIngestJobMediatorInterface *getIngestJobMediator() const { return m_ingestJobMediator; }
    IKdmListMediatorInterface *getKdmMediator() const { return m_kdmMediator; }
    IMainStatusMediatorInterface *getMainStatusMediator() const { return m_mainStatusMediator; }
    IAutomationMediatorInterface *getAutomationMediator() const { return m_automationMediator; }
    ISchedulerMediatorInterface *getSchedulerMediator() const { return m_schedulerMediator; }
    IMonitoringMediatorInterface *getMonitoringMediator() const { return m_monitoringMediator; }
    IProjectorMediatorInterface *getProjectorMediator() const { return m_projectorMediator; }
    ISettingsMediatorInterface *getSettingsMediator() const { return m_settingsMediator; }
    IRaidMediatorInterface *getRaidMediator() const { return m_raidMediator; }
    IAlternativeClipMediatorInterface *getAlternativeClipMediator() const
    {
        return m_alternativeClipMediator;
    }

private:
    ICommandHandlerInterface *const m_commandHandler;
    // In the order of creation and deletion.
    IAuthenticationMediatorInterface *m_authenticationMediator;
    IAutomationMediatorInterface *m_automationMediator;
    IShowMediatorInterface *m_showMediator;
    ICplMediatorInterface *m_cplMediator;
    IPlayerMediatorInterface *m_playerMediator;
    IConnectionMediatorInterface *m_connectionMediator;
    IIngestJobMediatorInterface *m_ingestJobMediator;
    IKdmListMediatorInterface *m_kdmMediator;
    IMainStatusMediatorInterface *m_mainStatusMediator;
    ISchedulerMediatorInterface *m_schedulerMediator;
    IMonitoringMediatorInterface *m_monitoringMediator;
    IProjectorMediatorInterface *m_projectorMediator;
    ISettingsMediatorInterface *m_settingsMediator;
    IRaidMediatorInterface *m_raidMediator;
    IAlternativeClipMediatorInterface *m_alternativeClipMediator;
};
