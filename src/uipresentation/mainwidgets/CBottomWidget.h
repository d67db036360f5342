#pragma once

#include "IProjectorObserverInterface.h"

#include <QFrame>

// The status bar along the bottom of the main window. For now an empty bar
// of at least 45 pixels with the operations the window and the page stack
// call; its indicators come later.
class CBottomWidget : public QFrame, public IProjectorObserverInterface
{
    Q_OBJECT
public:
    explicit CBottomWidget(QWidget *parent);

    // Every main status with result 0, after the cache was updated.
    void mainStatusUpdateNotification() {}
    // The first main status after each login.
    void initializeStatusIcon() {}

    void notifySetDowser(int, bool) override {}
    void notifyTurnLamp(int, bool) override {}
    void notifyGetProjectorTestPatterns(int, QStringList) override {}
    void notifyActivateProjectorTestPattern(int) override {}
    void notifyProjectorStatus(int, CProjectorStatus &) override {}
    void notifySetProjectorInSleepMode(int) override {}
    void notifyGetProjectorLensInformation(int, CProjectorLensInformation *) override {}
    void notifyControlProjectorLens(int) override {}
    void notifyGetProjectorLightOutputMode(int, CProjectorLightOutputMode *) override {}
    void notifySetProjectorLightOutputMode(int) override {}

signals:
    // Asks for a page (status 9, projection 6, player 3).
    void signalOpenWidget(int index);
};
