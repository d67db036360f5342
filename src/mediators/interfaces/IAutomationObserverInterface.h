#pragma once

#include <QString>

class CCueInformation;
class CProjectorMacroInformation;

// Results of the automation cue and projector macro requests.
// Called on the command engine's worker thread while the mediator fans a
// result out: copy what you keep at once (records are valid only during the
// call), hand it to the GUI thread through a queued signal and touch no
// widget here. Unregister before teardown (see TObserverRegistration).
class IAutomationObserverInterface
{
public:
    virtual ~IAutomationObserverInterface() = default;
    virtual void notifyTriggerAutomation(int result, QString cueId) = 0;
    virtual void notifyCueList(int result, CCueInformation *cues) = 0;
    virtual void notifyProjectorMacros(int result, CProjectorMacroInformation &macros) = 0;
    virtual void notifyAllProjectorMacros(int result, CProjectorMacroInformation &macros) = 0;
    virtual void notifyActivateProjectorMacro(int result) = 0;
};
