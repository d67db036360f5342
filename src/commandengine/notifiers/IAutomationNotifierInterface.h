#pragma once

#include <QString>

class CCueInformation;
class CProjectorMacroInformation;

// Results of the automation cue and projector macro requests.
// Called on the command engine's worker thread; a record handed over by
// pointer or reference is valid only during the call.
class IAutomationNotifierInterface
{
public:
    virtual ~IAutomationNotifierInterface() = default;

    virtual void notifyTriggerAutomation(int result, QString cueId) = 0;
    virtual void notifyCueList(int result, CCueInformation *cues) = 0;
    virtual void notifyProjectorMacros(int result, CProjectorMacroInformation &macros) = 0;
    virtual void notifyAllProjectorMacros(int result, CProjectorMacroInformation &macros) = 0;
    virtual void notifyActivateProjectorMacro(int result) = 0;
};
