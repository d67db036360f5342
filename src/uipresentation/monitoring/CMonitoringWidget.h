#pragma once

#include <QFrame>

// Page 9 ("Status" in the top bar): monitoring values, status messages and logs.
// For now an empty page with the operations the page stack calls and
// connects.
class CMonitoringWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CMonitoringWidget(QWidget *parent = nullptr);

    // Every main status with result 0 (read from the status cache).
    void mainStatusUpdateNotification() {}

public slots:
    void slotManageMonitoringWidgetShowHideActions(int secondLastIndex, int lastIndex, int currentIndex)
    {
        Q_UNUSED(secondLastIndex) Q_UNUSED(lastIndex) Q_UNUSED(currentIndex)
    }
};
