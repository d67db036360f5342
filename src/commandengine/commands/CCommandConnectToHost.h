#pragma once

#include "IConnectionNotifierInterface.h"
#include "TCommand.h"

// Connects the server interface to another server, by URL or by host and
// port. Reports the connection status (0 connected, 1 not) and, in the host
// form, then also the host and port it tried. A successful connection drops
// the operator's login.
class CCommandConnectToHost : public TNotifierCommand<IConnectionNotifierInterface>
{
public:
    CCommandConnectToHost(
        IConnectionNotifierInterface *notifier, Server *smsComHandle, const QString &host, int port);
    CCommandConnectToHost(IConnectionNotifierInterface *notifier, Server *smsComHandle, const QString &url);

    int execute() override;

private:
    const QString m_host;
    const int m_port;
    const QString m_url;
};
