/*
 * Slides between pages by animating the positions of the outgoing and the incoming page together.
 * The slots for next, previous and index narrow down to slideInWgt, which settles the direction,
 * puts the incoming page just outside the frame and starts both animations as one group. When the
 * group finishes, animationDoneSlot makes the new page the current one. m_active spans that time,
 * while m_now, m_next and m_nowPos carry the slide's data from its start to its end.
 */
#include "CSlidingStackedWidget.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

CSlidingStackedWidget::CSlidingStackedWidget(QWidget *parent) : QStackedWidget(parent) {}

void CSlidingStackedWidget::setSpeed(int speed)
{
    m_speed = speed;
}

void CSlidingStackedWidget::setAnimation(QEasingCurve::Type animationtype)
{
    m_animationType = animationtype;
}

void CSlidingStackedWidget::setVerticalMode(bool vertical)
{
    m_vertical = vertical;
}

void CSlidingStackedWidget::setWrap(bool wrap)
{
    m_wrap = wrap;
}

void CSlidingStackedWidget::slideInNext()
{
    const int now = currentIndex();
    // With wrapping on, the last page passes count() here, which slideInIdx folds back to 0.
    if (m_wrap || now < count() - 1)
        slideInIdx(now + 1);
}

void CSlidingStackedWidget::slideInPrev()
{
    const int now = currentIndex();
    if (m_wrap || now > 0)
        slideInIdx(now - 1);
}

void CSlidingStackedWidget::slideInIdx(int idx, t_direction direction)
{
    const int pages = count();
    if (pages == 0)
        return;
    if (idx > pages - 1) {
        // The direction is fixed before the index is folded. From page 2 of 3, index 3 becomes 0,
        // and Automatic would then see 0 after 2 and slide backward.
        direction = m_vertical ? TopToBottom : RightToLeft;
        idx = idx % pages;
    } else if (idx < 0) {
        direction = m_vertical ? BottomToTop : LeftToRight;
        // The remainder keeps the sign of idx in C++, so one more addition is needed: with 3
        // pages, -1 gives -1, then 2, then 2.
        idx = ((idx % pages) + pages) % pages;
    }
    slideInWgt(widget(idx), direction);
}

void CSlidingStackedWidget::slideInWgt(QWidget *newWidget, t_direction direction)
{
    if (m_active)
        return;
    // indexOf gives -1 for a widget that is not a page of this stack.
    const int next = newWidget ? indexOf(newWidget) : -1;
    const int now = currentIndex();
    if (next < 0 || now < 0 || now == next)
        return;
    m_active = true;

    if (direction == Automatic) {
        if (now < next)
            direction = m_vertical ? TopToBottom : RightToLeft;
        else
            direction = m_vertical ? BottomToTop : LeftToRight;
    }

    const int w = frameRect().width();
    const int h = frameRect().height();
    // A hidden page may still have an older size, so it gets the frame's size before its positions
    // are worked out.
    newWidget->setGeometry(0, 0, w, h);

    // The way both pages travel. RightToLeft at a width of 800 gives (-800, 0): the new page goes
    // from 800 to 0 while the old one goes from 0 to -800.
    QPoint offset;
    switch (direction) {
    case LeftToRight:
        offset = QPoint(w, 0);
        break;
    case RightToLeft:
        offset = QPoint(-w, 0);
        break;
    case TopToBottom:
        offset = QPoint(0, h);
        break;
    case BottomToTop:
        offset = QPoint(0, -h);
        break;
    case Automatic:
        break;
    }

    QWidget *nowWidget = widget(now);
    const QPoint pnow = nowWidget->pos();
    const QPoint pnext = newWidget->pos();
    m_nowPos = pnow;

    // Moved before it is shown, so that it does not appear at its final place first.
    newWidget->move(pnext - offset);
    newWidget->show();
    newWidget->raise();

    auto *nowAnimation = new QPropertyAnimation(nowWidget, "pos");
    nowAnimation->setDuration(m_speed);
    nowAnimation->setEasingCurve(m_animationType);
    nowAnimation->setStartValue(pnow);
    nowAnimation->setEndValue(pnow + offset);

    auto *nextAnimation = new QPropertyAnimation(newWidget, "pos");
    nextAnimation->setDuration(m_speed);
    nextAnimation->setEasingCurve(m_animationType);
    nextAnimation->setStartValue(pnext - offset);
    nextAnimation->setEndValue(pnext);

    auto *group = new QParallelAnimationGroup(this);
    group->addAnimation(nowAnimation);
    group->addAnimation(nextAnimation);
    connect(group, &QParallelAnimationGroup::finished, this,
            &CSlidingStackedWidget::animationDoneSlot);

    // Stored before the start, because a group with no duration can finish inside start() and
    // animationDoneSlot reads these.
    m_next = next;
    m_now = now;
    m_active = true;
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void CSlidingStackedWidget::animationDoneSlot()
{
    setCurrentIndex(m_next);
    if (QWidget *outgoing = widget(m_now)) {
        outgoing->hide();
        // The slide left the old page outside the frame; its former position is restored for the
        // next time it is shown.
        outgoing->move(m_nowPos);
    }
    // Cleared before the signal, so that a receiver can start the next slide at once.
    m_active = false;
    emit animationFinished();
}
