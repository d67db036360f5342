// CSchedulerScene: placing, moving, copying and removing shows, the drags
// onto the calendar and the show option bar.
#include "CSchedulerScene.h"

#include "CCustomMessageBox.h"
#include "CCustomMimeData.h"
#include "CDayHeader.h"
#include "CDayScheduleContainer.h"
#include "CLogger.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CPropertyWidget.h"
#include "CScheduleOptionWidget.h"
#include "CSchedulerData.h"
#include "CSchedulerTimeBase.h"
#include "CSchedulerView.h"
#include "CShowItem.h"
#include "CShowTimeDialog.h"
#include "CShowTimeLineGrid.h"
#include "CUndoRedoManager.h"
#include "CUtil.h"
#include "SchedulerItemTypes.h"

#include <QDrag>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include <cmath>
#include <utility>

namespace {
// Width of one day column in scene units. dragMoveEvent() takes the pointer's x modulo this width
// to reach the left edge of the column, so x = 800 gives 800 - 80 = 720.
constexpr double kDayWidth = 360;

// Rounds down to a multiple of the magnet step but keeps the fraction: 67.5 with a step of 15
// gives 67 % 15 = 7, hence 60.5. Callers floor the result before they use it as a minute.
double snapToMagnet(double minutes, int magnet)
{
    // A step of zero would make the modulo below a division by zero, so a magnet that is not
    // positive leaves the position as it was.
    if (minutes <= 0 || magnet <= 0)
        return minutes;
    return minutes - double(qint64(std::floor(minutes)) % magnet);
}
} // namespace

// Drags ------------------------------------------------------------------

void CSchedulerScene::runDrag(QDrag *drag)
{
    // The slots that start a drag read m_dropHandled as soon as this returns, so a runner set here
    // has to block until the drop is over, as exec() does.
    if (m_dragRunner)
        m_dragRunner(drag);
    else
        drag->exec(Qt::CopyAction);
}

bool CSchedulerScene::inHourLabelColumn(const QPointF &point) const
{
    for (const QGraphicsRectItem *column : {m_leftTimeLineItem, m_rightTimeLineItem}) {
        const double left = column->pos().x();
        if (left <= point.x() && point.x() <= left + column->rect().width())
            return true;
    }
    return false;
}

// Walks the ring from the central column and takes the first one whose span holds x. Both edges
// count, so an x shared by two columns goes to the one met first; an x outside them all falls back
// to the central column.
CSchedulerScene::DayScheduleNode *CSchedulerScene::nodeForX(double x) const
{
    DayScheduleNode *node = m_centralNode;
    for (int k = 0; k < kRingSize; ++k, node = node->next) {
        const double left = node->container->xOnScene();
        if (left <= x && x <= left + node->container->width())
            return node;
    }
    return m_centralNode;
}

void CSchedulerScene::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    // The time is taken once per entry, and dragMoveEvent() compares with it, so the border
    // between past and future stays still while the drag is over the scene.
    m_dragEnterTime = CSchedulerTimeBase::serverNow();
    const auto *payload = qobject_cast<const CCustomMimeData *>(event->mimeData());
    if (payload && payload->hasFormat(QStringLiteral("CShowInfo")) && payload->getShowInfo()) {
        // Whole minutes, the remainder dropped: 5,430,000 ms becomes 90. dragMoveEvent()
        // multiplies it by 60 again for the overlap test.
        m_dragDurationMinutes = int(payload->getShowInfo()->getDurationInMilliseconds() / 60000);
        m_timeLineGrid->setCurrentItemDuration(m_dragDurationMinutes);
    }
    event->accept();
}

void CSchedulerScene::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    const QPointF point = event->scenePos();
    // Raw scene coordinates for now. Once a show is over a usable column this is replaced by the
    // snapped position, whose y counts from the top of the column; dropEvent() relies on that
    // form.
    m_dragPosition = point;
    CDayScheduleContainer *container = nullptr;
    DayScheduleNode *node = m_centralNode;
    for (int k = 0; k < kRingSize; ++k, node = node->next) {
        if (node->container->isVisible() && node->container->hasPos(point)) {
            container = node->container;
            break;
        }
    }
    const QMimeData *payload = event->mimeData();
    const bool isDay = payload && payload->hasFormat(QStringLiteral("CDayHeader"));
    const QDate today = m_setUpDateTime.date();
    // A show may go on today or later, a whole day on a later day than today. The test for a
    // missing container has to come before the date tests, which dereference it.
    if (inHourLabelColumn(point) || !container || today > container->getDateTime().date()
        || (isDay && today >= container->getDateTime().date())) {
        m_timeLineGrid->hide();
        event->ignore();
        // dropEvent() reads this flag, so a drop right after a refused move is ignored too.
        m_dragRefused = true;
        return;
    }
    const auto *showPayload = qobject_cast<const CCustomMimeData *>(payload);
    if (showPayload && showPayload->hasFormat(QStringLiteral("CShowInfo"))) {
        const double top = m_centralNode->container->yOnScene();
        // The guide line needs scene coordinates, with x at the column's left edge, while the
        // position below has its y relative to the column's top. The two points must not be mixed
        // up.
        QPointF linePoint(point.x() - double(qint64(std::floor(point.x())) % qint64(kDayWidth)), point.y());
        // One vertical unit is one minute. With the top at 40, the pointer at y = 167.5 and a step
        // of 15, the offset 127.5 snaps to 120.5 and the line is drawn at 40 + 120 = 160.
        QPointF position(point.x(), snapToMagnet(point.y() - top, m_magnetMinutes));
        linePoint.setY(top + std::floor(position.y()));
        const qint64 time = getTimeAtPoint(position);
        m_timeLineGrid->show();
        m_timeLineGrid->setCurrentLineTime(position, linePoint);
        m_dragPosition = position;
        // A start before the moment of entry is refused, but the line stays visible without its
        // shadow so that the time under the pointer can still be read.
        if (time < m_dragEnterTime) {
            m_timeLineGrid->setShadowVisible(false);
            event->ignore();
            m_dragRefused = true;
            return;
        }
        m_timeLineGrid->setShadowVisible(true);
        // An overlap changes how the grid is shown and does not refuse the drag; the drop itself
        // asks for the overlap to be resolved.
        m_timeLineGrid->setCollisionFlag(
            m_schedulerData->itemOverlapped(time, qint64(m_dragDurationMinutes) * 60));
    }
    m_dragRefused = false;
    event->accept();
}

void CSchedulerScene::dragLeaveEvent(QGraphicsSceneDragDropEvent *event)
{
    m_timeLineGrid->hide();
    event->accept();
}

// Ends a drag on the scene. Shows go through handleShowDrop(), days through
// checkDestinationDaySchedule(), and m_dropHandled carries the outcome back to the slot that is
// still waiting in runDrag().
void CSchedulerScene::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    m_dropHandled = false;
    // The payload is emptied at the end of this method, and clear() is not const, hence the cast.
    auto *payload = const_cast<QMimeData *>(event->mimeData());
    const QPointF point = event->scenePos();
    const double labelLeft = m_leftTimeLineItem->pos().x();
    const bool inLabels = labelLeft <= point.x() && point.x() <= labelLeft + m_leftTimeLineItem->rect().width();
    if (inLabels || m_dragRefused) {
        event->ignore();
    } else if (auto *showPayload = qobject_cast<CCustomMimeData *>(payload);
               showPayload && showPayload->hasFormat(QStringLiteral("CShowInfo")) && showPayload->getShowInfo()) {
        // With no operation under way the drag did not start in slotStartMoving() or
        // slotStartCopying(), so it counts as an addition. A move or copy keeps its own operation,
        // which decides the undo command recorded later.
        if (m_operation == Operation::None)
            m_operation = Operation::DropShow;
        // Passes the position stored by dragMoveEvent() and not the event's own point, since
        // handleShowDrop() expects y in minutes from the column's top. Snapping it a second time
        // changes nothing: 120.5 stays 120.5.
        m_dropHandled = handleShowDrop(showPayload->getShowInfo(), m_dragPosition, true, true);
        event->accept();
    } else if (payload && payload->hasFormat(QStringLiteral("CDayHeader"))
               && (m_operation == Operation::MoveDay || m_operation == Operation::CopyDay)) {
        QDate date;
        for (QGraphicsItem *item : items(point)) {
            QGraphicsItem *candidate = item;
            // Looks at the item and then at its parent, so a drop on something lying directly on a
            // header or a column still finds the day. The breaks leave this inner loop; the check
            // of the date after it ends the outer one.
            for (int depth = 0; candidate && depth < 2; ++depth, candidate = candidate->parentItem()) {
                if (candidate->type() == SchedulerItemType::DayHeader) {
                    date = static_cast<CDayHeader *>(candidate)->getDateTime().date();
                    break;
                }
                if (candidate->type() == SchedulerItemType::DayScheduleContainer) {
                    date = static_cast<CDayScheduleContainer *>(candidate)->getDateTime().date();
                    break;
                }
            }
            if (date.isValid())
                break;
        }
        if (date.isValid()) {
            // Set before the destination is checked, so the drop counts as handled whatever that
            // check leads to.
            m_dropHandled = true;
            checkDestinationDaySchedule(date);
        }
        event->accept();
    } else {
        event->ignore();
    }
    m_timeLineGrid->hide();
    if (payload)
        payload->clear();
}

// Placing ----------------------------------------------------------------

QDateTime CSchedulerScene::dateTimeAfterDSTAdjustment(const QDateTime &day, int minutes)
{
    return QDateTime::fromSecsSinceEpoch(startAtMinute(day.date(), minutes), Qt::LocalTime);
}

qint64 CSchedulerScene::startAtMinute(const QDate &day, int minutes)
{
    // The minutes are a wall-clock position, not time elapsed. If the clock skips an hour at
    // 02:00, minute 180 is 03:00 but lies 7200 seconds after the day's start, so change is (10800
    // - 7200) / 3600 = 1. The change goes into the log and does not alter the returned start.
    const qint64 start = CSchedulerTimeBase::atMinuteOfDay(day, minutes);
    // The difference, in whole hours, between the minutes elapsed since the
    // day's start and the wall-clock position.
    const qint64 change = (qint64(minutes) * 60 - (start - CSchedulerTimeBase::dayStart(day))) / 3600;
    CLogger::Debug(QStringLiteral("DST adjustment %1 %2 %3")
                       .arg(minutes)
                       .arg(change)
                       .arg(QDateTime::fromSecsSinceEpoch(start, Qt::LocalTime).toString(Qt::ISODate)));
    return start;
}

// Adds the undo command that fits the operation under way. A move or a copy needs
// m_sourceStartTime to be set beforehand. Other operations, None and PlaceNewShow among them,
// record nothing here.
void CSchedulerScene::recordPlacement(const CShowInfo &show, qint64 startTime)
{
    switch (m_operation) {
    case Operation::DropShow:
        m_undoRedoManager->addAddShowCommand(show, startTime);
        break;
    case Operation::MoveShow:
        m_undoRedoManager->addMoveShowCommand(show, m_sourceStartTime, startTime);
        break;
    case Operation::CopyShow:
        m_undoRedoManager->addCopyShowCommand(show, m_sourceStartTime, startTime);
        break;
    default:
        break;
    }
}

// Takes a mixed point: x in scene coordinates to choose the column, y in minutes from the column's
// top. A negative y counts as midnight. The result tells whether the show was drawn or needed no
// drawing, and is false when the placement was refused.
bool CSchedulerScene::handleShowDrop(const CShowInfo *show, const QPointF &point, bool magnet, bool autoResolve)
{
    if (!show)
        return false;
    DayScheduleNode *node = nodeForX(point.x());
    double minutes = point.y() < 0 ? 0 : point.y();
    if (magnet)
        minutes = snapToMagnet(minutes, m_magnetMinutes);
    const qint64 start = startAtMinute(node->container->getDateTime().date(), int(std::floor(minutes)));
    return placeShowAt(show, node, start, autoResolve);
}

// The common end of drops, dialog choices and replays: it puts the show into the data, records the
// command, closes the operation and then draws the item. A show whose day has no column is still
// scheduled, and the result is then true.
bool CSchedulerScene::placeShowAt(const CShowInfo *show, DayScheduleNode *node, qint64 start, bool autoResolve)
{
    // Nothing is placed on a day that was not read, nor moved onto one by
    // the resolution of an overlap. A move's source is put back by its
    // caller, which sees the operation still under way.
    const QDate asked = CSchedulerTimeBase::dayOf(start);
    if (refuseUnreadDay(asked)) {
        if (m_operation == Operation::DropShow)
            m_operation = Operation::None;
        return false;
    }
    // Resolving an overlap can change start, so from here on the adjusted value is used for the
    // record, the modified day and the drawing.
    m_schedulerData->addShowToSchedule(show, start, autoResolve);
    if (CSchedulerTimeBase::dayOf(start) != asked && refuseUnreadDay(CSchedulerTimeBase::dayOf(start))) {
        // The addition has already reached the data, so it is taken out again at the adjusted
        // start before the refusal is reported.
        m_schedulerData->removeShowFromSchedule(start, show->getId());
        if (m_operation == Operation::DropShow)
            m_operation = Operation::None;
        return false;
    }
    // Must come before the operation is reset, because the kind of command is chosen from
    // m_operation.
    recordPlacement(*show, start);
    m_operation = Operation::None;
    m_pendingStage = PendingStage::None;
    m_moveSourceRemoved = false;
    const QDateTime startDateTime = QDateTime::fromSecsSinceEpoch(start, Qt::LocalTime);
    const QDate startDate = CSchedulerTimeBase::dayOf(start);
    m_schedulerData->updateModifiedDaysList(startDateTime);

    const QDate columnDate = node->container->getDateTime().date();
    // The start can lie on another day than the column passed in, after an overlap was resolved or
    // when the caller fell back to the central column. The right column is then looked up by date.
    if (startDate != columnDate) {
        if (startDate > getCentralDayDateTime().date().addDays(3))
            return true;
        DayScheduleNode *target = m_centralNode;
        for (int k = 0; k < kRingSize; ++k, target = target->next) {
            if (target->container->getDateTime().date() == startDate)
                break;
        }
        // After a full turn without a match target is the central node again, so the date has to
        // be checked once more before the node is used.
        if (target->container->getDateTime().date() != startDate)
            return true;
        node = target;
    }
    showWarningIcons(node->container);
    const QPointF itemPoint(node->container->xOnScene() + 200, CSchedulerTimeBase::minuteOfDay(start));
    const bool drawn = node->container->addShowItem(show, itemPoint, start) != 0;
    const qint64 durationSeconds = show->getDurationInMilliseconds() / 1000;
    // A show that runs past midnight also gets a boundary entry in the next column: 90 minutes
    // from 23:30 end at 01:00 on the following day. The dates are compared because the ring closes
    // on itself, so the next node need not hold the following day.
    const QDate endDate = CSchedulerTimeBase::dayOf(start + durationSeconds);
    CDayScheduleContainer *next = node->next->container;
    if (endDate > startDate && next->getDateTime().date() == startDate.addDays(1)
        && endDate == next->getDateTime().date()) {
        CScheduledShowInfo boundary;
        boundary.setShowId(show->getId());
        boundary.setDescription(QString());
        boundary.setShowStartTime(quint32(start));
        boundary.setDurationInSeconds(quint32(durationSeconds));
        boundary.setError(0);
        boundary.setShowTitle(show->getTitle());
        next->addBoundaryShow(boundary);
    }
    return drawn;
}

bool CSchedulerScene::dayLoaded(const QDate &date) const
{
    return m_itemsLoaded && !dayOutOfView(date);
}

// Places a show again at a known start without resolving overlaps. If no column in the ring holds
// the day, nothing happens.
void CSchedulerScene::replayAddShow(const CShowInfo &show, qint64 startTime)
{
    DayScheduleNode *node = m_centralNode;
    const QDate day = CSchedulerTimeBase::dayOf(startTime);
    for (int k = 0; k < kRingSize && node->container->getDateTime().date() != day; ++k)
        node = node->next;
    if (node->container->getDateTime().date() != day)
        return;
    // placeShowAt() records a command for an operation under way and resets the operation state.
    // Setting None keeps the replay from being recorded again, and the three saved values are put
    // back afterwards so that a pending move or copy goes on.
    const Operation operation = std::exchange(m_operation, Operation::None);
    const PendingStage stage = m_pendingStage;
    const bool moveSourceRemoved = m_moveSourceRemoved;
    // At the recorded start itself: read back from its row it could land on
    // another pass of a repeated hour or lose its seconds.
    placeShowAt(&show, node, startTime, false);
    m_operation = operation;
    m_pendingStage = stage;
    m_moveSourceRemoved = moveSourceRemoved;
}

// In single-day mode only the central day is in view, otherwise three days on either side: with
// the 10th in the centre, the 7th to the 13th.
bool CSchedulerScene::dayOutOfView(const QDate &date) const
{
    const QDate central = getCentralDayDateTime().date();
    return (m_singleDay && date != central) || date < central.addDays(-3) || date > central.addDays(3);
}

// Takes the chosen start for m_showToBeAdded. A day in view is filled at once; for a day out of
// view the request is kept in members and the scene seeks to that day first.
void CSchedulerScene::slotAddShowUsingStartTime(qint64 startTime, bool autoResolve)
{
    // Tells addShowInScheduler(), which checks the flag once its dialog has closed, that a time
    // was chosen. It is set before the early return, so a refused day counts as an answer as well.
    m_dialogAnswered = true;
    // A destination on screen that was not read: nothing moves (one off
    // screen is read first, and the placement ends if it cannot be).
    const QDate destination = CSchedulerTimeBase::dayOf(startTime);
    if (!dayOutOfView(destination) && refuseUnreadDay(destination)) {
        m_operation = Operation::None;
        m_pendingStage = PendingStage::None;
        return;
    }
    // The flag keeps the source from being removed twice, and tells abandonPendingOperation()
    // whether there is a show to put back.
    if (m_operation == Operation::MoveShow && !m_moveSourceRemoved) {
        m_schedulerData->removeShowFromSchedule(m_sourceStartTime, m_showToBeAdded.getId());
        m_schedulerData->updateModifiedDaysList(QDateTime::fromSecsSinceEpoch(m_sourceStartTime, Qt::LocalTime));
        m_moveSourceRemoved = true;
    }
    m_showStartSeconds = startTime;
    m_showStartTime = QDateTime::fromSecsSinceEpoch(startTime, Qt::LocalTime);
    CLogger::Debug(QStringLiteral("CSchedulerScene::slotAddShowUsingStartTime %1")
                       .arg(m_showStartTime.toString(Qt::ISODate)));
    m_showStartDate = m_showStartTime.date();
    m_placementAutoResolve = autoResolve;
    if (dayOutOfView(m_showStartDate)) {
        if (m_operation == Operation::MoveShow) {
            // The old item is deleted before the scene seeks to another date, while its column can
            // still be searched for it.
            removeShowItem(getShowItem(m_showToBeAdded.getTitle(), m_sourceStartTime));
            selectShowItem(nullptr);
        }
        // The stage has to be Loading before the seek, since pendingOperationIsFor() turns down
        // any other stage.
        if (m_operation == Operation::MoveShow || m_operation == Operation::CopyShow
            || m_operation == Operation::PlaceNewShow)
            m_pendingStage = PendingStage::Loading;
        seekToDate(m_showStartDate);
        return;
    }
    addShowFromCacheToSchedule();
}

void CSchedulerScene::addShowFromCacheToSchedule()
{
    DayScheduleNode *node = m_centralNode;
    for (int k = 0; k < kRingSize && node->container->getDateTime().date() != m_showStartDate; ++k)
        node = node->next;
    // Without a matching column the central node merely serves as a start; placeShowAt() compares
    // the dates itself.
    if (node->container->getDateTime().date() != m_showStartDate)
        node = m_centralNode;
    if (m_operation == Operation::MoveShow)
        removeShowItem(getShowItem(m_showToBeAdded.getTitle(), m_sourceStartTime));
    // The chosen start as it is: the dialog has already placed it on the
    // wall clock.
    placeShowAt(&m_showToBeAdded, node, m_showStartSeconds, m_placementAutoResolve);
    manageChildItem();
    m_operation = Operation::None;
    m_pendingStage = PendingStage::None;
}

// PlaceNewShow can wait for a distant day to load, as a move or copy does, but recordPlacement()
// adds no undo command for it.
void CSchedulerScene::addNewShow(const CShowInfo &show, qint64 startTime)
{
    m_operation = Operation::PlaceNewShow;
    m_showToBeAdded = show;
    slotAddShowUsingStartTime(startTime, true);
}

void CSchedulerScene::addShowInScheduler(const CShowInfo &show)
{
    m_showToBeAdded = show;
    CShowTimeDialog *dialog = showTimeDialog();
    if (!dialog)
        return;
    dialog->setDayOnlyMode(false);
    dialog->enabledPastDate(false);
    // Cleared before the dialog opens, so that after exec() a flag still false means no time was
    // chosen.
    m_dialogAnswered = false;
    m_pendingStage = PendingStage::Choosing;
    dialog->exec();
    // Closed without a time: the move or copy ends here.
    if (!m_dialogAnswered && (m_operation == Operation::MoveShow || m_operation == Operation::CopyShow)) {
        m_operation = Operation::None;
        m_pendingStage = PendingStage::None;
    }
}

// Tells whether the day now in the centre is the one a waiting operation asked for: the
// destination day for whole days, the date of the chosen start for shows.
bool CSchedulerScene::pendingOperationIsFor(const QDate &centralDate) const
{
    if (m_pendingStage != PendingStage::Loading)
        return false;
    if (m_operation == Operation::MoveDay || m_operation == Operation::CopyDay)
        return m_destinationDate == centralDate;
    if (m_operation == Operation::MoveShow || m_operation == Operation::CopyShow
        || m_operation == Operation::PlaceNewShow)
        return m_showStartDate == centralDate;
    return false;
}

// Gives up a pending operation and restores what was already taken from the schedule. The two
// flags matter here: without them a source that was never removed would be added a second time.
void CSchedulerScene::abandonPendingOperation()
{
    if (m_operation == Operation::MoveShow && m_moveSourceRemoved) {
        // The moved show goes back where it was.
        qint64 start = m_sourceStartTime;
        m_schedulerData->addShowToSchedule(&m_showToBeAdded, start, false);
        m_schedulerData->updateModifiedDaysList(QDateTime::fromSecsSinceEpoch(start, Qt::LocalTime));
    }
    if ((m_operation == Operation::MoveDay) && m_daySourceCleared) {
        // A moved day is rebuilt from the shows cached for it, one by one, and then marked as
        // modified.
        for (const CScheduledShowInfo &show : std::as_const(m_dayShowsCache))
            m_schedulerData->addShowToSchedule(show);
        m_schedulerData->updateModifiedDaysList(m_daySourceDate.startOfDay(Qt::LocalTime));
    }
    m_moveSourceRemoved = false;
    endDayOperation();
}

// Moving, copying and removing ---------------------------------------------

void CSchedulerScene::slotMoveShow()
{
    CShowInfo show;
    if (!m_selectedShowItem || !m_selectedShowItem->getShowInfo(show))
        return;
    const qint64 start = m_selectedShowItem->getShowStartTimeValue();
    if (CShowTimeDialog *dialog = showTimeDialog()) {
        dialog->setInitialTime(start);
        dialog->enabledPastDate(false);
    }
    m_operation = Operation::MoveShow;
    // The source stays in the schedule until a time is chosen, so closing the dialog leaves
    // nothing to restore.
    m_moveSourceRemoved = false;
    m_sourceStartTime = start;
    addShowInScheduler(show);
}

void CSchedulerScene::slotCopyShow()
{
    CShowInfo show;
    if (!m_selectedShowItem || !m_selectedShowItem->getShowInfo(show))
        return;
    const qint64 start = m_selectedShowItem->getShowStartTimeValue();
    if (CShowTimeDialog *dialog = showTimeDialog()) {
        dialog->setInitialTime(start);
        dialog->enabledPastDate(false);
    }
    m_operation = Operation::CopyShow;
    m_sourceStartTime = start;
    addShowInScheduler(show);
}

QPixmap CSchedulerScene::grabShowItemPixmap(const CShowInfo *show, const QRect &rect) const
{
    // The width is at least 1 because a pixmap of zero width is null and cannot be painted on. The
    // title starts 10 pixels in and leaves 40 free on the right: with a width of 300 it spans 10
    // to 260.
    QPixmap pixmap(qMax(1, rect.width()), 20);
    pixmap.fill(CUtil::getColorForShow(show->getTitle()));
    QPainter painter(&pixmap);
    painter.drawText(QRect(10, 0, rect.width() - 50, 20), Qt::AlignVCenter | Qt::AlignLeft, show->getTitle());
    return pixmap;
}

// Prepares the drag without running it. The payload gets its own copy of the show, so it does not
// depend on the item, which may be rebuilt during the drag; the drag takes ownership of the mime
// data.
static void startShowDrag(CSchedulerScene *scene, CShowItem *item, const CShowInfo &show, QDrag *drag, double scale)
{
    auto *payload = new CCustomMimeData;
    payload->setMimeType(QStringLiteral("CShowInfo"));
    payload->setShowInfo(new CShowInfo(show));
    drag->setMimeData(payload);
    QRect rect = item->boundingRect().toRect();
    // The item's width is in scene units, so it is scaled to match the view: 360 at a scale of 0.5
    // gives 180. The hot spot is then at 90, the middle of the top edge, so the pointer marks the
    // show's start.
    rect.setWidth(int(rect.width() * scale));
    drag->setPixmap(scene->grabShowItemPixmap(&show, rect));
    drag->setHotSpot(QPoint(rect.width() / 2, 0));
}

// Moves the selected show by dragging. The source leaves the data before the drag begins, and
// comes back if the drag ends with the move still open.
void CSchedulerScene::slotStartMoving()
{
    CShowInfo show;
    CShowItem *item = m_selectedShowItem;
    if (!item || !item->getShowInfo(show) || views().isEmpty())
        return;
    m_dropHandled = false;
    auto *drag = new QDrag(views().first());
    startShowDrag(this, item, show, drag, horizontalScale());
    const qint64 start = item->getShowStartTimeValue();
    const QDateTime day = QDateTime::fromSecsSinceEpoch(start, Qt::LocalTime);
    // Hidden and not deleted, since a cancelled drag shows the same item again.
    item->hide();
    m_sourceStartTime = start;
    m_showToBeAdded = show;
    // With the source gone, the overlap test in dragMoveEvent() does not count the show against
    // its own old place.
    m_schedulerData->removeShowFromSchedule(start, show.getId());
    m_schedulerData->updateModifiedDaysList(day);
    showWarningIcons(getDayScheduleContainer(day.date()));
    m_operation = Operation::MoveShow;
    m_moveSourceRemoved = true;
    m_pendingStage = PendingStage::Choosing;
    runDrag(drag);
    // The item may have been rebuilt meanwhile: find it again.
    CShowItem *old = getShowItem(show.getTitle(), start);
    if (m_dropHandled) {
        removeShowItem(old);
    } else if (m_operation == Operation::MoveShow) {
        if (old)
            old->show();
        qint64 back = start;
        m_schedulerData->addShowToSchedule(&show, back, true);
        m_schedulerData->updateModifiedDaysList(day);
        showWarningIcons(getDayScheduleContainer(day.date()));
    }
    m_moveSourceRemoved = false;
    m_operation = Operation::None;
    m_pendingStage = PendingStage::None;
    drag->deleteLater();
}

void CSchedulerScene::slotStartCopying()
{
    CShowInfo show;
    CShowItem *item = m_selectedShowItem;
    if (!item || !item->getShowInfo(show) || views().isEmpty()) {
        m_operation = Operation::None;
        return;
    }
    m_dropHandled = false;
    auto *drag = new QDrag(views().first());
    startShowDrag(this, item, show, drag, horizontalScale());
    // Set before the drag runs, so that dropEvent() keeps it and the placement is recorded as a
    // copy. The source stays in the schedule, so a cancelled copy needs no restoring.
    m_operation = Operation::CopyShow;
    m_sourceStartTime = item->getShowStartTimeValue();
    m_pendingStage = PendingStage::Choosing;
    runDrag(drag);
    m_operation = Operation::None;
    m_pendingStage = PendingStage::None;
    drag->deleteLater();
}

void CSchedulerScene::slotRemoveShow()
{
    if (!m_selectedShowItem)
        return;
    CCustomMessageBox box(views().isEmpty() ? nullptr : views().first());
    const QString answer = box.showMessageBox(tr("Remove show"),
        tr("Do you want to remove this show from the schedule?"), {tr("Yes"), tr("No")},
        CustomMessageBox::Question);
    // The selection may have gone with a rebuild while the box was open.
    if (answer != tr("Yes") || !m_selectedShowItem)
        return;
    CShowInfo show;
    // The command has to be recorded first: removeShow() deletes the item that supplies the show
    // and its start time.
    if (m_selectedShowItem->getShowInfo(show))
        m_undoRedoManager->addRemoveShowCommand(show, m_selectedShowItem->getShowStartTimeValue());
    removeShow(m_selectedShowItem);
}

void CSchedulerScene::removeShow(CShowItem *item)
{
    if (!item)
        return;
    // Start and id are read while the item still exists; removeShowItem() below deletes it, and
    // the day is still needed after that.
    const qint64 start = item->getShowStartTimeValue();
    m_schedulerData->removeShowFromSchedule(start, item->getShowId());
    const QDateTime day = QDateTime::fromSecsSinceEpoch(start, Qt::LocalTime);
    removeShowItem(item);
    showWarningIcons(getDayScheduleContainer(day.date()));
    m_schedulerData->updateModifiedDaysList(day);
}

// Removes the drawn item and leaves the schedule data alone. The item is deleted here, so callers
// must not use their pointer afterwards. Null is accepted, which lets callers pass the result of
// getShowItem() directly.
void CSchedulerScene::removeShowItem(CShowItem *item)
{
    if (!item)
        return;
    auto *container = dynamic_cast<CDayScheduleContainer *>(item->parentItem());
    if (container)
        container->removeShowItem(item);
    manageChildItem();
    const QDate day = CSchedulerTimeBase::dayOf(item->getShowStartTimeValue());
    // A show that crosses midnight has a second entry in the next day's column, found by start
    // time and title. It is removed while the item can still supply both.
    if (CDayScheduleContainer *next = getDayScheduleContainer(day.addDays(1)))
        next->removeBoundaryShowItem(item->getShowStartTimeValue(), item->getShowTitle());
    // Clears the selection so that it does not point at a deleted item.
    if (m_selectedShowItem == item)
        m_selectedShowItem = nullptr;
    delete item;
}

// Searches every column of the ring by title and exact start time, and returns null if none has
// the show.
CShowItem *CSchedulerScene::getShowItem(const QString &title, qint64 startTime) const
{
    DayScheduleNode *node = m_centralNode;
    for (int k = 0; k < kRingSize; ++k, node = node->next) {
        if (CShowItem *item = node->container->getShowItem(title, startTime))
            return item;
    }
    return nullptr;
}

void CSchedulerScene::slotDisplayProperties()
{
    CShowInfo show;
    if (!m_selectedShowItem || !m_selectedShowItem->getShowInfo(show))
        return;
    CPropertyWidget::instance()->showScheduledShowProperty(&show, long(m_selectedShowItem->getShowStartTimeValue()),
        long(m_selectedShowItem->getShowEndTimeValue()));
    emit signalSetCurrentWidget(10);
}

void CSchedulerScene::slotPutShowBefore()
{
    CShowInfo show;
    qint64 duration = 0;
    if (m_showItemToPlace && m_showItemToPlace->getShowInfo(show))
        duration = show.getDurationInMilliseconds() / 1000;
    qint64 start = qint64(m_referenceShow.getShowStartTime()) - duration;
    // Rounds down to a full minute. A reference at 36000 s and a length of 1830 s give 34170, then
    // 34140, so the show ends 30 seconds before the reference. Adding 60 before the second modulo
    // keeps the remainder positive for negative values too.
    start -= ((start % 60) + 60) % 60;
    moveShowTo(m_showItemToPlace, start);
}

void CSchedulerScene::slotPutShowAfter()
{
    const qint64 end = qint64(m_referenceShow.getShowStartTime()) + qint64(m_referenceShow.getDurationInSeconds());
    // Goes to the next full minute after the reference ends: 36030 becomes 36060. An end exactly
    // on a minute also moves on, from 36000 to 36060.
    moveShowTo(m_showItemToPlace, end - ((end % 60) + 60) % 60 + 60);
}

// Both refusals, an unread day and a start in the past, come before the removal, so a refused move
// leaves the show where it is.
void CSchedulerScene::moveShowTo(CShowItem *item, qint64 startTime)
{
    if (refuseUnreadDay(CSchedulerTimeBase::dayOf(startTime)))
        return;
    if (startTime < CSchedulerTimeBase::serverNow()) {
        CNotificationManager::instance()->showNotification(
            tr("Show"), tr("can't schedule in past time "), false, ErrorSeverityLevel::Error);
        return;
    }
    CShowInfo show;
    if (item) {
        // The show is copied out first, because removeShow() deletes the item.
        item->getShowInfo(show);
        removeShow(item);
    }
    setShowToBeAdded(show);
    slotAddShowUsingStartTime(startTime, false);
}

// Selection ----------------------------------------------------------------

QList<CShowItem *> CSchedulerScene::getShowsAtPos(const QPointF &point) const
{
    QList<CShowItem *> shows;
    for (QGraphicsItem *item : items(point)) {
        if (item->type() == SchedulerItemType::ShowItem && item->isVisible())
            shows.append(static_cast<CShowItem *>(item));
    }
    return shows;
}

// Where shows overlap, the one that starts last wins. With equal starts the first in the list
// stays, which is the topmost, as items() returns items from top to bottom.
CShowItem *CSchedulerScene::getShowItemWithHighestStartTimeValue(const QPointF &point) const
{
    CShowItem *latest = nullptr;
    for (CShowItem *item : getShowsAtPos(point)) {
        if (!latest || item->getShowStartTimeValue() > latest->getShowStartTimeValue())
            latest = item;
    }
    return latest;
}

int CSchedulerScene::getGraphicsItemTypeUnderMouse(const QGraphicsSceneMouseEvent *event) const
{
    const QList<QGraphicsItem *> under = items(event->scenePos());
    return under.isEmpty() ? 0 : under.first()->type();
}

void CSchedulerScene::handleShowItemClicked(const QGraphicsSceneMouseEvent *event)
{
    // A click on the day option widget must not change the selection of shows lying under it.
    if (m_dayOptionWidget->isClicked())
        return;
    CShowItem *item = getShowItemWithHighestStartTimeValue(event->scenePos());
    selectShowItem(item);
    repositionProxyWidget(item);
    m_dayOptionWidget->setClicked(false);
}

void CSchedulerScene::selectShowItem(CShowItem *item)
{
    // In single-day mode, selecting an item skips this pass over the ring; a null item clears the
    // marks in every column in either mode.
    if (!m_singleDay || !item) {
        DayScheduleNode *node = m_centralNode;
        for (int k = 0; k < kRingSize; ++k, node = node->next)
            node->container->deSelectAllShowItems();
    }
    if (item) {
        if (auto *container = dynamic_cast<CDayScheduleContainer *>(item->parentItem()))
            container->selectShowItem(item);
    }
    m_selectedShowItem = item;
}

void CSchedulerScene::repositionProxyWidget(QGraphicsItem *item)
{
    if (!item)
        return;
    // As a child the bar follows the item, and Qt deletes children along with their parent, so the
    // bar needs another parent before the item is deleted.
    m_showOptionWidget->setParentItem(item);
    m_showOptionWidget->show();
    // Aligns the bar with the item's right edge. Its width is divided by the horizontal scale to
    // get item units: with an item of 360, a bar of 60 and a scale of 0.5 it starts at 360 - 120 =
    // 240.
    m_showOptionWidget->setPos(item->boundingRect().width() - m_showOptionWidget->boundingRect().width()
            / horizontalScale(), 0);
    detachDayOptionWidget();
    // Only shows have a start time to compare. One that has already started gets a read-only bar;
    // for other item types the pointer is null and the actions stay enabled.
    const auto *show = item->type() == SchedulerItemType::ShowItem ? static_cast<CShowItem *>(item) : nullptr;
    if (show && show->getShowStartTimeValue() < CSchedulerTimeBase::serverNow())
        m_showOptionWidget->setModeReadOnly();
    else
        m_showOptionWidget->setContextMenuActionsEnabled(true);
    update();
}
