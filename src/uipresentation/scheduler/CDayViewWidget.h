#pragma once

#include "CShowInfo.h"

#include <QFrame>

class CSchedulerScene;
class CSchedulerView;

// Holds the calendar: the scene in its view, their signals wired, and the
// toolbar's zoom, navigation and view switches passed on to them.
class CDayViewWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CDayViewWidget(QWidget *parent = nullptr);
    ~CDayViewWidget() override;

    CSchedulerScene *scene() const { return m_scene; }
    CSchedulerView *view() const { return m_view; }

    void addNewShow(const CShowInfo &show, qint64 startTime);
    // Loads the shown days; the first time also scrolls to now.
    void showScheduleContainer();
    void manageChildItem();
    void changeView(bool weekView);
    // Without the right to change the schedule the calendar takes no drags,
    // clicks or menus.
    void applyRights(bool canEdit);

signals:
    void signalDisableZoomIn(bool disable);
    void signalDisableZoomOut(bool disable);
    void signalSetCurrentWidget(int index);
    void signalHideShowBrowser(bool hide);
    void signalAutoSaveProgressIndicatorStatus(bool running);
    void signalUndoButtonClicked();
    void signalRedoButtonClicked();
    void signalRedoStackState(bool enabled, QString text);
    void signalUndoStackState(bool enabled, QString text);

public slots:
    void slotZoomIn();
    void slotZoomOut();
    void slotSetTodayView();
    void slotShowWeekView(bool weekView);
    void slotOpenCalendar();
    void slotUpdateSchedule();

private:
    void ensureNowVisible();

    CSchedulerView *m_view = nullptr;
    CSchedulerScene *m_scene = nullptr;
    bool m_scrolledToNow = false;
};
