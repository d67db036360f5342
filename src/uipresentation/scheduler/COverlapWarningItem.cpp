/*
 * Paints the icons and finds the one under a press. Painting works out the icon size in scene
 * units from the painter's scale and keeps the height, which a later press uses for its hit test.
 * The minute found waits in m_clickedMinute until getClickedItemPos fetches it, which also clears
 * it.
 */
#include "COverlapWarningItem.h"

#include "SchedulerItemTypes.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace {
constexpr double kIconPixels = 32;
constexpr double kStripWidth = 50;

// The warning picture at its drawn size, read and scaled once for every
// day's strip (the GUI thread alone makes them).
QImage warningPicture()
{
    static const QImage scaled = [] {
        const QImage picture(QStringLiteral(":/images/iconWarning.svg"));
        return picture.isNull() ? picture
                                : picture.scaled(int(kIconPixels), int(kIconPixels), Qt::IgnoreAspectRatio,
                                                 Qt::SmoothTransformation);
    }();
    return scaled;
}

} // namespace

// Takes only the position and height from rect; the width is fixed.
COverlapWarningItem::COverlapWarningItem(const QRectF &rect, QGraphicsItem *parent)
    : QGraphicsItem(parent)
    , m_bounds(rect.x(), rect.y(), kStripWidth, rect.height())
    , m_image(warningPicture())
{
}

COverlapWarningItem::~COverlapWarningItem() = default;

void COverlapWarningItem::setWarningItemList(const QList<int> &minutes)
{
    m_minutes = minutes;
    update(boundingRect());
}

int COverlapWarningItem::getClickedItemPos()
{
    const int minute = m_clickedMinute;
    m_clickedMinute = -1;
    return minute;
}

QRectF COverlapWarningItem::boundingRect() const
{
    return m_bounds;
}

void COverlapWarningItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QTransform transform = painter->transform();
    // At a vertical scale of 2 an icon is 32 / 2 = 16 units high, so one at minute 600 covers 600
    // up to, but not including, 616.
    m_iconHeight = kIconPixels / transform.m22();
    const double iconWidth = kIconPixels / transform.m11();
    const QRectF source(0, 0, kIconPixels, kIconPixels);
    for (int minute : m_minutes)
        painter->drawImage(QRectF(0, minute, iconWidth, m_iconHeight), m_image, source);
}

int COverlapWarningItem::type() const
{
    return SchedulerItemType::OverlapWarningItem;
}

void COverlapWarningItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    const double y = event->pos().y();
    m_clickedMinute = -1;
    for (int minute : m_minutes) {
        // The first match in list order wins.
        if (minute <= y && y < minute + m_iconHeight) {
            m_clickedMinute = minute;
            break;
        }
    }
    // The item is neither selectable nor movable, so the base class ignores the press and it can
    // reach the item below.
    QGraphicsItem::mousePressEvent(event);
}
