/*
 * Declares the bridge between the projector's pages and the command handler: the first group is
 * what the pages call, the second what comes back. The object names itself as the notifier of its
 * own requests, so it has to stay alive for as long as the command handler may still call back.
 */
#pragma once

#include "IProjectorMediatorInterface.h"
#include "IProjectorNotifierInterface.h"
#include "IProjectorObserverInterface.h"
#include "TMediator.h"

// The mediator of the projector: forwards the pages' requests to the command
// engine with itself as notifier and fans each result out to its observers.
class CProjectorMediatorImpl : public TMediator<IProjectorMediatorInterface, IProjectorObserverInterface>,
                               public IProjectorNotifierInterface
{
public:
    using TMediator::TMediator;

    void setDowser(bool closed) override;
    void turnLamp(bool on) override;
    void getProjectorTestPatterns() override;
    void activateProjectorTestPattern(QString name) override;
    void getProjectorStatus() override;
    void setProjectorInSleepMode() override;
    void controlProjectorLens(ProjectorLensOperation operation) override;
    void getProjectorLensInformation() override;
    void getProjectorLightOutputMode() override;
    // The one request here that takes a pointer; the other arguments, such as the lens operation
    // and the pattern name, go by value.
    void setProjectorLightOutputMode(CProjectorLightOutputMode *mode) override;

    void notifySetDowser(int result, bool closed) override;
    void notifyTurnLamp(int result, bool on) override;
    void notifySetProjectorInSleepMode(int result) override;
    void notifyGetProjectorTestPatterns(int result, QStringList patterns) override;
    void notifyActivateProjectorTestPattern(int result) override;
    // The status arrives as a reference, while the lens information and the light output mode
    // arrive as pointers, so those two can be null and this one cannot.
    void notifyProjectorStatus(int result, CProjectorStatus &status) override;
    void notifyGetProjectorLensInformation(int result, CProjectorLensInformation *information) override;
    void notifyControlProjectorLens(int result) override;
    void notifyGetProjectorLightOutputMode(int result, CProjectorLightOutputMode *mode) override;
    void notifySetProjectorLightOutputMode(int result) override;
};
