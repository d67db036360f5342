/*
 * Supplies an empty body for each projector callback below, so a subclass such as the test pattern
 * tab implements the two it needs and stays a concrete class.
 */
#pragma once

#include "IProjectorObserverInterface.h"

// A projector observer that ignores every result: a tab overrides the
// results it shows.
class CProjectorObserverBase : public IProjectorObserverInterface
{
public:
    void notifySetDowser(int, bool) override { }
    void notifyTurnLamp(int, bool) override { }
    void notifyGetProjectorTestPatterns(int, QStringList) override { }
    void notifyActivateProjectorTestPattern(int) override { }
    void notifyProjectorStatus(int, CProjectorStatus &) override { }
    void notifySetProjectorInSleepMode(int) override { }
    void notifyGetProjectorLensInformation(int, CProjectorLensInformation *) override { }
    void notifyControlProjectorLens(int) override { }
    void notifyGetProjectorLightOutputMode(int, CProjectorLightOutputMode *) override { }
    void notifySetProjectorLightOutputMode(int) override { }

protected:
    // Protected, so code outside the hierarchy cannot delete an observer through this type.
    ~CProjectorObserverBase() = default;
};
