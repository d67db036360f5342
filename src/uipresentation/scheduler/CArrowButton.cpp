/*
 * Draws a button with a left or right picture and turns a mouse release on it into the seek signal
 * of its direction.
 */
#include "CArrowButton.h"

#include "CGraphicsPixmapItem.h"
#include "SchedulerButtonLook.h"
#include "SchedulerItemTypes.h"

CArrowButton::CArrowButton(
    double x, double y, double width, double height, ArrowDirection direction, QGraphicsItem *parent)
    : QGraphicsRectItem(x, y, width, height, parent)
    , m_picture(new CGraphicsPixmapItem(
          direction == ArrowForward ? QStringLiteral(":/images/right") : QStringLiteral(":/images/left"),
          this))
    , m_direction(direction)
{
    // Selectable items accept the mouse press in Qt, and without an accepted press the release
    // would not reach mouseReleaseEvent.
    setFlags(ItemIsSelectable);
}

CArrowButton::~CArrowButton() = default;

void CArrowButton::setArrowButtonRect(
    double x, double y, double width, double height, double horizontalScale, double verticalScale)
{
    setRect(x, y, width, height);
    const QRectF picture = m_picture->sceneBoundingRect();
    const double sx = horizontalScale > 0 ? horizontalScale : 1;
    const double sy = verticalScale > 0 ? verticalScale : 1;
    // The picture's size is divided by the scale because it counts in pixels while the rectangle
    // counts in scene units. With a width of 40, a picture 16 wide and a scale of 2, x is 20 - 4 =
    // 16.
    m_picture->setPos(width / 2 - picture.width() / (2 * sx), height / 2 - picture.height() / (2 * sy));
}

void CArrowButton::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    paintSchedulerButton(this, painter, option, widget);
}

int CArrowButton::type() const
{
    return SchedulerItemType::ArrowButton;
}

void CArrowButton::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_direction == ArrowForward)
        emit signalSeekForward();
    else
        emit signalSeekBackward();
    QGraphicsRectItem::mouseReleaseEvent(event);
}
