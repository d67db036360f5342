#pragma once

class CPlayerRecoveryInformation;
class CPlayerStatus;

// Results of the server's player requests.
// Called on the command engine's worker thread; a record handed over by
// pointer or reference is valid only during the call.
class IPlayerNotifierInterface
{
public:
    virtual ~IPlayerNotifierInterface() = default;

    virtual void notifyPlay(int result) = 0;
    virtual void notifyPause(int result) = 0;
    virtual void notifyResume(int result) = 0;
    virtual void notifyStop(int result) = 0;
    virtual void notifyClear(int result) = 0;
    virtual void notifyPlayerStatus(int result, CPlayerStatus *status) = 0;
    virtual void notifySelect(int result) = 0;
    virtual void notifyRecovery(int result) = 0;
    virtual void notifyChangePosition(int result) = 0;
    virtual void notifyChangeMode(int result) = 0;
    virtual void notifyPlayerRecoveryInformation(int result, CPlayerRecoveryInformation &information) = 0;
};
