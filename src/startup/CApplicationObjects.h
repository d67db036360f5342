#pragma once

#include "IApplicationObjects.h"

#include <memory>

class CCommandManager;
class CRemoteAccessFactory;
class CSmsMediatorManager;

// The keeper of the long-lived objects of the upper layers: it owns the
// remote-access factory, the command manager and the mediator manager, and
// publishes them in the application object's members (CApplication), where
// the other layers find them. The start routine installs the process's one
// keeper (instance()) in the application object.
class CApplicationObjects : public IApplicationObjects
{
public:
    CApplicationObjects();
    ~CApplicationObjects() override;
    CApplicationObjects(const CApplicationObjects &) = delete;
    CApplicationObjects &operator=(const CApplicationObjects &) = delete;

    // The keeper of this process. It is never destroyed: the objects it
    // keeps live until the process ends, across restarts of the start
    // routine, unless destroyInstances is called.
    static CApplicationObjects &instance();

    // The factory is built with the deployment's settings read here: the
    // host-name switch from the settings file and the monitoring password
    // from the application directory.
    void init(const QString &host, int port) override;
    void cleanUp() override;
    void beginCleanUp() override;
    bool cleanUpReady() const override;
    void destroyInstances() override;

private:
    void publish();

    std::unique_ptr<CRemoteAccessFactory> m_accessManager;
    std::unique_ptr<CCommandManager> m_cmdManager;
    std::unique_ptr<CSmsMediatorManager> m_smsMediator;
};
