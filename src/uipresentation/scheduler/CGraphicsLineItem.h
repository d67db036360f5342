#pragma once

#include <QColor>
#include <QGraphicsLineItem>

// A line of the calendar, one device pixel wide at every zoom.
class CGraphicsLineItem : public QGraphicsLineItem
{
public:
    CGraphicsLineItem(
        double x1, double y1, double x2, double y2, const QColor &color, QGraphicsItem *parent = nullptr);
    ~CGraphicsLineItem() override;

    void setPenColor(const QColor &color);

    int type() const override;
};
