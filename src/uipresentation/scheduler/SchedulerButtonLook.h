#pragma once

class QGraphicsRectItem;
class QPainter;
class QStyleOptionGraphicsItem;
class QWidget;

// The look of the calendar's header and arrow buttons: a light-to-grey
// vertical gradient under the item's outline, never a selection frame.
void paintSchedulerButton(
    QGraphicsRectItem *item, QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget);
