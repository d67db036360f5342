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
#include "CWallClockReadings.h"
#include "CSchedulerView.h"
#include "CShowItem.h"
#include "CShowItemPool.h"
#include "CShowTimeLineGrid.h"
#include "CUndoRedoManager.h"
#include "SchedulerItemTypes.h"

#include <QFontMetricsF>
#include <QGraphicsView>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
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

// The labels stand in the strip between the view's left edge and the first
// day column it shows, their text ending a few pixels before the column, so
// that neither the column's edge nor its hour lines cross them. A label
// that is wider than the strip in one line puts its hour over its half of
// the day ("2" over "p. m."), then each word on a line of its own, and,
// were a word still too wide, takes a smaller size. Each stays centred on
// its hour line.
void CSchedulerScene::rearrangeTimeLine(double verticalScale)
{
    const double scale = verticalScale > 0 ? verticalScale : 1.0;
    const double across = horizontalScale();
    // In the label column's own units: the first day column's left edge and
    // the view's left edge.
    const double stripRight = m_leftTimeLineItem->rect().width();
    double stripLeft = 0;
    if (const QGraphicsView *view = schedulerView())
        stripLeft = std::max(0.0, view->mapToScene(QPoint(0, 0)).x() - m_leftTimeLineItem->pos().x());
    constexpr double kGap = 2; // pixels between a label and the column or the view's edge
    constexpr double kLeastPointSize = 6;
    enum { WholeText, PointSize };
    const double room = (stripRight - stripLeft) * across - 2 * kGap;
    for (int i = 0; i < kHourLabels; ++i) {
        CGraphicsTextItem *label = m_timeLabels.at(std::size_t(i));
        if (!label->data(WholeText).isValid()) {
            label->setData(WholeText, label->toPlainText());
            label->setData(PointSize, label->font().pointSizeF());
        }
        const QString whole = label->data(WholeText).toString();
        QFont font = label->font();
        font.setPointSizeF(label->data(PointSize).toDouble());
        const auto widest = [](const QStringList &lines, const QFont &inFont) {
            const QFontMetricsF metrics(inFont);
            double width = 0;
            for (const QString &line : lines)
                width = std::max(width, metrics.horizontalAdvance(line));
            return width;
        };
        QStringList lines {whole};
        const qsizetype space = whole.indexOf(QLatin1Char(' '));
        if (widest(lines, font) > room && space > 0)
            lines = QStringList {whole.left(space), whole.mid(space + 1)};
        if (widest(lines, font) > room)
            lines = whole.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        while (widest(lines, font) > room && font.pointSizeF() > kLeastPointSize)
            font.setPointSizeF(font.pointSizeF() - 0.5);
        const QString text = lines.join(QLatin1Char('\n'));
        if (text != label->toPlainText() || font != label->font()) {
            label->setFont(font);
            label->setPlainText(text);
            // The lines of a wrapped label centred under each other.
            QTextOption centred = label->document()->defaultTextOption();
            centred.setAlignment(Qt::AlignHCenter);
            label->document()->setDefaultTextOption(centred);
            label->setTextWidth(-1);
            label->setTextWidth(label->document()->idealWidth());
        }
        const double margin = label->document()->documentMargin();
        const QRectF bounds = label->boundingRect();
        label->setPos(stripRight - (bounds.width() - margin + kGap) / across,
            i * 60 - std::floor(bounds.height() / 2) / scale);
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
    // The view's width or the day or week view changed the labels' strip.
    rearrangeTimeLine(verticalScale());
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
    // Nor does a day that could not be read take it.
    const QDate central = getCentralDayDateTime().date();
    if (m_pendingStage == PendingStage::Loading
        && (!pendingOperationIsFor(central) || !m_schedulerData->dayIsRead(central))) {
        if (pendingOperationIsFor(central))
            refuseUnreadDay(central);
        abandonPendingOperation();
    }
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
    // Each start and day is read from the wall clock once in this cycle.
    CWallClockReadings readings;
    const QList<CScheduledShowInfo> shows = m_schedulerData->getScheduledShowsInfo()->getAllShowsFromSchedule();
    for (const CScheduledShowInfo &show : shows)
        addShowItem(show, readings);
    for (int k = 0; k < kRingSize; ++k, node = node->next)
        node->container->endReload();
    m_reusableItems.clear();
    m_itemsLoaded = true;
    if (completeDay)
        addDayFromCacheToSchedule(central);
    node = m_centralNode;
    for (int k = 0; k < kRingSize; ++k, node = node->next) {
        showWarningIcons(node->container, readings);
        node->container->setMovable(false);
    }
    markDaysNotRead();
    hideprogressIndicator();
    m_undoRedoManager->executeCache();
    if (completeShow)
        addShowFromCacheToSchedule();
}

void CSchedulerScene::slotAddShowItem(CScheduledShowInfo show)
{
    CWallClockReadings readings;
    addShowItem(show, readings);
}

void CSchedulerScene::addShowItem(const CScheduledShowInfo &show, CWallClockReadings &readings)
{
    const qint64 start = show.getShowStartTime();
    const QDate startDay = readings.at(start).day;
    const QDate endDay = readings.at(start + qint64(show.getDurationInSeconds())).day;
    DayScheduleNode *node = m_centralNode;
    for (int k = 0; k < kRingSize; ++k, node = node->next) {
        if (node->container->getDateTime().date() != startDay)
            continue;
        node->container->addShowItem(show, &m_reusableItems, &readings);
        if (node->next->container->getDateTime().date() == endDay && endDay != startDay)
            node->next->container->addBoundaryShow(show, &readings);
        return;
    }
    // A show of the day before the leftmost column that runs into it.
    CDayScheduleContainer *leftmost = nodeAt(-3)->container;
    if (leftmost->getDateTime().date() == endDay)
        leftmost->addBoundaryShow(show, &readings);
}

void CSchedulerScene::showWarningIcons(CDayScheduleContainer *container)
{
    CWallClockReadings readings;
    showWarningIcons(container, readings);
}

void CSchedulerScene::showWarningIcons(CDayScheduleContainer *container, CWallClockReadings &readings)
{
    if (!container)
        return;
    const QDate day = container->getDateTime().date();
    QList<int> thisDay;
    QList<int> nextDay;
    // At the row of the show's start on the wall clock.
    for (const unsigned long start : m_schedulerData->getOverlappedItems()) {
        const CSchedulerTimeBase::WallClock reading = readings.at(qint64(start));
        if (reading.day == day)
            thisDay.append(reading.minute);
        else if (reading.day == day.addDays(1))
            nextDay.append(reading.minute);
    }
    container->showWarningIcon(thisDay);
    if (CDayScheduleContainer *next = getDayScheduleContainer(day.addDays(1)))
        next->showWarningIcon(nextDay);
}
