#include "CConnectionMediatorImpl.h"

// clang-format off
void CConnectionMediatorImpl::connectToHost(QString host, int port) { m_commandHandler->connectToHost(this, host, port); }
void CConnectionMediatorImpl::getConnectionStatus() { m_commandHandler->getConnectionStatus(this); }
void CConnectionMediatorImpl::getHostInformation() { m_commandHandler->getHostInformation(this); }

void CConnectionMediatorImpl::notifyConnectionStatus(int result) { m_observerList.notify(&IConnectionObserverInterface::notifyConnectionStatus, result); }
void CConnectionMediatorImpl::notifyConnectToHost(int result, QString host, int port) { m_observerList.notify(&IConnectionObserverInterface::notifyConnectToHost, result, host, port); }
void CConnectionMediatorImpl::notifyHostInformation(QString host, int port) { m_observerList.notify(&IConnectionObserverInterface::notifyHostInformation, host, port); }
// clang-format on
