#pragma once

#include <QEasingCurve>
#include <QPoint>
#include <QStackedWidget>

// A stacked widget that can change its page with a slide: the old page moves
// out while the new one moves in from the opposite side. During a slide the
// current index is still the outgoing page; requests made meanwhile are
// dropped.
class CSlidingStackedWidget : public QStackedWidget
{
    Q_OBJECT
public:
    enum t_direction { LeftToRight, RightToLeft, TopToBottom, BottomToTop, Automatic };

    explicit CSlidingStackedWidget(QWidget *parent = nullptr);

    bool isSliding() const { return m_active; }

public slots:
    // Each only stores its value for the next slide.
    void setSpeed(int speed);
    void setAnimation(QEasingCurve::Type animationtype);
    void setVerticalMode(bool vertical = true);
    void setWrap(bool wrap);

    void slideInNext();
    void slideInPrev();
    // An index beyond either end wraps round and keeps the direction of
    // travel (forward past the last page, backward before the first). An
    // empty stack ignores the request.
    void slideInIdx(int idx, t_direction direction = Automatic);

signals:
    void animationFinished();

protected slots:
    void animationDoneSlot();

protected:
    // Slides to the given page of this stack; anything else is ignored.
    void slideInWgt(QWidget *newWidget, t_direction direction = Automatic);

    int m_speed = 500;
    QEasingCurve::Type m_animationType = QEasingCurve::Linear;
    bool m_vertical = false;
    bool m_wrap = false;
    int m_now = 0;
    int m_next = 0;
    QPoint m_nowPos;
    bool m_active = false;
};
