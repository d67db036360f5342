#pragma once

#include <QString>

class IAuthenticationObserverInterface;

// Logging the operator in and out, and the server's users.
// Requests queue one command on the command engine and return at once; the
// result reaches the registered observers on the engine's worker thread.
class IAuthenticationMediatorInterface
{
public:
    virtual ~IAuthenticationMediatorInterface() = default;
    virtual void addObserver(IAuthenticationObserverInterface *observer) = 0;
    virtual void removeObserver(IAuthenticationObserverInterface *observer) = 0;
    virtual void getUserList() = 0;
    virtual void login(QString userName, QString password) = 0;
    virtual void logout() = 0;
};
