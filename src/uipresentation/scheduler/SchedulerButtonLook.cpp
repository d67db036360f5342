/*
 * Fills an item's rectangle with a vertical grey gradient, then has QGraphicsRectItem draw the
 * outline over it.
 */
#include "SchedulerButtonLook.h"

#include <QGraphicsRectItem>
#include <QLinearGradient>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

void paintSchedulerButton(
    QGraphicsRectItem *item, QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    QStyleOptionGraphicsItem plain(*option);
    // Clearing the state keeps Qt from drawing its dashed selection frame.
    plain.state = QStyle::State_None;
    const QRectF rect = item->rect();
    QLinearGradient gradient(QPointF(0, 0), QPointF(0, rect.bottom()));
    gradient.setColorAt(0, QColor(240, 240, 240, 255));
    gradient.setColorAt(1, QColor(175, 175, 175, 255));
    painter->fillRect(rect, gradient);
    // The qualified call bypasses an overridden paint(), which could otherwise call back into this
    // function.
    item->QGraphicsRectItem::paint(painter, &plain, widget);
}
