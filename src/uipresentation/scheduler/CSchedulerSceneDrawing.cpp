// CSchedulerScene: zoom, day headers, the load cycle and the drawing of
// scheduled shows.
#include "CSchedulerScene.h"

#include "CArrowButton.h"
#include "CDayHeader.h"
#include "CDayScheduleContainer.h"
#include "CGraphicsTextItem.h"
#include "CScheduleOptionWidget.h"
#include "CScheduledShowsInformation.h"
#include "CSchedulerData.h"
#include "CSchedulerTimeBase.h"
#include "CSchedulerView.h"
#include "CShowItem.h"
#include "CShowItemPool.h"
#include "CShowTimeLineGrid.h"
#include "CUndoRedoManager.h"
#include "SchedulerItemTypes.h"

#include <cmath>

// Zoom -------------------------------------------------------------------

void CSchedulerScene::updateTimeLinesInDayScheduleContainers(int visibleHours)
{
    const double headerHeight = m_centralNode->header->getHeight();
    const double top = headerHeight - 170 + 20 / verticalScale();
    DayScheduleNode *node = m_centralNode;
    for (int k = 0; k < kRingSize; ++k, node = node->next) {
        node->container->updateTimeLine(visibleHours);
        node->container->setPositionOnScene(node->container->xOnScene(), top);
        m_containerPositions.at(std::size_t(k)) = node->container->getPositionOnScene();
    }
    m_leftTimeLineItem->setPos(m_leftTimeLineItem->pos().x(), top);
    m_rightTimeLineItem->setPos(m_rightTimeLineItem->pos().x(), top);
    const QRectF area = sceneRect();
    setSceneRect(area.x(), area.y(), area.width(),
        m_centralNode->container->sceneBoundingRect().height() + headerHeight + 40 / verticalScale());
    repositionViewHeader();
    updateTimeLine(visibleHours);
    updateMagnetValue(visibleHours);
    m_dayOptionWidget->hide();
}

void CSchedulerScene::hideAllTimeLines()
{
    for (CGraphicsTextItem *label : m_timeLabels)
        label->hide();
}

void CSchedulerScene::updateTimeLine(int visibleHours)
{
    hideAllTimeLines();
    const int step = int(m_timeLineSteps.value(visibleHours, 0));
    if (step <= 0)
        return;
    for (int hour = 0; hour < kHourLabels; hour += step)
        m_timeLabels.at(std::size_t(hour))->show();
}

void CSchedulerScene::updateMagnetValue(int visibleHours)
{
    m_magnetMinutes = (visibleHours == 12 || visibleHours == 18 || visibleHours == 24) ? 15 : 5;
}

void CSchedulerScene::rearrangeTimeLine(double verticalScale)
{
    const double scale = verticalScale > 0 ? verticalScale : 1.0;
    for (int i = 0; i < kHourLabels; ++i) {
        CGraphicsTextItem *label = m_timeLabels.at(std::size_t(i));
        const QRectF bounds = label->boundingRect();
        label->setPos(20 - bounds.width() / 2, i * 60 - std::floor(bounds.height() / 2) / scale);
    }
}

void CSchedulerScene::slotRearrangeItem()
{
    QGraphicsItem *carrier = m_showOptionWidget->parentItem();
    if (carrier && carrier->type() == SchedulerItemType::ShowItem) {
        manageChildItem();
        if (m_selectedShowItem) {
            if (auto *container = dynamic_cast<CDayScheduleContainer *>(m_selectedShowItem->parentItem()))
                container->deSelectAllShowItems();
        }
        m_selectedShowItem = nullptr;
        update();
    }
    rearrangeTimeLine(verticalScale());
    m_timeLineGrid->updateGrid(1 / verticalScale());
}

void CSchedulerScene::slotChangeDayHeader(qreal top, qreal bottom)
{
    m_timeLineGrid->hide();
    const double height = (bottom - top) * 150 / 1440;
    DayScheduleNode *node = m_centralNode;
    for (int k = 0; k < kRingSize; ++k, node = node->next) {
        node->header->setHeaderRect(
            0, 0, node->container->width(), height, horizontalScale());
        node->header->setPos(node->container->xOnScene(), top);
    }
    m_seekBackwardButton->setArrowButtonRect(
        0, 0, m_leftTimeLineItem->rect().width(), height, horizontalScale(), verticalScale());
    m_seekBackwardButton->setPos(m_leftTimeLineItem->pos().x(), top);
    m_seekForwardButton->setArrowButtonRect(
        0, 0, m_rightTimeLineItem->rect().width(), height, horizontalScale(), verticalScale());
    m_seekForwardButton->setPos(m_rightTimeLineItem->pos().x(), top);
    update();
}

// The load cycle -----------------------------------------------------------

void CSchedulerScene::manageChildItem()
{
    m_showOptionWidget->setParentItem(nullptr);
    m_showOptionWidget->hide();
}

void CSchedulerScene::detachDayOptionWidget()
{
    m_dayOptionWidget->setParentItem(nullptr);
    m_dayOptionWidget->hide();
}

void CSchedulerScene::slotUpdateScene()
{
    // Nothing may keep a pointer to an item deleted below.
    manageChildItem();
    detachDayOptionWidget();
    m_selectedShowItem = nullptr;
    m_showItemToPlace = nullptr;
    // A placement or day operation waiting for a load completes only in the
    // load of its own day; any other rebuild ends it.
    const QDate central = getCentralDayDateTime().date();
    if (m_pendingStage == PendingStage::Loading && !pendingOperationIsFor(central))
        abandonPendingOperation();
    const bool completeDay = m_pendingStage == PendingStage::Loading
        && (m_operation == Operation::MoveDay || m_operation == Operation::CopyDay);
    const bool completeShow = m_pendingStage == PendingStage::Loading
        && (m_operation == Operation::MoveShow || m_operation == Operation::CopyShow
            || m_operation == Operation::PlaceNewShow);

    // The items of shows that did not change are taken over, the rest
    // deleted.
    DayScheduleNode *node = m_centralNode;
    for (int k = 0; k < kRingSize; ++k, node = node->next)
        node->container->beginReload(m_reusableItems);
    const QList<CScheduledShowInfo> shows = m_schedulerData->getScheduledShowsInfo()->getAllShowsFromSchedule();
    for (const CScheduledShowInfo &show : shows)
        addShowItem(show);
    for (int k = 0; k < kRingSize; ++k, node = node->next)
        node->container->endReload();
    m_reusableItems.clear();
    m_itemsLoaded = true;
    if (completeDay)
        addDayFromCacheToSchedule(central);
    node = m_centralNode;
    for (int k = 0; k < kRingSize; ++k, node = node->next) {
        showWarningIcons(node->container);
        node->container->setMovable(false);
    }
    hideprogressIndicator();
    m_undoRedoManager->executeCache();
    if (completeShow)
        addShowFromCacheToSchedule();
}

void CSchedulerScene::slotAddShowItem(CScheduledShowInfo show)
{
    addShowItem(show);
}

void CSchedulerScene::addShowItem(const CScheduledShowInfo &show)
{
    const qint64 start = show.getShowStartTime();
    const QDate startDay = CSchedulerTimeBase::dayOf(start);
    const QDate endDay = CSchedulerTimeBase::dayOf(start + qint64(show.getDurationInSeconds()));
    DayScheduleNode *node = m_centralNode;
    for (int k = 0; k < kRingSize; ++k, node = node->next) {
        if (node->container->getDateTime().date() != startDay)
            continue;
        node->container->addShowItem(show, &m_reusableItems);
        if (node->next->container->getDateTime().date() == endDay && endDay != startDay)
            node->next->container->addBoundaryShow(show);
        return;
    }
    // A show of the day before the leftmost column that runs into it.
    CDayScheduleContainer *leftmost = nodeAt(-3)->container;
    if (leftmost->getDateTime().date() == endDay)
        leftmost->addBoundaryShow(show);
}

void CSchedulerScene::showWarningIcons(CDayScheduleContainer *container)
{
    if (!container)
        return;
    const QDate day = container->getDateTime().date();
    QList<int> thisDay;
    QList<int> nextDay;
    // At the row of the show's start on the wall clock.
    for (const unsigned long start : m_schedulerData->getOverlappedItems()) {
        const qint64 s = qint64(start);
        const QDate startDay = CSchedulerTimeBase::dayOf(s);
        if (startDay == day)
            thisDay.append(CSchedulerTimeBase::minuteOfDay(s));
        else if (startDay == day.addDays(1))
            nextDay.append(CSchedulerTimeBase::minuteOfDay(s));
    }
    container->showWarningIcon(thisDay);
    if (CDayScheduleContainer *next = getDayScheduleContainer(day.addDays(1)))
        next->showWarningIcon(nextDay);
}
