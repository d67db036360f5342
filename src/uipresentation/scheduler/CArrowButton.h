#pragma once

#include <QGraphicsRectItem>
#include <QObject>

class CGraphicsPixmapItem;

enum ArrowDirection { ArrowBackward = 0, ArrowForward = 1 };

// One of the two arrow buttons beside the day headers: moves the calendar
// one day back or forward.
class CArrowButton : public QObject, public QGraphicsRectItem
{
    Q_OBJECT
public:
    CArrowButton(double x, double y, double width, double height, ArrowDirection direction,
        QGraphicsItem *parent = nullptr);
    ~CArrowButton() override;

    // Sets the rectangle and centres the picture for the view's scales.
    void setArrowButtonRect(
        double x, double y, double width, double height, double horizontalScale, double verticalScale);
    ArrowDirection direction() const { return m_direction; }
    CGraphicsPixmapItem *picture() const { return m_picture; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;
    int type() const override;

signals:
    void signalSeekForward();
    void signalSeekBackward();

protected:
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    CGraphicsPixmapItem *m_picture;
    ArrowDirection m_direction;
};
