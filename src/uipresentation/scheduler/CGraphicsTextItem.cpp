/*
 * Sets up a text that ignores the view's zoom; the constructor for labels builds on the general
 * one.
 */
#include "CGraphicsTextItem.h"

#include "CSafeTextDocument.h"
#include "SchedulerItemTypes.h"

CGraphicsTextItem::CGraphicsTextItem(const QColor &color, QGraphicsItem *parent)
    : QGraphicsTextItem(parent)
{
    // Font and text are kept in the document, so it must be in place before they are set.
    setDocument(new CSafeTextDocument(this));
    setDefaultTextColor(color);
    setFlag(ItemIgnoresTransformations);
}

CGraphicsTextItem::CGraphicsTextItem(const QString &text, const QColor &color, QGraphicsItem *parent)
    : CGraphicsTextItem(color, parent)
{
    QFont labelFont = font();
    labelFont.setPointSize(8);
    setFont(labelFont);
    setPlainText(text);
}

CGraphicsTextItem::~CGraphicsTextItem() = default;

int CGraphicsTextItem::type() const
{
    return SchedulerItemType::GraphicsTextItem;
}
