#pragma once

#include "IConnectionMediatorInterface.h"
#include "IConnectionNotifierInterface.h"
#include "IConnectionObserverInterface.h"
#include "TMediator.h"

// The mediator of the connection to a server (always by host and port): forwards the pages' requests to the
// command engine with itself as notifier and fans each result out to its observers. Deleted through its own
// class: its interfaces have no virtual destructor.
class CConnectionMediatorImpl final
    : public TMediator<IConnectionMediatorInterface, IConnectionObserverInterface>,
      public IConnectionNotifierInterface
{
public:
    using TMediator::TMediator;

    void connectToHost(QString host, int port) override;
    void getConnectionStatus() override;
    void getHostInformation() override;

    void notifyConnectionStatus(int result) override;
    void notifyConnectToHost(int result, QString host, int port) override;
    void notifyHostInformation(QString host, int port) override;
};
