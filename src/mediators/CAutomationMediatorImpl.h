#pragma once

#include "IAutomationMediatorInterface.h"
#include "IAutomationNotifierInterface.h"
#include "IAutomationObserverInterface.h"
#include "TMediator.h"

// The mediator of automation cues and projector macros: forwards the pages' requests to the command
// engine with itself as notifier and fans each result out to its observers.
class CAutomationMediatorImpl : public TMediator<IAutomationMediatorInterface, IAutomationObserverInterface>,
                                public IAutomationNotifierInterface
{
public:
    using TMediator::TMediator;

    void triggerAutomationCue(QString cueId) override;
    void getCueList() override;
    void getProjectorMacros() override;
    void getAllProjectorMacros() override;
    void activateProjectorMacro(QString macroName) override;

    void notifyTriggerAutomation(int result, QString cueId) override;
    void notifyCueList(int result, CCueInformation *cues) override;
    void notifyProjectorMacros(int result, CProjectorMacroInformation &macros) override;
    void notifyAllProjectorMacros(int result, CProjectorMacroInformation &macros) override;
    void notifyActivateProjectorMacro(int result) override;
};
