#pragma once

#include "IAuthenticationMediatorInterface.h"
#include "IAuthenticationNotifierInterface.h"
#include "IAuthenticationObserverInterface.h"
#include "TMediator.h"

// The mediator of logging in and out and the server's users: forwards the pages' requests to the command
// engine with itself as notifier and fans each result out to its observers.
class CAuthenticationMediatorImpl
    : public TMediator<IAuthenticationMediatorInterface, IAuthenticationObserverInterface>,
      public IAuthenticationNotifierInterface
{
public:
    using TMediator::TMediator;

    void getUserList() override;
    void login(QString userName, QString password) override;
    void logout() override;

    void notifyLogin(int result) override;
    void notifyLogout(int result) override;
    void notifyUserList(int result, CUserInformation *users) override;
};
