// CSchedulerScene: moving, copying and clearing whole days, the day option
// bar of the week view and the day menu of the day view.
#include "CSchedulerScene.h"

#include "CCustomContextMenu.h"
#include "CCustomContextMenuAction.h"
#include "CCustomMessageBox.h"
#include "CCustomMimeData.h"
#include "CDayHeader.h"
#include "CDayScheduleContainer.h"
#include "CScheduleOptionWidget.h"
#include "CSchedulerData.h"
#include "CSchedulerTimeBase.h"
#include "CWallClockReadings.h"
#include "CSchedulerView.h"
#include "CShowItem.h"
#include "CShowTimeDialog.h"
#include "CUndoRedoManager.h"
#include "SchedulerItemTypes.h"

#include <QCursor>
#include <QDrag>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

// Runs whole-day operations on the scheduler scene. The source day's shows go into
// m_dayShowsCache, a destination is chosen in a dialog or by a drag, checkDestinationDaySchedule
// and slotOverwriteDestinationDay decide whether it may be filled, and addDayFromCacheToSchedule
// places the shows and records the undo command. m_operation says what is under way and
// m_pendingStage how far it has come: Choosing, Checking, then Loading if the view must first seek
// to the destination. Both are reset by endDayOperation. Clearing a day skips these stages and
// works straight on the selected day's column.
void CSchedulerScene::createContextMenu()
{
    // The menu is built once and needs a view as its parent. A call made before the scene has a
    // view does nothing, so a later call can still build it.
    if (m_dayContextMenu || views().isEmpty())
        return;
    m_dayContextMenu = new CCustomContextMenu(views().first());
    m_viewWeekAction = m_dayContextMenu->addContextMenuAction(tr("View week"));
    m_viewWeekAction->setObjectName(QStringLiteral("contextMenuActionViewWeek"));
    m_moveDayAction = m_dayContextMenu->addContextMenuAction(tr("Move day"));
    m_moveDayAction->setObjectName(QStringLiteral("contextMenuActionMoveDay"));
    m_copyDayAction = m_dayContextMenu->addContextMenuAction(tr("Copy day"));
    m_copyDayAction->setObjectName(QStringLiteral("contextMenuActionCopyDay"));
    m_clearDayAction = m_dayContextMenu->addContextMenuAction(tr("Clear day"));
    m_clearDayAction->setObjectName(QStringLiteral("contextMenuActionClearDay"));
    connect(m_viewWeekAction, &CCustomContextMenuAction::triggered, this, &CSchedulerScene::slotViewWeek);
    connect(m_moveDayAction, &CCustomContextMenuAction::triggered, this, &CSchedulerScene::slotMoveDay);
    connect(m_copyDayAction, &CCustomContextMenuAction::triggered, this, &CSchedulerScene::slotCopyDay);
    connect(m_clearDayAction, &CCustomContextMenuAction::triggered, this, &CSchedulerScene::slotClearDay);
}

void CSchedulerScene::enableContextMenuAction(bool enabled)
{
    // View week is left out because it stays usable on an empty day.
    for (CCustomContextMenuAction *action : {m_moveDayAction, m_copyDayAction, m_clearDayAction}) {
        if (action)
            action->setEnabled(enabled);
    }
}

void CSchedulerScene::slotShowDayContextMenu(const QDateTime &day)
{
    m_selectedDay = day;
    if (!m_dayContextMenu)
        return;
    // The shows are counted in the central column, the one the day view displays, not looked up
    // through the day passed in.
    const bool hasShows = !m_centralNode->container->getShowItemList().isEmpty();
    enableContextMenuAction(hasShows);
    // A past day with shows can still be copied but not moved or cleared. With a set-up date of 10
    // May, 9 May offers only the copy, while 10 May itself keeps all three because the comparison
    // is strict.
    if (hasShows && m_setUpDateTime.date() > m_centralNode->header->getDateTime().date()) {
        m_moveDayAction->setEnabled(false);
        m_clearDayAction->setEnabled(false);
    }
    m_viewWeekAction->setEnabled(true);
    m_dayContextMenu->slotShowContextMenu(QCursor::pos());
}

void CSchedulerScene::repositionDayProxyWidget(QGraphicsItem *item)
{
    if (!item || item->type() != SchedulerItemType::DayHeader)
        return;
    auto *header = static_cast<CDayHeader *>(item);
    const QRectF bounds = header->boundingRect();
    const QRectF option = m_dayOptionWidget->boundingRect();
    m_dayOptionWidget->setParentItem(header);
    m_dayOptionWidget->show();
    // Centres the bar on the middle of the header's bottom edge. The bar's size is divided by the
    // view scale to get scene units: with a header 300 wide, a bar 60 wide and a scale of 2, x is
    // 150 - 15 = 135.
    m_dayOptionWidget->setPos(bounds.width() / 2 - option.width() / (2 * horizontalScale()),
        bounds.height() - option.height() / (2 * verticalScale()));
    // Takes the show option bar off its item, so that it is not displayed together with the day
    // bar.
    manageChildItem();
    m_selectedDay = header->getDateTime();
    CDayScheduleContainer *container = getDayScheduleContainer(m_selectedDay.date());
    if (container && !container->getShowItemList().isEmpty()) {
        m_dayOptionWidget->setContextMenuActionsEnabled(true);
        if (m_setUpDateTime.date() >= m_selectedDay.date())
            m_dayOptionWidget->setModeReadOnly();
    } else {
        m_dayOptionWidget->setContextMenuActionsEnabled(false);
    }
    update();
}

void CSchedulerScene::handleDayHeaderClicked(CDayHeader *header)
{
    if (m_singleDay)
        slotShowDayContextMenu(getCentralDayDateTime());
    else
        repositionDayProxyWidget(header);
    manageChildItem();
    m_dayOptionWidget->setClicked(false);
    selectShowItem(nullptr);
    update();
}

void CSchedulerScene::handleDayScheduleContainerClicked(const QGraphicsSceneMouseEvent *)
{
    // A click that reaches the column while the day bar is marked as clicked only puts the bar
    // back in place. The show selection is kept, and the mark is reset so that the next click is
    // handled normally.
    if (!m_singleDay && m_dayOptionWidget->isClicked()) {
        QGraphicsItem *parent = m_dayOptionWidget->parentItem();
        if (parent && parent->type() == SchedulerItemType::DayHeader)
            repositionDayProxyWidget(parent);
        else
            detachDayOptionWidget();
        m_dayOptionWidget->setClicked(false);
        return;
    }
    manageChildItem();
    detachDayOptionWidget();
    selectShowItem(nullptr);
    update();
}

// Moving and copying days --------------------------------------------------

void CSchedulerScene::saveDayShowsInCache(const QDateTime &day)
{
    m_dayShowsCache.clear();
    CDayScheduleContainer *container = getDayScheduleContainer(day.date());
    if (!container)
        return;
    for (const CShowItem *item : container->getShowItemList()) {
        const qint64 start = item->getShowStartTimeValue();
        // The lookup below goes by start alone and fills a list. If two items share a start, the
        // first pass stores what was found for both; without this skip the second pass would store
        // it again.
        if (m_dayShowsCache.contains(start))
            continue;
        QList<CScheduledShowInfo> shows;
        m_schedulerData->getShowFromSchedule(shows, start);
        for (const CScheduledShowInfo &show : std::as_const(shows))
            m_dayShowsCache.insert(start, show);
    }
}

void CSchedulerScene::endDayOperation()
{
    // Relies on m_selectedDay. Once the shows have been placed it names the destination, no longer
    // the source.
    if (CDayScheduleContainer *source = getDayScheduleContainer(m_selectedDay.date()))
        source->setMovable(false);
    m_operation = Operation::None;
    m_pendingStage = PendingStage::None;
    m_dayShowsCache.clear();
    m_daySourceShows.clear();
    m_daySourceCleared = false;
}

static void runDayDialog(CShowTimeDialog *dialog, const QDateTime &day)
{
    dialog->setInitialDay(day);
    dialog->setDayOnlyMode(true);
    dialog->enabledPastDate(false);
    // Blocks until the dialog is closed, which lets the callers judge the outcome from
    // m_pendingStage right afterwards.
    dialog->exec();
}

void CSchedulerScene::slotMoveDay()
{
    if (refuseUnreadDay(m_selectedDay.date()))
        return;
    saveDayShowsInCache(m_selectedDay);
    m_operation = Operation::MoveDay;
    // Choosing marks that no date has been accepted yet. checkDestinationDaySchedule either moves
    // the stage on to Checking or ends the operation, so finding Choosing after the dialog means
    // nothing was started.
    m_pendingStage = PendingStage::Choosing;
    if (CShowTimeDialog *dialog = showTimeDialog())
        runDayDialog(dialog, m_selectedDay);
    // Closed without a date, or the source day chosen: nothing happens.
    if (m_pendingStage == PendingStage::Choosing)
        endDayOperation();
}

void CSchedulerScene::slotCopyDay()
{
    if (refuseUnreadDay(m_selectedDay.date()))
        return;
    // Same course as slotMoveDay. The operation value makes the difference later: a copy leaves
    // the source day uncleared and records a copy command.
    saveDayShowsInCache(m_selectedDay);
    m_operation = Operation::CopyDay;
    m_pendingStage = PendingStage::Choosing;
    if (CShowTimeDialog *dialog = showTimeDialog())
        runDayDialog(dialog, m_selectedDay);
    if (m_pendingStage == PendingStage::Choosing)
        endDayOperation();
}

QPixmap CSchedulerScene::grabDayItemPixmap(QGraphicsItem *header) const
{
    if (views().isEmpty() || !header)
        return QPixmap();
    QGraphicsView *view = views().first();
    const QPoint topLeft = view->mapFromScene(header->sceneBoundingRect().topLeft());
    // Takes the header's horizontal position but the viewport's full height, so the picture shows
    // the day's whole visible column and not just its header.
    const QRect area(topLeft.x(), 0, int(header->boundingRect().width() * horizontalScale()) + 2,
        view->viewport()->height() + 2);
    const QPixmap grabbed = view->viewport()->grab(area);
    QPixmap pixmap(grabbed.size());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(0, 0, grabbed);
    // DestinationIn keeps the grabbed colours and multiplies their opacity by the fill's alpha,
    // here 200 of 255, leaving the picture about 78% opaque.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(pixmap.rect(), QColor(0, 0, 0, 200));
    painter.end();
    return pixmap;
}

void CSchedulerScene::startDayDrag(Operation operation)
{
    QGraphicsItem *header = m_dayOptionWidget->parentItem();
    if (!header || header->type() != SchedulerItemType::DayHeader || views().isEmpty())
        return;
    m_dropHandled = false;
    m_selectedDay = static_cast<CDayHeader *>(header)->getDateTime();
    // Checked before the drag object is created and before any operation state is set, so a
    // refusal leaves nothing to undo.
    if (refuseUnreadDay(m_selectedDay.date()))
        return;
    auto *drag = new QDrag(views().first());
    auto *payload = new CCustomMimeData;
    payload->setMimeType(QStringLiteral("CDayHeader"));
    // The drag takes ownership of the payload, so only the drag itself has to be disposed of at
    // the end.
    drag->setMimeData(payload);
    // Hidden before the grab below, otherwise the bar would appear in the drag picture.
    m_dayOptionWidget->hide();
    drag->setPixmap(grabDayItemPixmap(header));
    drag->setHotSpot(QPoint(int(header->boundingRect().width() * horizontalScale()) / 2, 0));
    saveDayShowsInCache(m_selectedDay);
    m_operation = operation;
    m_pendingStage = PendingStage::Choosing;
    CDayScheduleContainer *source = getDayScheduleContainer(m_selectedDay.date());
    // Only a move makes the source column movable; a copy leaves it as it is.
    if (operation == Operation::MoveDay && source)
        source->setMovable(true);
    runDrag(drag);
    if (source)
        source->setMovable(false);
    // Released outside, refused or dropped on its own day: nothing happens.
    if (m_pendingStage == PendingStage::Choosing)
        endDayOperation();
    drag->deleteLater();
}

void CSchedulerScene::slotStartMovingDay()
{
    startDayDrag(Operation::MoveDay);
}

void CSchedulerScene::slotStartCopyingDay()
{
    startDayDrag(Operation::CopyDay);
}

void CSchedulerScene::checkDestinationDaySchedule(const QDate &date)
{
    // Dropping a day on itself would clear and refill the same column, so the operation ends here
    // without touching the schedule.
    if (date == m_selectedDay.date()) {
        endDayOperation();
        return;
    }
    m_destinationDate = date;
    // A destination on screen that was not read takes nothing; one off
    // screen is read before it takes the shows.
    if (getDayScheduleContainer(date) && refuseUnreadDay(date)) {
        endDayOperation();
        return;
    }
    m_pendingStage = PendingStage::Checking;
    // A destination on screen is answered at once from its column. For one off screen the schedule
    // of that single day is requested, and the operation stays in Checking until
    // slotOverwriteDestinationDay is called with the answer.
    if (CDayScheduleContainer *destination = getDayScheduleContainer(date)) {
        slotOverwriteDestinationDay(!destination->getShowItemList().isEmpty());
        return;
    }
    const QDateTime day = date.startOfDay(Qt::LocalTime);
    m_schedulerData->getSchedule(day, day, true);
}

QString CSchedulerScene::showMessage(const QString &text)
{
    CCustomMessageBox box(views().isEmpty() ? nullptr : views().first());
    // Returns the text of the chosen button in the user's language, so callers must compare it
    // with tr("Yes") and not with a fixed word.
    return box.showMessageBox(tr("Schedule"), text, {tr("Yes"), tr("No")}, CustomMessageBox::Question);
}

void CSchedulerScene::slotOverwriteDestinationDay(bool destinationHasShows)
{
    // An answer nobody waits for (the operation was given up meanwhile).
    if (m_pendingStage != PendingStage::Checking
        || (m_operation != Operation::MoveDay && m_operation != Operation::CopyDay))
        return;
    // Only a clear "Yes" overwrites; closing the box declines.
    if (destinationHasShows && showMessage(tr("Overwrite the day?")) != tr("Yes")) {
        endDayOperation();
        return;
    }
    if (CDayScheduleContainer *source = getDayScheduleContainer(m_selectedDay.date()))
        source->setMovable(false);
    // The source date and shows are noted before a move clears the column and before a seek can
    // take it off screen. The undo command needs both later.
    m_daySourceDate = m_selectedDay.date();
    m_daySourceShows = getScheduleForDay(m_daySourceDate);
    if (m_operation == Operation::MoveDay) {
        clearDay(m_selectedDay);
        // Stays set while the source is empty and the shows exist only in the cache; it is reset
        // once they have been placed.
        m_daySourceCleared = true;
    }
    if (dayOutOfView(m_destinationDate)) {
        // Set before the seek because slotUpdateScene looks for this stage: when the destination
        // is the central day and has been read, it calls addDayFromCacheToSchedule itself.
        m_pendingStage = PendingStage::Loading;
        seekToDate(m_destinationDate);
        return;
    }
    addDayFromCacheToSchedule(m_destinationDate);
}

void CSchedulerScene::addDayFromCacheToSchedule(const QDate &date)
{
    if (m_operation != Operation::MoveDay && m_operation != Operation::CopyDay)
        return;
    if (refuseUnreadDay(date)) {
        abandonPendingOperation();
        return;
    }
    // Must be read before clearDay empties the column, since undo restores the destination from
    // it.
    const CDaySchedule destinationShows = getScheduleForDay(date);
    m_selectedDay = date.startOfDay(Qt::LocalTime);
    clearDay(m_selectedDay);
    QMultiMap<qint64, CScheduledShowInfo> placed;
    CWallClockReadings readings;
    for (auto it = m_dayShowsCache.cbegin(); it != m_dayShowsCache.cend(); ++it) {
        CScheduledShowInfo show = it.value();
        // Shows keep their local time of day rather than a fixed distance in seconds. One that
        // started at 20:30 is placed at 20:30 on the new date, even if a clock change lies between
        // the two days.
        const QDateTime oldStart = QDateTime::fromSecsSinceEpoch(it.key(), Qt::LocalTime);
        const qint64 start = CSchedulerTimeBase::atWallClock(date, oldStart.time());
        show.setShowStartTime(quint32(start));
        placed.insert(start, show);
        m_schedulerData->addShowToSchedule(show);
        addShowItem(show, readings);
    }
    m_dayShowsCache = placed;
    CDayScheduleContainer *container = getDayScheduleContainer(date);
    showWarningIcons(container ? container : m_centralNode->container);
    m_schedulerData->updateModifiedDaysList(m_selectedDay);
    // The move command takes the source first and the destination second; the copy command takes
    // them the other way round.
    if (m_operation == Operation::MoveDay)
        m_undoRedoManager->addMoveDayCommand(m_daySourceShows, m_daySourceDate, destinationShows, date);
    else
        m_undoRedoManager->addCopyDayCommand(destinationShows, date, m_daySourceShows, m_daySourceDate);
    m_daySourceCleared = false;
    endDayOperation();
}

// Clearing -----------------------------------------------------------------

void CSchedulerScene::slotClearDay()
{
    // Columns re-dated by a seek still hold another day's items.
    if (!m_itemsLoaded || refuseUnreadDay(m_selectedDay.date()))
        return;
    // Taken before clearDay, which removes the items this snapshot is built from.
    const CDaySchedule shows = getScheduleForDay(m_selectedDay.date());
    m_undoRedoManager->addClearDayCommand(shows, m_selectedDay);
    clearDay(m_selectedDay);
}

void CSchedulerScene::clearDay(const QDateTime &day)
{
    CDayScheduleContainer *container = getDayScheduleContainer(day.date());
    // A column re-dated by a seek still holds the previous day's items; a
    // day not read takes no change.
    if (!container || !m_itemsLoaded || refuseUnreadDay(day.date())) {
        // The day bar is detached on this path too, so after clearDay it hangs on no header
        // whether or not the day was cleared.
        detachDayOptionWidget();
        return;
    }
    for (CShowItem *item : container->getShowItemList()) {
        // The schedule entry goes first because its start and id are read from the item, which the
        // next call removes.
        m_schedulerData->removeShowFromSchedule(item->getShowStartTimeValue(), item->getShowId());
        removeShowItem(item);
    }
    // The icons are drawn from the overlaps held in the schedule data, so this has to follow the
    // removals above. It also refreshes the next day's column if that is on screen.
    showWarningIcons(container);
    container->clearShowItemList();
    m_schedulerData->updateModifiedDaysList(day);
    detachDayOptionWidget();
}

CDaySchedule CSchedulerScene::getScheduleForDay(const QDate &date) const
{
    // Built from the items in the day's column, not from the schedule data. A day without a column
    // therefore gives the same empty result as a day without shows, and items that supply no show
    // information are left out.
    CDaySchedule shows;
    CDayScheduleContainer *container = getDayScheduleContainer(date);
    if (!container)
        return shows;
    for (const CShowItem *item : container->getShowItemList()) {
        CShowInfo show;
        if (item->getShowInfo(show))
            shows.insert(item->getShowStartTimeValue(), show);
    }
    return shows;
}

// Undo, redo and saving ----------------------------------------------------

void CSchedulerScene::slotUndo()
{
    // Steps back through recorded commands, such as those added by slotClearDay and
    // addDayFromCacheToSchedule.
    m_undoRedoManager->undo();
}

void CSchedulerScene::slotRedo()
{
    m_undoRedoManager->redo();
}

void CSchedulerScene::slotUpdateSchedule()
{
    m_schedulerData->slotUpdateSchedule();
}
