#pragma once

#include <QDate>
#include <QGraphicsRectItem>

class CGraphicsTextItem;

// The drag shadow of the calendar: while a show is dragged it shows where
// the show would land, green when the place is free and red when it would
// overlap, with the start time above it and, for a show that would run past
// midnight, the rest at the top of the next column.
class CShowTimeLineGrid : public QGraphicsRectItem
{
public:
    CShowTimeLineGrid();
    ~CShowTimeLineGrid() override;

    // Scene units per pixel of the label's height (1 / the view's vertical
    // scale).
    void updateGrid(double labelFactor);
    // Minutes of the dragged show; both shadows turn green.
    void setCurrentItemDuration(int minutes);
    void setCollisionFlag(bool collision);
    // timePoint.y: the minute under the pointer; shadowPos: the scene
    // position of the shadow's top-left corner.
    void setCurrentLineTime(const QPointF &timePoint, const QPointF &shadowPos);
    void setShadowVisible(bool visible);
    void setSingleDayMode(bool singleDay) { m_singleDay = singleDay; }
    void setCurrentDate(const QDate &date) { m_date = date; }

    CGraphicsTextItem *label() const { return m_label; }
    QGraphicsRectItem *labelBox() const { return m_labelBox; }
    QGraphicsRectItem *shadow() const { return m_shadow; }
    QGraphicsRectItem *overflowShadow() const { return m_overflowShadow; }

    int type() const override;

private:
    void setShadowBrush(const QColor &color);

    CGraphicsTextItem *m_label;
    QGraphicsRectItem *m_labelBox;
    QGraphicsRectItem *m_shadow;
    QGraphicsRectItem *m_overflowShadow;
    double m_labelFactor = 1.0;
    QDate m_date;
    int m_duration = 0;
    bool m_singleDay = false;
};
