#pragma once

#include <QColor>
#include <QGraphicsTextItem>

// A text of the calendar that keeps its pixel size at every zoom. Its
// markup is laid out in a CSafeTextDocument: titles come from the server.
class CGraphicsTextItem : public QGraphicsTextItem
{
public:
    explicit CGraphicsTextItem(const QColor &color, QGraphicsItem *parent = nullptr);
    // A plain text in an 8-point font (the hour labels).
    CGraphicsTextItem(const QString &text, const QColor &color, QGraphicsItem *parent = nullptr);
    ~CGraphicsTextItem() override;

    QColor getColor() const { return defaultTextColor(); }
    // An unchanged colour leaves the item as it is drawn.
    void setColor(const QColor &color)
    {
        if (color != defaultTextColor())
            setDefaultTextColor(color);
    }

    int type() const override;
};
