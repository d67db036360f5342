#pragma once

#include "CSchedulerScene.h"
#include "CSchedulerView.h"

// The calendar as the scheduler page builds it: the scene in its view, the
// view's signals wired to the scene, the view-dependent set-up done, and
// the first zoom (in and out once: six visible hours). Nothing is loaded
// yet: showScheduleContainer() asks for the first schedule.
struct SchedulerCalendar
{
    CSchedulerScene scene;
    CSchedulerView view {&scene};

    explicit SchedulerCalendar(const QSize &size = QSize(640, 480))
    {
        QObject::connect(&view, &CSchedulerView::signalZoomFactorChanged, &scene,
            &CSchedulerScene::slotRearrangeItem);
        QObject::connect(&view, &CSchedulerView::signalTopBottomYpos, &scene,
            &CSchedulerScene::slotChangeDayHeader);
        view.resize(size);
        scene.createLoadingAnimation();
        scene.setupTimeDialog();
        scene.createContextMenu();
        scene.setTimeLineItemPosForDayView();
        view.zoomIn();
        scene.updateTimeLinesInDayScheduleContainers(int(view.zoomOut()));
        view.show();
    }

    // Week or day view, as the page switches them.
    void showWeek()
    {
        view.weekIsVisible(true);
        scene.slotViewWeek();
        view.resize(view.size() + QSize(1, 0));
        view.resize(view.size() - QSize(1, 0));
    }
    void showDay()
    {
        view.weekIsVisible(false);
        scene.slotViewDay();
        view.resize(view.size() + QSize(1, 0));
        view.resize(view.size() - QSize(1, 0));
    }
};
