#pragma once

class CUserInformation;

// Results of logging in and out and of the user list.
// Called on the command engine's worker thread while the mediator fans a
// result out: copy what you keep at once (records are valid only during the
// call), hand it to the GUI thread through a queued signal and touch no
// widget here. Unregister before teardown (see TObserverRegistration).
class IAuthenticationObserverInterface
{
public:
    virtual ~IAuthenticationObserverInterface() = default;
    virtual void notifyLogin(int result) = 0;
    virtual void notifyLogout(int result) = 0;
    virtual void notifyUserList(int result, CUserInformation *users) = 0;
};
