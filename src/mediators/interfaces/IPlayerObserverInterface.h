#pragma once

class CPlayerRecoveryInformation;
class CPlayerStatus;

// Results of the player requests.
// Called on the command engine's worker thread while the mediator fans a
// result out: copy what you keep at once (records are valid only during the
// call), hand it to the GUI thread through a queued signal and touch no
// widget here. Unregister before teardown (see TObserverRegistration).
class IPlayerObserverInterface
{
public:
    virtual ~IPlayerObserverInterface() = default;
    virtual void notifyPlay(int result) = 0;
    virtual void notifyPause(int result) = 0;
    virtual void notifyResume(int result) = 0;
    virtual void notifyStop(int result) = 0;
    virtual void notifyClear(int result) = 0;
    virtual void notifySelect(int result) = 0;
    virtual void notifyPlayerStatus(int result, CPlayerStatus *status) = 0;
    virtual void notifyRecovery(int result) = 0;
    virtual void notifyChangePosition(int result) = 0;
    virtual void notifyChangeMode(int result) = 0;
    virtual void notifyPlayerRecoveryInformation(int result, CPlayerRecoveryInformation &information) = 0;
};
