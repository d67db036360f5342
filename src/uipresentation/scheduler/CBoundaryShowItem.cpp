/*
 * Paints a translucent block whose colour is worked out once, from the show's title, when the item
 * is built. The start time plays no part in the drawing; with the title it serves to find the
 * block again.
 */
#include "CBoundaryShowItem.h"

#include "CUtil.h"
#include "SchedulerItemTypes.h"
#include "TranslucentFill.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

CBoundaryShowItem::CBoundaryShowItem(double x, double y, double width, double height, const QString &title)
    : QGraphicsRectItem(x, y, width, height)
    , m_title(title)
    , m_brush(CUtil::getColorForShow(title), Qt::SolidPattern)
{ }

CBoundaryShowItem::~CBoundaryShowItem() = default;

void CBoundaryShowItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    fillTranslucentRect(painter, option->rect, m_brush);
    painter->drawRect(option->rect);
}

int CBoundaryShowItem::type() const
{
    return SchedulerItemType::BoundaryShowItem;
}
