#pragma once

#include <QString>

class IAutomationObserverInterface;

// Automation cues and projector macros.
// Requests queue one command on the command engine and return at once; the
// result reaches the registered observers on the engine's worker thread.
class IAutomationMediatorInterface
{
public:
    virtual ~IAutomationMediatorInterface() = default;
    virtual void addObserver(IAutomationObserverInterface *observer) = 0;
    virtual void removeObserver(IAutomationObserverInterface *observer) = 0;
    virtual void triggerAutomationCue(QString cueId) = 0;
    virtual void getCueList() = 0;
    virtual void getProjectorMacros() = 0;
    virtual void getAllProjectorMacros() = 0;
    virtual void activateProjectorMacro(QString macroName) = 0;
};
