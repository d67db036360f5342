#pragma once

#include <QString>

class IConnectionObserverInterface;

// Connecting the console to a server, its connection state and endpoint.
// Nothing is deleted through this interface.
// Requests queue one command on the command engine and return at once; the
// result reaches the registered observers on the engine's worker thread.
class IConnectionMediatorInterface
{
public:
    virtual void addObserver(IConnectionObserverInterface *observer) = 0;
    virtual void removeObserver(IConnectionObserverInterface *observer) = 0;
    virtual void connectToHost(QString host, int port) = 0;
    virtual void getConnectionStatus() = 0;
    virtual void getHostInformation() = 0;

protected:
    ~IConnectionMediatorInterface() = default;
};
