#pragma once

class CUserInformation;

// Results of logging in and out and of the server's user list.
// Called on the command engine's worker thread; a record handed over by
// pointer or reference is valid only during the call.
class IAuthenticationNotifierInterface
{
public:
    virtual ~IAuthenticationNotifierInterface() = default;

    virtual void notifyLogin(int result) = 0;
    virtual void notifyLogout(int result) = 0;
    virtual void notifyUserList(int result, CUserInformation *users) = 0;
};
