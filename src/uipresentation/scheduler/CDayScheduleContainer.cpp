/*
 * Fills one day's column with blocks at one unit per minute: the day's shows, the tails of shows
 * from the day before, hour lines and overlap warnings. A full load runs between beginReload,
 * which gives the old show blocks to a pool, and endReload, which stacks the new ones and deletes
 * unused tails. In between, addShowItem and addBoundaryShow take back blocks that still fit or
 * build new ones, and placeChild keeps their order as children right. setDateTime works out
 * whether the day is past, and setMovable and paint shade the column by it.
 */
#include "CDayScheduleContainer.h"

#include "CApplication.h"
#include "CBoundaryShowItem.h"
#include "CCacheData.h"
#include "CGraphicsLineItem.h"
#include "CMainStatus.h"
#include "COverlapWarningItem.h"
#include "CScheduledShowInfo.h"
#include "CSchedulerScene.h"
#include "CSchedulerTimeBase.h"
#include "CWallClockReadings.h"
#include "CShowInfo.h"
#include "CShowItem.h"
#include "CShowItemPool.h"
#include "CUtil.h"
#include "SchedulerItemTypes.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>

namespace {
// Also the column's length in item units: a block's y is its start minute and its height the
// running time in minutes.
constexpr int kMinutesPerDay = 1440;
constexpr double kShowItemX = 40;
constexpr double kShowItemWidth = 320;
// The item data key of the order in which a show or boundary item became
// a child of its column.
constexpr int kInsertionKey = 0x5374;
const QColor kPastShade(236, 236, 236, 255);
// The hatching of a day that could not be read: a muted red.
const QColor kNotReadHatch(200, 90, 90, 160);
const QColor kFaintHourLine(224, 224, 224, 255);

// The server's wall clock now, read as UTC.
QDateTime serverNow()
{
    // Without a cache the status keeps its default values, and the time is taken from those.
    CMainStatus status;
    if (CApplication::m_cache)
        CApplication::m_cache->getMainStatus(status);
    return CUtil::getUTCDateTime(status.getLocalTimeWithTimeZoneDiff());
}
} // namespace

CDayScheduleContainer::CDayScheduleContainer(
    CSchedulerScene *scene, double x, double y, double width, double height, QGraphicsItem *parent)
    : QGraphicsRectItem(x, y, width, height, parent)
    , m_width(width)
    , m_height(height)
    , m_scene(scene)
{
    m_hourLineSteps = {{3, 1}, {6, 2}, {12, 3}, {18, 4}, {24, 6}};
    setPen(QPen(Qt::black));
    setBrush(QBrush(Qt::transparent, Qt::SolidPattern));
    for (int hour = 0; hour <= 24; ++hour)
        m_hourLines.append(new CGraphicsLineItem(0, hour * 60, 360, hour * 60, Qt::gray, this));
    // Has to come after the loop above, since it indexes the hour lines up to 24.
    updateTimeLine(6);
    m_warningItem = new COverlapWarningItem(rect(), this);
    m_warningItem->setPos(0, 0);
    m_warningItem->setZValue(0);
    setFlags(ItemIsSelectable);
}

CDayScheduleContainer::~CDayScheduleContainer() = default;

void CDayScheduleContainer::setPositionOnScene(double x, double y)
{
    m_posX = x;
    m_posY = y;
    setPos(x, y);
}

bool CDayScheduleContainer::hasPos(const QPointF &point) const
{
    return m_posX <= point.x() && point.x() <= m_posX + m_width && point.y() <= m_posY + m_height;
}

void CDayScheduleContainer::setDateTime(const QDateTime &date)
{
    m_date = date;
    const QDateTime now = serverNow();
    // A past day needs no elapsed minutes because setMovable greys its whole column. Today at
    // 14:30 gives 870 and a later day 0. The brush is not touched here, so setMovable has to
    // follow a change of date.
    if (now.date() > m_date.date()) {
        m_notPast = false;
        m_elapsedMinutes = 0;
    } else {
        m_notPast = true;
        m_elapsedMinutes = now.date() == m_date.date() ? now.time().hour() * 60 + now.time().minute() : 0;
    }
    update();
}

void CDayScheduleContainer::updateTimeLine(int visibleHours)
{
    for (CGraphicsLineItem *line : std::as_const(m_hourLines))
        line->setPenColor(kFaintHourLine);
    // With 6 visible hours the step is 2, so the lines at 0, 2, 4 and so on to 24 turn grey. A
    // number of hours that is not in the map gives 0 and leaves all lines faint.
    const int step = int(m_hourLineSteps.value(visibleHours, 0));
    if (step <= 0)
        return;
    for (int hour = 0; hour <= 24; hour += step)
        m_hourLines.at(hour)->setPenColor(Qt::gray);
}

// The block's place comes from pos and its recorded start from startTime, so the caller has to
// pass values that belong together.
int CDayScheduleContainer::addShowItem(const CShowInfo *show, const QPointF &pos, qint64 startTime)
{
    const qint64 milliseconds = show->getDurationInMilliseconds();
    // Part minutes are dropped, so 90,000 ms gives 1. A show under a minute is raised to 1, as a
    // block of height 0 would have no area to see or click.
    int minutes = int(quint32(milliseconds) / 60000);
    if (minutes == 0)
        minutes = 1;
    // From minute 1430 a show of 10 minutes ends exactly on 1440 and stays within the day, while
    // one of 11 minutes crosses.
    const bool crossesMidnight = pos.y() + minutes > kMinutesPerDay;
    auto *item = new CShowItem(
        m_scene, 0, 0, kShowItemWidth, minutes, show->getId(), show->getTitle(), crossesMidnight);
    item->setShowStartTimeValue(startTime);
    item->setShowEndTimeValue(startTime + milliseconds / 1000);
    appendShowItem(item, pos.y());
    return 1;
}

int CDayScheduleContainer::addShowItem(
    const CScheduledShowInfo &entry, CShowItemPool *reusable, CWallClockReadings *readings)
{
    CWallClockReadings ownReadings;
    const int minutes = int(entry.getDurationInSeconds() / 60);
    // The row is the wall clock minute of the start, not the seconds since the day began, which
    // differ on a day when the clocks change. A load can share one readings object among its
    // entries; otherwise a local one serves this call.
    const int y = (readings ? readings : &ownReadings)->at(entry.getShowStartTime()).minute;
    const bool crossesMidnight = minutes + y > kMinutesPerDay;
    const qint64 startTime = entry.getShowStartTime();
    const qint64 endTime = startTime + qint64(entry.getDurationInSeconds());
    CShowItem *item = reusable ? reusable->take(entry.getShowId(), entry.getShowTitle(), startTime, endTime) : nullptr;
    // The same show at the same start lies elsewhere in a day after a
    // change of time zone: such an item is built anew.
    if (item && (item->yPos() != y || item->crossesMidnight() != crossesMidnight || item->height() != minutes)) {
        delete item;
        item = nullptr;
    }
    if (item) {
        item->resetState();
    } else {
        item = new CShowItem(
            m_scene, 0, 0, kShowItemWidth, minutes, entry.getShowId(), entry.getShowTitle(), crossesMidnight);
        item->setShowStartTimeValue(startTime);
        item->setShowEndTimeValue(endTime);
    }
    appendShowItem(item, y);
    return 1;
}

void CDayScheduleContainer::placeChild(QGraphicsItem *item)
{
    // Items of equal z are stacked in the order they became children. An
    // item of the last load keeps its place while it follows the items
    // kept before it; from the first item that cannot, every item is put
    // at the end, so that the stacking is that of items added anew in this
    // order.
    const qulonglong stamp = item->data(kInsertionKey).toULongLong();
    // With stamps 5, 9 and 7 in load order, the first two keep their places, while 7 is not above
    // 9 and moves to the end, as does every item after it. An item without a stamp reads as 0 and
    // so is always appended.
    if (item->parentItem() == this && m_keepPlaces && stamp > m_lastKeptStamp) {
        m_lastKeptStamp = stamp;
        return;
    }
    m_keepPlaces = false;
    // Qt ignores setParentItem when the parent stays the same, so the item has to leave the column
    // before it can rejoin as the last child.
    if (item->parentItem() == this)
        item->setParentItem(nullptr);
    item->setParentItem(this);
    item->setData(kInsertionKey, ++m_insertions);
}

void CDayScheduleContainer::appendShowItem(CShowItem *item, double y)
{
    placeChild(item);
    item->setPositionOnContainer(kShowItemX, y);
    m_showItems.append(item);
    // A load stacks its column once, when all its shows are in.
    if (!m_reloading)
        renewStacking();
}

void CDayScheduleContainer::renewStacking()
{
    QList<CShowItem *> byStart = m_showItems;
    // Later starts get higher ranks and so lie over earlier shows they overlap: starts 300, 100
    // and 200 get z values 2, 0 and 1. The sort is stable so that shows with equal starts keep the
    // order in which they were added.
    std::stable_sort(byStart.begin(), byStart.end(), [](const CShowItem *a, const CShowItem *b) {
        return a->getShowStartTimeValue() < b->getShowStartTimeValue();
    });
    for (int rank = 0; rank < byStart.size(); ++rank)
        byStart.at(rank)->setZValue(rank);
}

void CDayScheduleContainer::addBoundaryShow(const CScheduledShowInfo &entry, CWallClockReadings *readings)
{
    CWallClockReadings ownReadings;
    if (!readings)
        readings = &ownReadings;
    const qint64 end = qint64(entry.getShowStartTime()) + entry.getDurationInSeconds();
    // The block starts at the day's first minute on the wall clock (01:00
    // when the clocks skip midnight) and lasts the time the show runs into
    // the day, so that it ends at the show's end and, with the block of
    // its first day, makes up its running time.
    const qint64 dayStart = readings->dayStart(m_date.date());
    // An end 5,400 seconds after the day's start gives 90. An end before it is held at 0, since a
    // negative length would become a huge number in the unsigned type.
    const quint64 minutes = quint64(std::max<qint64>(end - dayStart, 0)) / 60;
    const int top = readings->at(dayStart).minute;
    CBoundaryShowItem *item = nullptr;
    for (int i = 0; i < m_retiredBoundaryItems.size() && !item; ++i) {
        CBoundaryShowItem *kept = m_retiredBoundaryItems.at(i);
        // The running time is not compared: a tail whose show now ends at another time is still
        // reused, and setRect gives it the new height. Its colour comes from the title, which is
        // why the title has to match.
        if (kept->getShowStartTimeValue() == qint64(entry.getShowStartTime())
            && kept->getShowTitle() == entry.getShowTitle()) {
            item = m_retiredBoundaryItems.takeAt(i);
            item->setRect(0, 0, kShowItemWidth, double(minutes));
        }
    }
    if (!item) {
        item = new CBoundaryShowItem(0, 0, kShowItemWidth, double(minutes), entry.getShowTitle());
        item->setShowStartTimeValue(entry.getShowStartTime());
    }
    placeChild(item);
    item->setPos(kShowItemX, top);
    m_boundaryItems.append(item);
}

// Only takes the block off the list; it is neither deleted nor detached from the column, which is
// left to the caller.
int CDayScheduleContainer::removeShowItem(CShowItem *item)
{
    m_showItems.removeOne(item);
    return 1;
}

CShowItem *CDayScheduleContainer::getShowItem(const QString &title, qint64 startTime) const
{
    for (CShowItem *item : m_showItems) {
        if (item->getShowStartTimeValue() == startTime && item->getShowTitle() == title)
            return item;
    }
    return nullptr;
}

void CDayScheduleContainer::removeBoundaryShowItem(qint64 startTime, const QString &title)
{
    for (int i = 0; i < m_boundaryItems.size(); ++i) {
        CBoundaryShowItem *item = m_boundaryItems.at(i);
        if (item->getShowStartTimeValue() == startTime && item->getShowTitle() == title) {
            // The pointer leaves the list before the block is deleted, so the list never holds a
            // dangling entry.
            m_boundaryItems.removeAt(i);
            delete item;
            return;
        }
    }
}

void CDayScheduleContainer::deleteShowItems()
{
    // Deleting an item also takes it out of its parent and its scene in Qt, but any pointer to it
    // kept elsewhere is invalid from here on.
    qDeleteAll(m_showItems);
    m_showItems.clear();
}

void CDayScheduleContainer::beginReload(CShowItemPool &pool)
{
    // The blocks are not detached from the column here, since placeChild can keep the place only
    // of an item that is still its child. Until endReload runs, added shows are not stacked.
    pool.put(m_showItems);
    m_showItems.clear();
    // Tails still waiting from a load that was never ended are deleted now, because the next line
    // overwrites the only list that holds them.
    qDeleteAll(m_retiredBoundaryItems);
    m_retiredBoundaryItems = m_boundaryItems;
    m_boundaryItems.clear();
    m_keepPlaces = true;
    m_reloading = true;
    m_lastKeptStamp = 0;
}

void CDayScheduleContainer::endReload()
{
    // What is left here found no matching show in the load. Clearing m_reloading afterwards makes
    // later single additions restack the column at once.
    qDeleteAll(m_retiredBoundaryItems);
    m_retiredBoundaryItems.clear();
    m_keepPlaces = false;
    m_reloading = false;
    renewStacking();
}

void CDayScheduleContainer::deleteBoundaryShowItems()
{
    qDeleteAll(m_boundaryItems);
    m_boundaryItems.clear();
}

void CDayScheduleContainer::selectShowItem(CShowItem *item)
{
    // All blocks go to 10000 first, so that the chosen one at 10001 lies above them. This replaces
    // the ranks by start until renewStacking runs again; meanwhile equal values are stacked in
    // child order.
    deSelectAllShowItems();
    item->setBorderPenColor(Qt::black);
    // The blocks are light, half-translucent tints of the shows' colours:
    // white text on them cannot be read, the selected show keeps black.
    item->setTextColor(Qt::black);
    item->setZValue(10001);
}

void CDayScheduleContainer::deSelectAllShowItems()
{
    for (CShowItem *item : std::as_const(m_showItems)) {
        item->setBorderPenColor(Qt::gray);
        item->setTextColor(Qt::black);
        item->setZValue(10000);
    }
}

void CDayScheduleContainer::showWarningIcon(const QList<int> &minutes)
{
    m_warningItem->setWarningItemList(minutes);
    m_warningItem->setZValue(0);
    m_warningItem->show();
    update();
}

void CDayScheduleContainer::hideWarningIcon()
{
    m_warningItem->hide();
}

CShowItem *CDayScheduleContainer::getShowItemAtWarning()
{
    // A negative minute means that no warning was clicked. Several shows may start in the same
    // minute, in which case the first in the list is returned.
    const int minute = m_warningItem->getClickedItemPos();
    if (minute < 0)
        return nullptr;
    for (CShowItem *item : std::as_const(m_showItems)) {
        if (CSchedulerTimeBase::minuteOfDay(item->getShowStartTimeValue()) == minute)
            return item;
    }
    return nullptr;
}

int CDayScheduleContainer::findNoOfIntersectingShows(CShowItem *item, double &bottom) const
{
    int count = 0;
    // Qt leaves the item itself out of this list, so a show that overlaps nothing counts 0. In
    // that case bottom keeps the value the caller gave it.
    const QList<QGraphicsItem *> colliding = item->collidingItems(Qt::IntersectsItemShape);
    for (QGraphicsItem *other : colliding) {
        if (other->type() == SchedulerItemType::ShowItem) {
            ++count;
            bottom = static_cast<CShowItem *>(other)->bottom();
        }
    }
    return count;
}

void CDayScheduleContainer::setMovable(bool movable)
{
    // A past day stays grey whatever the argument says.
    if (!m_notPast)
        setBrush(QBrush(kPastShade, Qt::SolidPattern));
    else
        setBrush(QBrush(movable ? QColor(Qt::gray) : QColor(Qt::transparent), Qt::SolidPattern));
}

void CDayScheduleContainer::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    // The option is copied without its state so that Qt does not draw its dashed selection frame
    // around the column.
    QStyleOptionGraphicsItem plain(*option);
    plain.state = QStyle::State_None;
    QGraphicsRectItem::paint(painter, &plain, widget);
    // Drawn after the base so that it covers the column's brush; starting at 1 and 2 units
    // narrower, it leaves the side borders visible.
    if (m_elapsedMinutes > 0)
        painter->fillRect(QRect(1, 0, int(m_width - 2), m_elapsedMinutes), kPastShade);
    if (m_notRead)
        painter->fillRect(QRectF(1, 0, m_width - 2, m_height), QBrush(kNotReadHatch, Qt::BDiagPattern));
}

void CDayScheduleContainer::setNotRead(bool notRead)
{
    if (notRead == m_notRead)
        return;
    m_notRead = notRead;
    update();
}

int CDayScheduleContainer::type() const
{
    return SchedulerItemType::DayScheduleContainer;
}

// The scene handles the click before Qt's own release handling runs.
void CDayScheduleContainer::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_scene)
        m_scene->handleDayScheduleContainerClicked(event);
    QGraphicsRectItem::mouseReleaseEvent(event);
}
