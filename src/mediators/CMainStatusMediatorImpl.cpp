/*
 * Requests go to the command handler with this object as the receiver, and three of the four
 * answers go on to the observer list with their arguments unchanged.
 */
#include "CMainStatusMediatorImpl.h"

// clang-format off
void CMainStatusMediatorImpl::getMainStatus() { m_commandHandler->getMainStatus(this); }
// The conversion from this to the notifier interface compiles only within the class, since that
// base is private.
void CMainStatusMediatorImpl::getProductInformation() { m_commandHandler->getProductInfo(this); }
void CMainStatusMediatorImpl::getErrorMessageMap() { m_commandHandler->getErrorMessageMap(this); }

void CMainStatusMediatorImpl::notifyMainStatus(int result, CMainStatus *status) { m_observerList.notify(&IMainStatusObserverInterface::notifyMainStatus, result, status); }
void CMainStatusMediatorImpl::notifyProductInformation(int result, CProductInformation *information) { m_observerList.notify(&IMainStatusObserverInterface::notifyProductInformation, result, information); }
void CMainStatusMediatorImpl::notifyGetErrorMessageMap(int result, CErrorMessageMap *map) { m_observerList.notify(&IMainStatusObserverInterface::notifyGetErrorMessageMap, result, map); }
// This answer ends here and is not passed to the observers.
void CMainStatusMediatorImpl::notifyGetCurrentSessions(int, CCurrentSessionInformation *) {}
// clang-format on
