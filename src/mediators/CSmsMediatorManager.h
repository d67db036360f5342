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

// Hands out the mediator of each domain, all on one request interface of the
// command engine. The application object builds a new manager at every run.
//
// The mediators themselves are not built yet: every getter returns null, and
// the pages and the main window skip a request whose mediator is missing.
class CSmsMediatorManager
{
public:
    explicit CSmsMediatorManager(ICommandHandlerInterface *commandHandler);
    ~CSmsMediatorManager();

    CSmsMediatorManager(const CSmsMediatorManager &) = delete;
    CSmsMediatorManager &operator=(const CSmsMediatorManager &) = delete;

    ICommandHandlerInterface *getCommandHandler() const { return m_commandHandler; }

    IAuthenticationMediatorInterface *getAuthenticationMediator() const { return nullptr; }
    ICplMediatorInterface *getCplMediator() const { return nullptr; }
    IShowMediatorInterface *getShowMediator() const { return nullptr; }
    IPlayerMediatorInterface *getPlayerMediator() const { return nullptr; }
    IConnectionMediatorInterface *getConnectionMediator() const { return nullptr; }
    IIngestJobMediatorInterface *getIngestJobMediator() const { return nullptr; }
    IKdmListMediatorInterface *getKdmMediator() const { return nullptr; }
    IMainStatusMediatorInterface *getMainStatusMediator() const { return nullptr; }
    IAutomationMediatorInterface *getAutomationMediator() const { return nullptr; }
    ISchedulerMediatorInterface *getSchedulerMediator() const { return nullptr; }
    IMonitoringMediatorInterface *getMonitoringMediator() const { return nullptr; }
    IProjectorMediatorInterface *getProjectorMediator() const { return nullptr; }
    ISettingsMediatorInterface *getSettingsMediator() const { return nullptr; }
    IRaidMediatorInterface *getRaidMediator() const { return nullptr; }
    IAlternativeClipMediatorInterface *getAlternativeClipMediator() const { return nullptr; }

private:
    ICommandHandlerInterface *m_commandHandler;
};
