#pragma once

#include <QBrush>
#include <QColor>
#include <QGraphicsRectItem>
#include <QSize>

class CGraphicsTextItem;
class CSchedulerScene;
class CShowInfo;

// One scheduled show inside its day column: a block 320 units wide and as
// high as the show lasts in minutes, in the title's colour, with the bold
// title and, when there is room, the start time. A show too short for a
// line of text is drawn as a tab: a strip of its true length on the left
// and a label area as tall as the text on the right.
class CShowItem : public QGraphicsRectItem
{
public:
    // height: the duration in minutes (may be 0).
    CShowItem(CSchedulerScene *scene, double x, double y, double width, double height, const QString &showId,
        const QString &title, bool crossesMidnight, QGraphicsItem *parent = nullptr);
    ~CShowItem() override;

    void setPositionOnContainer(double x, double y);
    double xPos() const { return m_posX; }
    double yPos() const { return m_posY; }
    double height() const { return m_height; }
    bool isShortItem() const { return m_short; }
    bool crossesMidnight() const { return m_crossesMidnight; }
    // Back to the state of a new item, for an item that a load takes over
    // from the one before: shown, not selected, grey border and black text,
    // the block undrawn. The texts stay laid out.
    void resetState();

    // Scheduler seconds. The start time shown under the title follows.
    void setShowStartTimeValue(qint64 startTime);
    qint64 getShowStartTimeValue() const { return m_startTime; }
    void setShowEndTimeValue(qint64 endTime) { m_endTime = endTime; }
    qint64 getShowEndTimeValue() const { return m_endTime; }

    QString getShowId() const { return m_showId; }
    QString getShowTitle() const { return m_title; }
    // The show's record from the shared show list. A show that is not in
    // the list (a title the server's schedule knows but its show list does
    // not, or a list not loaded yet) still gets a record built from the
    // item: its id (empty for an unknown title), title and duration, so that it can be
    // moved, copied, removed and inspected. Always true.
    bool getShowInfo(CShowInfo &show) const;

    // The show's end minute in its column.
    double bottom() const { return m_posY + m_height; }

    CGraphicsTextItem *titleTextItem() const { return m_titleItem; }
    CGraphicsTextItem *detailTextItem() const { return m_detailItem; }
    int lineHeight() const { return m_lineHeight; }
    QColor borderPenColor() const { return m_borderColor; }

    void setBorderPenColor(const QColor &color);
    void setTextColor(const QColor &color);
    void setPenStyle(Qt::PenStyle style) { m_penStyle = style; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;
    int type() const override;

protected:
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void updateTexts();
    QPen borderPen(int width) const;
    // The option bar's size in pixels while it sits on this show (at the
    // right edge); empty without it.
    QSize optionBarSize() const;

    double m_width;
    double m_height;
    double m_posX = 0;
    double m_posY = 0;
    double m_verticalScale = 1.0;
    double m_horizontalScale = 1.0;
    qint64 m_startTime = 0;
    qint64 m_endTime = 0;
    QString m_showId;
    QString m_title;
    // The markup the two text items were last given.
    QString m_titleHtml;
    QString m_detailHtml;
    // The option bar the texts were last fitted to, and whether they stand
    // below its buttons for want of room beside them.
    QSize m_optionBar;
    bool m_textsBelowBar = false;
    int m_lineHeight = 0;
    int m_textBlockHeight = 0;
    bool m_short = false;
    bool m_crossesMidnight;
    QRectF m_itemRect;
    QBrush m_brush;
    CGraphicsTextItem *m_titleItem = nullptr;
    CGraphicsTextItem *m_detailItem = nullptr;
    QColor m_borderColor = Qt::gray;
    Qt::PenStyle m_penStyle = Qt::SolidLine;
    CSchedulerScene *m_scene;
};
