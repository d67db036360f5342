#pragma once

#include <QStringList>

class CProjectorLensInformation;
class CProjectorLightOutputMode;
class CProjectorStatus;

// Results of the projector requests. Nothing is deleted through this
// interface.
// Called on the command engine's worker thread; a record handed over by
// pointer or reference is valid only during the call.
class IProjectorNotifierInterface
{
public:
    virtual void notifySetDowser(int result, bool closed) = 0;
    virtual void notifyTurnLamp(int result, bool on) = 0;
    virtual void notifySetProjectorInSleepMode(int result) = 0;
    virtual void notifyGetProjectorTestPatterns(int result, QStringList patterns) = 0;
    virtual void notifyActivateProjectorTestPattern(int result) = 0;
    virtual void notifyProjectorStatus(int result, CProjectorStatus &status) = 0;
    virtual void notifyGetProjectorLensInformation(int result, CProjectorLensInformation *information) = 0;
    virtual void notifyControlProjectorLens(int result) = 0;
    virtual void notifyGetProjectorLightOutputMode(int result, CProjectorLightOutputMode *mode) = 0;
    virtual void notifySetProjectorLightOutputMode(int result) = 0;

protected:
    ~IProjectorNotifierInterface() = default;
};
