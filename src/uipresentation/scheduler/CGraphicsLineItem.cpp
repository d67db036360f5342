/*
 * Draws lines with a pen from one helper, which the constructor and the colour change share, so a
 * new colour cannot lose the cosmetic one-pixel width.
 */
#include "CGraphicsLineItem.h"

#include "SchedulerItemTypes.h"

#include <QPen>

namespace {
QPen hairline(const QColor &color)
{
    QPen pen(color);
    pen.setCosmetic(true);
    pen.setWidth(1);
    return pen;
}
} // namespace

CGraphicsLineItem::CGraphicsLineItem(
    double x1, double y1, double x2, double y2, const QColor &color, QGraphicsItem *parent)
    : QGraphicsLineItem(x1, y1, x2, y2, parent)
{
    setPen(hairline(color));
}

CGraphicsLineItem::~CGraphicsLineItem() = default;

void CGraphicsLineItem::setPenColor(const QColor &color)
{
    setPen(hairline(color));
}

int CGraphicsLineItem::type() const
{
    return SchedulerItemType::GraphicsLineItem;
}
