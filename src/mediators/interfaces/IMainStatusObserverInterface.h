#pragma once

class CErrorMessageMap;
class CMainStatus;
class CProductInformation;

// Results of the main status, product information and error-message map.
// Called on the command engine's worker thread while the mediator fans a
// result out: copy what you keep at once (records are valid only during the
// call), hand it to the GUI thread through a queued signal and touch no
// widget here. Unregister before teardown (see TObserverRegistration).
class IMainStatusObserverInterface
{
public:
    virtual ~IMainStatusObserverInterface() = default;
    virtual void notifyMainStatus(int result, CMainStatus *status) = 0;
    virtual void notifyProductInformation(int result, CProductInformation *information) = 0;
    virtual void notifyGetErrorMessageMap(int result, CErrorMessageMap *map) = 0;
};
