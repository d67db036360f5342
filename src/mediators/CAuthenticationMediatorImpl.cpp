#include "CAuthenticationMediatorImpl.h"

// clang-format off
void CAuthenticationMediatorImpl::getUserList() { m_commandHandler->getUserList(this); }
void CAuthenticationMediatorImpl::login(QString userName, QString password) { m_commandHandler->login(userName, password, this); }
void CAuthenticationMediatorImpl::logout() { m_commandHandler->logout(this); }

void CAuthenticationMediatorImpl::notifyLogin(int result) { m_observerList.notify(&IAuthenticationObserverInterface::notifyLogin, result); }
void CAuthenticationMediatorImpl::notifyLogout(int result) { m_observerList.notify(&IAuthenticationObserverInterface::notifyLogout, result); }
void CAuthenticationMediatorImpl::notifyUserList(int result, CUserInformation *users) { m_observerList.notify(&IAuthenticationObserverInterface::notifyUserList, result, users); }
// clang-format on
