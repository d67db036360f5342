#include "TranslucentFill.h"

#include <QBrush>
#include <QPainter>
#include <QRect>
#include <QTransform>

void fillTranslucentRect(QPainter *painter, const QRect &rect, const QBrush &brush)
{
    const QTransform transform = painter->transform();
    const QRect device = transform.mapRect(QRectF(rect)).toAlignedRect();
    if (device.height() <= kTranslucentFillBandRows || transform.isRotating()) {
        painter->fillRect(rect, brush);
        return;
    }
    // The whole rectangle is filled at each band, so its edges fall on the
    // same pixels as in one fill; the clip (in device pixels) keeps each
    // pixel to one band.
    for (int top = device.top(); top <= device.bottom(); top += kTranslucentFillBandRows) {
        painter->save();
        painter->resetTransform();
        painter->setClipRect(QRect(device.left(), top, device.width(), kTranslucentFillBandRows), Qt::IntersectClip);
        painter->setTransform(transform);
        painter->fillRect(rect, brush);
        painter->restore();
    }
}
