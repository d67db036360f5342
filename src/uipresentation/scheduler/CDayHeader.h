#pragma once

#include "CGraphicsTextItem.h"

#include <QDateTime>
#include <QGraphicsRectItem>

class CSchedulerScene;

// The header above a day column: the weekday's long name in the
// application's language over the date as "dd/MM". A click on it hands the
// day to the scene, which shows the day's option bar on it.
class CDayHeader : public QGraphicsRectItem
{
public:
    CDayHeader(CSchedulerScene *scene, double x, double y, double width, double height);
    ~CDayHeader() override;

    void setDateTime(const QDateTime &date);
    QDateTime getDateTime() const { return m_date; }
    // Sets the rectangle and centres both texts for the view's horizontal
    // scale (the texts keep their pixel size).
    void setHeaderRect(double x, double y, double width, double height, double horizontalScale);
    double getHeight() const;

    QString dayNameText() const { return m_dayName.toPlainText(); }
    QString dateText() const { return m_dateText.toPlainText(); }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;
    int type() const override;

protected:
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QDateTime m_date;
    CGraphicsTextItem m_dayName;
    CGraphicsTextItem m_dateText;
    CSchedulerScene *m_scene;
};
