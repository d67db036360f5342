#pragma once

#include <QFrame>

// Page 6 ("Controls" in the top bar): automation and projector control.
// For now an empty page with the operations the page stack calls and
// connects.
class CProjectionWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CProjectionWidget(QWidget *parent = nullptr);

    // Every main status with result 0 (read from the status cache).
    void mainStatusUpdateNotification() {}

public slots:
    void slotManageAutomationWidgetShowHideActions(int secondLastIndex, int lastIndex, int currentIndex)
    {
        Q_UNUSED(secondLastIndex) Q_UNUSED(lastIndex) Q_UNUSED(currentIndex)
    }
};
