#pragma once

#include <QBrush>
#include <QGraphicsRectItem>

// The part after midnight of a show that started the day before: a block
// at the top of the next day's column in the show's colour.
class CBoundaryShowItem : public QGraphicsRectItem
{
public:
    CBoundaryShowItem(double x, double y, double width, double height, const QString &title);
    ~CBoundaryShowItem() override;

    // The start of the show it belongs to, scheduler seconds.
    void setShowStartTimeValue(qint64 startTime) { m_startTime = startTime; }
    qint64 getShowStartTimeValue() const { return m_startTime; }
    QString getShowTitle() const { return m_title; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;
    int type() const override;

private:
    qint64 m_startTime = 0;
    QString m_title;
    QBrush m_brush;
};
