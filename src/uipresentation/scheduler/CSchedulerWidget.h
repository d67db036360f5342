#pragma once

#include <QFrame>

// Page 12, the scheduler: the shows planned per day.
// For now an empty page with the operations the page stack calls and
// connects.
class CSchedulerWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CSchedulerWidget(QWidget *parent = nullptr);

signals:
    void signalSetCurrentWidget(int index);

public slots:
    void slotManageSchedulerShowHideActions(int secondLastIndex, int lastIndex, int currentIndex)
    {
        Q_UNUSED(secondLastIndex) Q_UNUSED(lastIndex) Q_UNUSED(currentIndex)
    }
};
