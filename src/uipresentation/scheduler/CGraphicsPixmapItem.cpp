/*
 * Loads its picture once, at construction; a path that cannot be loaded leaves a null pixmap and
 * the item draws nothing.
 */
#include "CGraphicsPixmapItem.h"

#include "SchedulerItemTypes.h"

#include <QPixmap>

CGraphicsPixmapItem::CGraphicsPixmapItem(const QString &path, QGraphicsItem *parent)
    : QGraphicsPixmapItem(parent)
{
    QPixmap picture;
    picture.load(path);
    setPixmap(picture);
    setFlag(ItemIgnoresTransformations);
}

CGraphicsPixmapItem::~CGraphicsPixmapItem() = default;

int CGraphicsPixmapItem::type() const
{
    return SchedulerItemType::GraphicsPixmapItem;
}
