#pragma once

#include <QString>

// Results of connecting to a server and of asking for the connection state
// and the endpoint. Nothing is deleted through this interface.
// Called on the command engine's worker thread; a record handed over by
// pointer or reference is valid only during the call.
class IConnectionNotifierInterface
{
public:
    virtual void notifyConnectionStatus(int result) = 0;
    virtual void notifyConnectToHost(int result, QString host, int port) = 0;
    virtual void notifyHostInformation(QString host, int port) = 0;

protected:
    ~IConnectionNotifierInterface() = default;
};
