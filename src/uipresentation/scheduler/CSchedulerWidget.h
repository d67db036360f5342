#pragma once

#include <QFrame>

class CSchedulerShowWidget;
class QTabWidget;

// Page 12, the scheduler: the shows planned per day. For now the list of
// shows that can be scheduled, refreshed on entry, with the operations the
// page stack calls and connects.
class CSchedulerWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CSchedulerWidget(QWidget *parent = nullptr);

    CSchedulerShowWidget *showList() const { return m_showList; }

signals:
    void signalSetCurrentWidget(int index);

public slots:
    void slotManageSchedulerShowHideActions(int secondLastIndex, int lastIndex, int currentIndex);
    // The user's rights changed: the list checks its menu entries again.
    void slotApplyRights();

private:
    QTabWidget *m_tabs = nullptr;
    CSchedulerShowWidget *m_showList = nullptr;
};
