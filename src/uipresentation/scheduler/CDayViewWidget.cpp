/*
 * Relays between the code around this widget and the scene and view it builds. Calls go down to
 * one of the two, and their signals are passed on upwards under this widget's own signals. Undo
 * and redo come in as signals of this widget wired straight to the scene's slots. Zooming joins
 * both halves: the view changes its zoom and returns a number, which the scene then uses to update
 * its time lines.
 */
#include "CDayViewWidget.h"

#include "CSchedulerScene.h"
#include "CSchedulerTimeBase.h"
#include "CSchedulerView.h"

#include <QDateTime>
#include <QVBoxLayout>

CDayViewWidget::CDayViewWidget(QWidget *parent)
    : QFrame(parent)
    , m_scene(new CSchedulerScene)
{
    m_view = new CSchedulerView(m_scene, this);
    m_view->setFrameStyle(QFrame::Box);
    m_scene->createLoadingAnimation();
    m_view->weekIsVisible(false);
    m_scene->createContextMenu();
    m_scene->setTimeLineItemPosForDayView();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view);

    connect(m_view, &CSchedulerView::signalDisableZoomIn, this, &CDayViewWidget::signalDisableZoomIn);
    connect(m_view, &CSchedulerView::signalDisableZoomOut, this, &CDayViewWidget::signalDisableZoomOut);
    connect(m_view, &CSchedulerView::signalZoomFactorChanged, m_scene, &CSchedulerScene::slotRearrangeItem);
    connect(m_view, &CSchedulerView::signalTopBottomYpos, m_scene, &CSchedulerScene::slotChangeDayHeader);
    connect(m_scene, &CSchedulerScene::signalSetCurrentWidget, this, &CDayViewWidget::signalSetCurrentWidget);
    connect(m_scene, &CSchedulerScene::signalShowWeekView, this, &CDayViewWidget::slotShowWeekView);
    connect(m_scene, &CSchedulerScene::signalAutoSaveProgressIndicatorStatus, this,
        &CDayViewWidget::signalAutoSaveProgressIndicatorStatus);
    connect(this, &CDayViewWidget::signalUndoButtonClicked, m_scene, &CSchedulerScene::slotUndo);
    connect(this, &CDayViewWidget::signalRedoButtonClicked, m_scene, &CSchedulerScene::slotRedo);
    connect(m_scene, &CSchedulerScene::signalRedoStackState, this, &CDayViewWidget::signalRedoStackState);
    connect(m_scene, &CSchedulerScene::signalUndoStackState, this, &CDayViewWidget::signalUndoStackState);

    // Leaves the zoom where it was and gives the scene its time lines.
    slotZoomIn();
    slotZoomOut();
}

CDayViewWidget::~CDayViewWidget()
{
    // The view goes first, while the scene it shows still exists. The scene was created without a
    // parent, so it has to be deleted here.
    delete m_view;
    delete m_scene;
}

void CDayViewWidget::slotZoomIn()
{
    m_scene->updateTimeLinesInDayScheduleContainers(int(m_view->zoomIn()));
}

void CDayViewWidget::slotZoomOut()
{
    m_scene->updateTimeLinesInDayScheduleContainers(int(m_view->zoomOut()));
}

void CDayViewWidget::ensureNowVisible()
{
    const QTime now = QDateTime::fromSecsSinceEpoch(CSchedulerTimeBase::serverNow(), Qt::LocalTime).time();
    // One minute is one scene unit, so 14:30 gives y = 14 * 60 + 30 = 870.
    m_view->ensureVisible(QRectF(1180, now.hour() * 60 + now.minute(), 100, 100), 50, 50);
}

void CDayViewWidget::slotSetTodayView()
{
    // The day has to be sought first, because the scroll that follows knows only a time of day,
    // not a date.
    m_scene->seekToDate(CSchedulerTimeBase::dayOf(CSchedulerTimeBase::serverNow()));
    ensureNowVisible();
}

// Also runs when the scene emits signalShowWeekView; the same flag then goes out to hide or show
// the browser.
void CDayViewWidget::slotShowWeekView(bool weekView)
{
    m_view->weekIsVisible(weekView);
    emit signalHideShowBrowser(weekView);
}

void CDayViewWidget::slotOpenCalendar()
{
    m_scene->openCalendar();
}

void CDayViewWidget::slotUpdateSchedule()
{
    m_scene->slotUpdateSchedule();
}

void CDayViewWidget::addNewShow(const CShowInfo &show, qint64 startTime)
{
    m_scene->addNewShow(show, startTime);
}

void CDayViewWidget::showScheduleContainer()
{
    m_scene->showScheduleContainer();
    // Later calls still load the days but leave the scroll position as it is.
    if (m_scrolledToNow)
        return;
    ensureNowVisible();
    m_scrolledToNow = true;
}

void CDayViewWidget::manageChildItem()
{
    m_scene->manageChildItem();
}

// The scene's own switch keeps the week's central day and loads the days
// of the new view.
void CDayViewWidget::changeView(bool weekView)
{
    if (weekView)
        m_scene->slotViewWeek();
    else
        m_scene->slotViewDay();
}

void CDayViewWidget::applyRights(bool canEdit)
{
    // Disabling the view stops input only; this widget's own methods still reach the scene.
    m_view->setEnabled(canEdit);
}
