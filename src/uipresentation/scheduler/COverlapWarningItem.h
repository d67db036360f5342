#pragma once

#include <QGraphicsItem>
#include <QImage>
#include <QList>

// The warning icons at the left edge of a day column, one at each minute
// where scheduled shows overlap. Every icon is 32 x 32 device pixels at any
// zoom. A press on an icon records its minute and goes on to the item below.
class COverlapWarningItem : public QGraphicsItem
{
public:
    COverlapWarningItem(const QRectF &rect, QGraphicsItem *parent = nullptr);
    ~COverlapWarningItem() override;

    void setWarningItemList(const QList<int> &minutes);
    QList<int> warningItemList() const { return m_minutes; }
    // The minute of the icon pressed last, -1 for none; resets it to -1.
    int getClickedItemPos();

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;
    int type() const override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    // 32 device pixels in scene units, as of the last paint; before the
    // first paint the height at scale 1.
    double m_iconHeight = 32;
    QList<int> m_minutes;
    int m_clickedMinute = -1;
    QRectF m_bounds;
    QImage m_image;
};
