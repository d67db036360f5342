/*
 * Sets up the calendar scene and steers it through dates and views. Seven linked column nodes form
 * a ring, and m_centralNode marks the day in focus. A seek turns or re-dates that ring, then
 * showScheduleContainer starts a load for day or week view, with m_singleDay deciding which. The
 * load reads its dates from the central container, so re-dating has to come before it.
 * m_itemsLoaded turns false with each such request, while m_operation and m_pendingStage tell
 * whether a placement or day operation is still waiting for its destination.
 */
#include "CSchedulerScene.h"

#include "CArrowButton.h"
#include "CDayHeader.h"
#include "CDayScheduleContainer.h"
#include "CGraphicsTextItem.h"
#include "CLogger.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CProgressIndicator.h"
#include "CScheduleOptionWidget.h"
#include "CSchedulerData.h"
#include "CSchedulerTimeBase.h"
#include "CSchedulerView.h"
#include "CShowItem.h"
#include "CShowTimeDialog.h"
#include "CShowTimeLineGrid.h"
#include "CUndoRedoManager.h"
#include "CUtil.h"
#include "ResultCode.h"

#include <QBrush>
#include <QPen>

#include <algorithm>

namespace {
constexpr double kDayWidth = 360;
// One unit a minute: 24 * 60 = 1440, so a y inside a column is a minute of the day.
constexpr double kDayHeight = 1440;
// Places of the central day counted from the leftmost column, with three days on either side: 3 +
// 1 + 3 must stay equal to kRingSize.
constexpr int kCentralIndex = 3;
// The hour labels: grey, dark enough to read on the white calendar.
const QColor kHourLabelColour(0x55, 0x55, 0x55);
} // namespace

CSchedulerScene::CSchedulerScene(QObject *parent)
    : QGraphicsScene(parent)
{
    m_timeLineSteps = {{3, 1}, {6, 2}, {12, 3}, {18, 4}, {24, 6}};
    // Seven columns of 360 make 2520; a label column of 120 on each side gives the width 2760,
    // starting at -120.
    setSceneRect(-120, -170, 2760, 1650);
    // A few hundred items that move and change at every load: a BSP index
    // costs more to keep up than it saves.
    setItemIndexMethod(QGraphicsScene::NoIndex);
    // The ring must exist before setUpScene, which fills its nodes. The schedule data, option bars
    // and line grid are made only afterwards, so setUpScene may not call anything that uses them,
    // such as the show functions that start a load.
    createDayScheduleContainerCircularTraverser();
    setUpScene();
    m_schedulerData = new CSchedulerData;
    setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));

    m_showOptionWidget = new CScheduleOptionWidget(CScheduleOptionWidget::ShowOptions);
    addItem(m_showOptionWidget);
    m_showOptionWidget->hide();
    m_dayOptionWidget = new CScheduleOptionWidget(CScheduleOptionWidget::DayOptions);
    addItem(m_dayOptionWidget);
    // Above the day headers and arrow buttons, which have z value 2, and the line grid, which has
    // 1.
    m_dayOptionWidget->setZValue(3);
    m_dayOptionWidget->hide();

    m_timeLineGrid = new CShowTimeLineGrid;
    addItem(m_timeLineGrid);
    m_timeLineGrid->setPos(0, 0);
    m_timeLineGrid->setZValue(1);
    m_timeLineGrid->hide();

    m_undoRedoManager = new CUndoRedoManager(this);
    m_magnetMinutes = 5;

    connect(this, &CSchedulerScene::signalAddShowItem, this, &CSchedulerScene::slotAddShowItem);
    connect(m_schedulerData, &CSchedulerData::signalUpdateScene, this, &CSchedulerScene::slotUpdateScene);
    connect(m_schedulerData, &CSchedulerData::signalAutoSaveProgressIndicatorStatus, this,
        &CSchedulerScene::slotAutoSaveProgressIndicatorStatus);
    connect(m_schedulerData, &CSchedulerData::signalDestinationDayHasShows, this,
        &CSchedulerScene::slotOverwriteDestinationDay);
    // A day replaced by the server's copy: no undo may bring back an edit
    // of the changes dropped, nor rest on one.
    connect(m_schedulerData, &CSchedulerData::signalServerCopyTaken, m_undoRedoManager, &CUndoRedoManager::clear);
    // A load that failed brings no rebuild: the busy indicator must not spin on.
    connect(m_schedulerData, &CSchedulerData::signalUpdateUiOnRetrieve, this,
        [this](int status, const CScheduledShowsInformation &, ScheduleDays days) {
            // The loads started by the show functions span seven or nine days. A failed read with
            // days at 1 or less leaves both the indicator and a pending operation as they are.
            if (status != ResultCode::Success && days > 1) {
                hideprogressIndicator();
                // The day a pending operation waited for will not come.
                if (m_pendingStage == PendingStage::Loading)
                    abandonPendingOperation();
            }
        });

    connect(m_showOptionWidget, &CScheduleOptionWidget::signalDisplayProperties, this,
        &CSchedulerScene::slotDisplayProperties);
    connect(m_showOptionWidget, &CScheduleOptionWidget::signalCopyShow, this, &CSchedulerScene::slotCopyShow);
    connect(m_showOptionWidget, &CScheduleOptionWidget::signalMoveShow, this, &CSchedulerScene::slotMoveShow);
    connect(m_showOptionWidget, &CScheduleOptionWidget::signalRemoveShow, this, &CSchedulerScene::slotRemoveShow);
    connect(m_showOptionWidget, &CScheduleOptionWidget::signalStartMoving, this, &CSchedulerScene::slotStartMoving);
    connect(m_showOptionWidget, &CScheduleOptionWidget::signalStartCopying, this,
        &CSchedulerScene::slotStartCopying);

    connect(m_dayOptionWidget, &CScheduleOptionWidget::signalViewDay, this, &CSchedulerScene::slotViewDay);
    connect(m_dayOptionWidget, &CScheduleOptionWidget::signalCopyDay, this, &CSchedulerScene::slotCopyDay);
    connect(m_dayOptionWidget, &CScheduleOptionWidget::signalMoveDay, this, &CSchedulerScene::slotMoveDay);
    connect(m_dayOptionWidget, &CScheduleOptionWidget::signalClearDay, this, &CSchedulerScene::slotClearDay);
    connect(m_dayOptionWidget, &CScheduleOptionWidget::signalStartMoving, this,
        &CSchedulerScene::slotStartMovingDay);
    connect(m_dayOptionWidget, &CScheduleOptionWidget::signalStartCopying, this,
        &CSchedulerScene::slotStartCopyingDay);

    connect(m_undoRedoManager, &CUndoRedoManager::signalRedoStackState, this,
        &CSchedulerScene::signalRedoStackState);
    connect(m_undoRedoManager, &CUndoRedoManager::signalUndoStackState, this,
        &CSchedulerScene::signalUndoStackState);
}

CSchedulerScene::~CSchedulerScene()
{
    // The option bars may hang on items that the scene deletes itself.
    delete m_showOptionWidget;
    delete m_dayOptionWidget;
    delete m_timeLineGrid;
    // Created without a parent, so it has to be deleted here.
    delete m_schedulerData;
    delete m_undoRedoManager;
    releaseDayScheduleNodes();
    releaseTimeValues();
}

// Links seven empty nodes in both directions. Containers and headers stay null until setUpScene
// fills them, and the central node is only provisional: setUpScene moves it three nodes on.
void CSchedulerScene::createDayScheduleContainerCircularTraverser()
{
    auto *first = new DayScheduleNode;
    DayScheduleNode *last = first;
    for (int i = 1; i < kRingSize; ++i) {
        auto *node = new DayScheduleNode;
        node->previous = last;
        last->next = node;
        last = node;
    }
    // Closes the ring. The walks over it count to kRingSize and never test for null, so both end
    // links must be set.
    last->next = first;
    first->previous = last;
    m_centralNode = first;
}

// Frees only the links. The containers and headers were given to the scene by addItem, and
// QGraphicsScene deletes its items itself. The loop counts nodes because a ring has no null end,
// and reads next before the node is gone.
void CSchedulerScene::releaseDayScheduleNodes()
{
    if (!m_centralNode)
        return;
    DayScheduleNode *node = m_centralNode;
    for (int i = 0; i < kRingSize; ++i) {
        DayScheduleNode *next = node->next;
        delete node;
        node = next;
    }
    m_centralNode = nullptr;
}

void CSchedulerScene::setUpScene()
{
    // Today is taken from the scheduler's server time, not directly from this machine's clock,
    // then shown as local time.
    m_setUpDateTime = QDateTime::fromSecsSinceEpoch(CSchedulerTimeBase::serverNow(), Qt::LocalTime);
    m_selectedDay = m_setUpDateTime;
    DayScheduleNode *node = m_centralNode;
    DayScheduleNode *central = node;
    for (int i = 0; i < kRingSize; ++i) {
        const double x = i * kDayWidth;
        node->container = new CDayScheduleContainer(this, 0, 0, kDayWidth, kDayHeight);
        addItem(node->container);
        node->container->setPositionOnScene(x, 0);
        node->header = new CDayHeader(this, 0, 0, 100, 60);
        addItem(node->header);
        node->header->setPos(x, 0);
        node->header->setZValue(2);
        // Node 0 gets today - 3 at x 0, node 3 today at x 1080, node 6 today + 3 at x 2160.
        const QDateTime date = m_setUpDateTime.addDays(i - kCentralIndex);
        node->container->setDateTime(date);
        node->header->setDateTime(date);
        if (i == kCentralIndex)
            central = node;
        node = node->next;
    }
    m_centralNode = central;
    node = m_centralNode;
    // Records the slots once, counted from the central node: 1080, 1440, 1800, 2160, then round to
    // 0, 360, 720. shuffleDayScheduleContainers relies on this order, so it must run after the
    // central node has been moved to today's column.
    for (int k = 0; k < kRingSize; ++k) {
        m_containerPositions.at(std::size_t(k)) = node->container->getPositionOnScene();
        node = node->next;
    }
    // The order matters: createTimeLineItem starts its labels at whatever hour m_timeValues points
    // to.
    createTimeValues();
    setTimeLineStartTime(24);
    createTimeLineItem();
}

// Links the texts of hours 1 to 24 into a circle and leaves m_timeValues on hour 1, the position
// setTimeLineStartTime counts from.
void CSchedulerScene::createTimeValues()
{
    Time *first = nullptr;
    Time *last = nullptr;
    for (int hour = 1; hour <= 24; ++hour) {
        auto *node = new Time;
        node->text = CUtil::hourLabelText(hour);
        if (last)
            last->next = node;
        else
            first = node;
        last = node;
    }
    last->next = first;
    m_timeValues = first;
}

// The fixed count of 24 matches createTimeValues. It frees the whole circle from whichever hour
// m_timeValues has been turned to.
void CSchedulerScene::releaseTimeValues()
{
    if (!m_timeValues)
        return;
    Time *node = m_timeValues;
    for (int i = 0; i < 24; ++i) {
        Time *next = node->next;
        delete node;
        node = next;
    }
    m_timeValues = nullptr;
}

// Turns the circle so that m_timeValues points at the given hour. Hours 0 and 24 mean the same
// text; others outside 0 to 24 are ignored. The steps are relative, so the result is right only
// while the pointer is still on hour 1: 24 takes 23 steps.
void CSchedulerScene::setTimeLineStartTime(int hour)
{
    if (hour > 24 || hour < 0)
        return;
    const int steps = (hour == 0 ? 24 : hour) - 1;
    for (int i = 0; i < steps; ++i)
        m_timeValues = m_timeValues->next;
}

// Makes the label columns and arrow buttons at the origin; setTimeLineColumns gives them their
// width and place for the view in use.
void CSchedulerScene::createTimeLineItem()
{
    m_leftTimeLineItem = new QGraphicsRectItem(0, 0, 120, kDayHeight);
    m_leftTimeLineItem->setPen(Qt::NoPen);
    m_rightTimeLineItem = new QGraphicsRectItem(0, 0, 120, kDayHeight);
    m_rightTimeLineItem->setPen(Qt::NoPen);
    m_seekBackwardButton = new CArrowButton(0, 0, 220, 60, ArrowBackward);
    m_seekBackwardButton->setZValue(2);
    m_seekForwardButton = new CArrowButton(0, 0, 120, 60, ArrowForward);
    m_seekForwardButton->setZValue(2);
    connect(m_seekBackwardButton, &CArrowButton::signalSeekBackward, this, &CSchedulerScene::slotSeekBackward);
    connect(m_seekForwardButton, &CArrowButton::signalSeekForward, this, &CSchedulerScene::slotSeekForward);

    const Time *node = m_timeValues;
    // 25 labels from a circle of 24 texts, starting at hour 24: the same text stands at both
    // midnights, y 0 and y 1440. Half the height is taken off so that each label is centred on its
    // hour line.
    for (int i = 0; i < kHourLabels; ++i) {
        // A child of the left column item, so the label moves along when setTimeLineColumns moves
        // that column.
        auto *label = new CGraphicsTextItem(node->text, kHourLabelColour, m_leftTimeLineItem);
        const QRectF bounds = label->boundingRect();
        label->setPos(20 - bounds.width() / 2, i * 60 - std::floor(bounds.height() / 2));
        m_timeLabels.at(std::size_t(i)) = label;
        node = node->next;
    }
    addItem(m_leftTimeLineItem);
    addItem(m_rightTimeLineItem);
    addItem(m_seekBackwardButton);
    addItem(m_seekForwardButton);
}

CSchedulerView *CSchedulerScene::schedulerView() const
{
    const QList<QGraphicsView *> all = views();
    return all.isEmpty() ? nullptr : qobject_cast<CSchedulerView *>(all.first());
}

// Falls back to 1.0 without a view or with a zero factor, so callers get a usable scale even
// before the scene is shown.
double CSchedulerScene::horizontalScale() const
{
    const QList<QGraphicsView *> all = views();
    return all.isEmpty() || all.first()->transform().m11() == 0 ? 1.0 : all.first()->transform().m11();
}

double CSchedulerScene::verticalScale() const
{
    const QList<QGraphicsView *> all = views();
    return all.isEmpty() || all.first()->transform().m22() == 0 ? 1.0 : all.first()->transform().m22();
}

void CSchedulerScene::repositionViewHeader() const
{
    if (CSchedulerView *view = schedulerView())
        view->repositionHeader();
}

// Needs a view to sit on and does nothing without one, so it can be called again later. A second
// call after success keeps the first indicator.
void CSchedulerScene::createLoadingAnimation()
{
    const QList<QGraphicsView *> all = views();
    if (all.isEmpty() || m_progressIndicator)
        return;
    m_progressIndicator = new CProgressIndicator(all.first());
    m_progressIndicator->setObjectName(QStringLiteral("m_progressIndicator"));
    m_progressIndicator->hide();
}

void CSchedulerScene::setupTimeDialog()
{
    showTimeDialog();
}

// Returns null while the scene has no view, so callers must test the result. The signals are
// connected only at creation, which keeps a later call from connecting them twice.
CShowTimeDialog *CSchedulerScene::showTimeDialog()
{
    const QList<QGraphicsView *> all = views();
    if (m_showTimeDialog || all.isEmpty())
        return m_showTimeDialog;
    m_showTimeDialog = new CShowTimeDialog(all.first());
    connect(m_showTimeDialog, &CShowTimeDialog::signalAddShowUsingStartTime, this,
        &CSchedulerScene::slotAddShowUsingStartTime);
    connect(m_showTimeDialog, &CShowTimeDialog::signalGoToDay, this, &CSchedulerScene::slotGoToDate);
    return m_showTimeDialog;
}

QDateTime CSchedulerScene::getCentralDayDateTime() const
{
    return m_centralNode->container->getDateTime();
}

// Counts wrap round the ring, so with seven nodes 4 and -3 name the same one, the leftmost column.
CSchedulerScene::DayScheduleNode *CSchedulerScene::nodeAt(int steps) const
{
    DayScheduleNode *node = m_centralNode;
    for (; steps > 0; --steps)
        node = node->next;
    for (; steps < 0; ++steps)
        node = node->previous;
    return node;
}

// Searches the hidden columns of day view as well. A match says only that the column has this
// date, not that its shows have arrived. Null when the date is outside the ring.
CDayScheduleContainer *CSchedulerScene::getDayScheduleContainer(const QDate &date) const
{
    DayScheduleNode *node = m_centralNode;
    for (int k = 0; k < kRingSize; ++k, node = node->next) {
        if (node->container->getDateTime().date() == date)
            return node->container;
    }
    return nullptr;
}

qint64 CSchedulerScene::getTimeAtPoint(const QPointF &point) const
{
    CDayScheduleContainer *column = m_centralNode->container;
    DayScheduleNode *node = m_centralNode;
    for (int k = 0; k < kRingSize; ++k, node = node->next) {
        const double left = node->container->xOnScene();
        // Both edges count as inside, so neighbours share a border. The search starts at the
        // central column and the first match wins: x 1080 or 1440 gives the central day.
        if (left <= point.x() && point.x() <= left + node->container->width()) {
            column = node->container;
            break;
        }
    }
    const double minutes = point.y() < 0 ? 0 : std::floor(point.y());
    // The wall-clock time of the row, as a drop there would start.
    return CSchedulerTimeBase::atMinuteOfDay(column->getDateTime().date(), int(minutes));
}

// Navigation ------------------------------------------------------------

void CSchedulerScene::seekToDate(const QDate &date)
{
    if (!date.isValid())
        return;
    if (setStartingDayContainer(date))
        shuffleDayScheduleContainers();
    else
        resetDayScheduleContainersDate(date.startOfDay(Qt::LocalTime));
    // Comes after the re-dating because the range to load is worked out from the central
    // container's date.
    showScheduleContainer();
    m_selectedDay.setDate(date);
}

// Moves only the central pointer. On true the columns still stand in their old slots, and
// shuffleDayScheduleContainers has to follow; on false nothing has changed.
bool CSchedulerScene::setStartingDayContainer(const QDate &date)
{
    DayScheduleNode *node = m_centralNode;
    for (int k = 0; k < kRingSize; ++k, node = node->next) {
        if (node->container->getDateTime().date() == date) {
            m_centralNode = node;
            return true;
        }
    }
    return false;
}

// Puts each column in the slot that fits its distance from the new central node, then corrects the
// dates. With the 7th to 13th shown and a seek to the 12th, the 12th goes to x 1080, the 9th to x
// 0, and the columns of the 7th and 8th move to the right end, where they become the 14th and
// 15th.
void CSchedulerScene::shuffleDayScheduleContainers()
{
    DayScheduleNode *node = m_centralNode;
    for (int k = 0; k < kRingSize; ++k, node = node->next) {
        const QPointF slot = m_containerPositions.at(std::size_t(k));
        node->container->setPositionOnScene(slot.x(), slot.y());
        // Only x follows the slot; the header keeps the height it has at the moment.
        node->header->setPos(slot.x(), node->header->pos().y());
        repositionViewHeader();
    }
    resetDayScheduleContainersDate(m_centralNode->container->getDateTime());
}

// Starts at the leftmost column, three nodes back, and gives consecutive dates from there, so the
// given date lands on the central node.
void CSchedulerScene::resetDayScheduleContainersDate(const QDateTime &date)
{
    DayScheduleNode *node = nodeAt(-kCentralIndex);
    for (int j = 0; j < kRingSize; ++j, node = node->next) {
        const QDateTime day = date.addDays(j - kCentralIndex);
        node->container->setDateTime(day);
        node->header->setDateTime(day);
    }
}

void CSchedulerScene::showScheduleContainer()
{
    if (m_singleDay)
        showContainerForDayView();
    else
        showContainersForWeekView();
}

// Shows the central column alone, yet asks for three days on either side, which covers the hidden
// columns too.
void CSchedulerScene::showContainerForDayView()
{
    DayScheduleNode *node = m_centralNode;
    for (int k = 0; k < kRingSize; ++k, node = node->next) {
        node->container->hide();
        node->header->hide();
    }
    m_centralNode->container->show();
    m_centralNode->header->show();
    m_singleDay = true;
    m_timeLineGrid->setSingleDayMode(true);
    detachDayOptionWidget();
    const QDateTime central = getCentralDayDateTime();
    // Cleared before the load is asked for. Clearing it afterwards could wipe out the mark of an
    // answer that had already rebuilt the columns.
    m_itemsLoaded = false;
    m_loadAsked = true;
    m_schedulerData->getSchedule(central.addDays(-3), central.addDays(3), false);
    showprogressIndicator();
}

// Loads one day more on each side than the seven columns show.
void CSchedulerScene::showContainersForWeekView()
{
    DayScheduleNode *node = m_centralNode;
    for (int k = 0; k < kRingSize; ++k, node = node->next) {
        node->container->show();
        node->header->show();
    }
    const QDateTime central = getCentralDayDateTime();
    m_itemsLoaded = false;
    m_loadAsked = true;
    m_schedulerData->getSchedule(central.addDays(-4), central.addDays(4), false);
    m_singleDay = false;
    m_timeLineGrid->setSingleDayMode(false);
    showprogressIndicator();
}

bool CSchedulerScene::followServerChange()
{
    if (!m_loadAsked)
        return true;
    // The answer to a load rebuilds the show items, which must not happen under an operation that
    // is still using them.
    if (m_schedulerData->loadInFlight() || m_operation != Operation::None || m_pendingStage != PendingStage::None)
        return false;
    showScheduleContainer();
    return true;
}

bool CSchedulerScene::refuseUnreadDay(const QDate &day)
{
    if (m_schedulerData->dayIsRead(day))
        return false;
    CLogger::Warning(QStringLiteral("CSchedulerScene: a change of %1 refused; the day was not read from the server")
                         .arg(day.toString(Qt::ISODate)));
    CNotificationManager::instance()->showNotification(tr("Schedule"),
        tr("%1 could not be read from the server; it takes no changes until it is read.")
            .arg(day.toString(QStringLiteral("dd/MM/yyyy"))),
        false, ErrorSeverityLevel::Warning);
    return true;
}

// Marks each column, hidden ones included, but reports only failed days that are in view. A day
// that is unread without a failure code is not marked.
void CSchedulerScene::markDaysNotRead()
{
    QList<QDate> days;
    int code = 0;
    DayScheduleNode *node = m_centralNode;
    for (int k = 0; k < kRingSize; ++k, node = node->next) {
        const QDate day = node->container->getDateTime().date();
        const int failure = m_schedulerData->dayIsRead(day) ? 0 : m_schedulerData->readFailure(day);
        node->container->setNotRead(failure != 0);
        if (failure != 0 && !dayOutOfView(day))
            days.append(day);
    }
    // The walk meets the central day first and the three earlier days last, so the list needs
    // sorting before its first entry is the earliest day.
    std::sort(days.begin(), days.end());
    if (!days.isEmpty())
        code = m_schedulerData->readFailure(days.first());
    // Sent with an empty list and code 0 as well, so a receiver learns that earlier failures are
    // over.
    emit signalDaysNotRead(days, code);
}

void CSchedulerScene::slotViewDay()
{
    emit signalShowWeekView(false);
    m_singleDay = true;
    // Kept before the seek changes the central day, so that slotViewWeek can return to the same
    // week.
    m_weekCentralDate = getCentralDayDateTime().date();
    seekToDate(m_selectedDay.date());
    setTimeLineItemPosForDayView();
    m_dayOptionWidget->hide();
}

void CSchedulerScene::slotViewWeek()
{
    emit signalShowWeekView(true);
    setTimeLineItemPosForWeekView();
    // Week view from here on, so that the seek below loads the nine days
    // of the week at once.
    m_singleDay = false;
    const QDate central = getCentralDayDateTime().date();
    // Returns to the remembered week if the day in focus still belongs to it. With the 10th
    // remembered, leaving day view on the 12th goes back to the week around the 10th; leaving it
    // on the 14th, four days off, shows the week around the 14th.
    if (m_weekCentralDate.isValid() && qAbs(central.daysTo(m_weekCentralDate)) <= 3
        && central != m_weekCentralDate)
        seekToDate(m_weekCentralDate);
    else
        showContainersForWeekView();
    m_singleDay = false;
}

void CSchedulerScene::setTimeLineColumns(double width, double leftX, double rightX)
{
    m_leftTimeLineItem->setRect(0, 0, width, kDayHeight);
    m_rightTimeLineItem->setRect(0, 0, width, kDayHeight);
    m_seekBackwardButton->setArrowButtonRect(0, 0, width, 60, horizontalScale(), verticalScale());
    m_seekForwardButton->setArrowButtonRect(0, 0, width, 60, horizontalScale(), verticalScale());
    m_leftTimeLineItem->setPos(leftX, m_leftTimeLineItem->pos().y());
    m_rightTimeLineItem->setPos(rightX, m_rightTimeLineItem->pos().y());
    // The height is read back after setArrowButtonRect, so the button's lower edge meets the top
    // of the columns at y 0.
    m_seekBackwardButton->setPos(leftX, -m_seekBackwardButton->rect().height());
    m_seekForwardButton->setPos(rightX, -m_seekForwardButton->rect().height());
}

void CSchedulerScene::setTimeLineItemPosForWeekView()
{
    // Outside the seven columns: the left one ends at x 0, the right one begins at 7 * 360 = 2520.
    setTimeLineColumns(120, -120, 2520);
}

void CSchedulerScene::setTimeLineItemPosForDayView()
{
    // Close around the single column in the central slot: 1040 + 40 = 1080 on the left, 1080 + 360
    // = 1440 on the right.
    setTimeLineColumns(40, 1040, 1440);
}

void CSchedulerScene::emptyDayScheduleContainer(DayScheduleNode *node)
{
    // The option bar is detached and the selection dropped before the items go: the bar could hang
    // on the selected item, and the pointer would be left pointing at a deleted one.
    if (m_selectedShowItem && m_selectedShowItem->parentItem() == node->container) {
        manageChildItem();
        m_selectedShowItem = nullptr;
    }
    node->container->deleteShowItems();
    node->container->deleteBoundaryShowItems();
    node->container->hideWarningIcon();
}

void CSchedulerScene::slotSeekBackward()
{
    seekToDate(getCentralDayDateTime().date().addDays(-1));
    // Taken after the seek, four nodes on is the leftmost column. Going from the 10th to the 9th,
    // it held the 13th and is now dated the 6th, so the old shows must leave it. In day view that
    // column is hidden.
    if (!m_singleDay)
        emptyDayScheduleContainer(nodeAt(4));
}

void CSchedulerScene::slotSeekForward()
{
    seekToDate(getCentralDayDateTime().date().addDays(1));
    // The counterpart at the right end: going from the 10th to the 11th, the column of the 7th
    // becomes the 14th.
    if (!m_singleDay)
        emptyDayScheduleContainer(nodeAt(3));
}

void CSchedulerScene::openCalendar()
{
    // Only an operation waiting for a load is unwound here, which puts back a show or day taken
    // out for a move; at other stages it is simply dropped.
    if (m_pendingStage == PendingStage::Loading)
        abandonPendingOperation();
    // Must be reset before the dialog opens: with MoveDay or CopyDay still set, slotGoToDate would
    // take the chosen day as that operation's destination instead of going there.
    m_operation = Operation::None;
    m_pendingStage = PendingStage::None;
    CShowTimeDialog *dialog = showTimeDialog();
    if (!dialog)
        return;
    dialog->setInitialDay(getCentralDayDateTime());
    dialog->setDayOnlyMode(true);
    dialog->enabledPastDate(true);
    dialog->exec();
}

void CSchedulerScene::slotGoToDate(const QDate &date)
{
    // A day operation's destination; the source day itself ends it.
    if (m_operation == Operation::MoveDay || m_operation == Operation::CopyDay) {
        checkDestinationDaySchedule(date);
        return;
    }
    if (date == m_selectedDay.date())
        return;
    seekToDate(date);
}

// Loading ----------------------------------------------------------------

void CSchedulerScene::showprogressIndicator()
{
    const QList<QGraphicsView *> all = views();
    if (!m_progressIndicator || all.isEmpty())
        return;
    // Centred on the viewport as it is now, whichever view is shown.
    const QRect area = all.first()->viewport()->geometry();
    // Half of the indicator's 100 by 100 size is taken off the centre: a viewport of 800 by 600 at
    // the origin puts it at 350, 250.
    m_progressIndicator->setGeometry(area.x() + area.width() / 2 - 50, area.y() + area.height() / 2 - 50, 100, 100);
    m_progressIndicator->startAnimation();
    m_progressIndicator->show();
    m_progressIndicator->raise();
}

// Also called when a load fails, possibly before createLoadingAnimation has made an indicator,
// hence the test.
void CSchedulerScene::hideprogressIndicator()
{
    if (!m_progressIndicator)
        return;
    m_progressIndicator->hide();
    m_progressIndicator->stopAnimation();
}

void CSchedulerScene::slotAutoSaveProgressIndicatorStatus(bool running)
{
    emit signalAutoSaveProgressIndicatorStatus(running);
}
