#pragma once

#include "Enumerations.h"

#include <QString>

class CProjectorLightOutputMode;
class IProjectorObserverInterface;

// The projector: status, dowser, lamp, sleep mode, test patterns, lens and
// light output.
// Requests queue one command on the command engine and return at once; the
// result reaches the registered observers on the engine's worker thread.
class IProjectorMediatorInterface
{
public:
    virtual ~IProjectorMediatorInterface() = default;
    virtual void addObserver(IProjectorObserverInterface *observer) = 0;
    virtual void removeObserver(IProjectorObserverInterface *observer) = 0;
    virtual void setDowser(bool closed) = 0;
    virtual void turnLamp(bool on) = 0;
    virtual void getProjectorTestPatterns() = 0;
    virtual void activateProjectorTestPattern(QString name) = 0;
    virtual void getProjectorStatus() = 0;
    virtual void setProjectorInSleepMode() = 0;
    virtual void controlProjectorLens(ProjectorLensOperation operation) = 0;
    virtual void getProjectorLensInformation() = 0;
    virtual void getProjectorLightOutputMode() = 0;
    // The engine copies the mode before this returns.
    virtual void setProjectorLightOutputMode(CProjectorLightOutputMode *mode) = 0;
};
