#pragma once

#include <QString>

// Results of connecting and of the connection state and endpoint requests.
// Called on the command engine's worker thread while the mediator fans a
// result out: copy what you keep at once (records are valid only during the
// call), hand it to the GUI thread through a queued signal and touch no
// widget here. Unregister before teardown (see TObserverRegistration).
class IConnectionObserverInterface
{
public:
    virtual ~IConnectionObserverInterface() = default;
    virtual void notifyConnectionStatus(int result) = 0;
    virtual void notifyHostInformation(QString host, int port) = 0;
    virtual void notifyConnectToHost(int result, QString host, int port) = 0;
};
