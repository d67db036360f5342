/*
 * Draws a ring in the colour of the button's status and runs a confirmation of about one second on
 * it. startAnimation() sets the warning status and starts the timer; each timeout takes one tick
 * and repaints, and at zero stopAnimation() returns the ring to idle. While the warning status
 * holds, setButtonStatus() drops what it is given, and the dropped status is not caught up later.
 */
#include "CCustomButtonAnimation.h"

#include <QPainter>

namespace {
const int kTicks = 10;
const int kTickInterval = 100; // ms
// Ten ticks of 36 degrees make the full circle: change kTicks and this together.
const int kDegreesPerTick = 36;
const int kPenWidth = 11;
// Leaves room for the outer half of the 11 px pen, 5.5 px.
const int kRingInset = 6;
} // namespace

CCustomButtonAnimation::CCustomButtonAnimation(unsigned width, unsigned height, QWidget *parent)
    : QFrame(parent), m_animationTimer(this)
{
    m_animationTimer.setObjectName(QStringLiteral("m_animationTimer"));
    setFixedSize(int(width), int(height));
    connect(&m_animationTimer, &QTimer::timeout, this,
            &CCustomButtonAnimation::slotWarningAnimationTimeout);
}

QColor CCustomButtonAnimation::ringColor(ButtonAnimationState status)
{
    switch (status) {
    case ButtonIdle:
        return QColor(245, 245, 238, 255);
    case ButtonTransition:
        return QColor(244, 164, 96, 255);
    case ButtonActive:
        return QColor(143, 173, 197, 255);
    case ButtonWarning:
        return QColor(Qt::yellow);
    }
    return QPen().color();
}

void CCustomButtonAnimation::startAnimation()
{
    if (m_animating)
        return;
    m_animating = true;
    m_animationTimer.start(kTickInterval);
    m_remainingTicks = kTicks;
    m_buttonStatus = ButtonWarning;
    update();
}

void CCustomButtonAnimation::stopAnimation()
{
    m_animating = false;
    m_animationTimer.stop();
    // Sent before the status changes: after a confirmation, a directly connected slot still reads
    // ButtonWarning.
    emit signalAnimationStop();
    m_buttonStatus = ButtonIdle;
    update();
}

void CCustomButtonAnimation::setButtonStatus(ButtonAnimationState status)
{
    if (status == m_buttonStatus || m_buttonStatus == ButtonWarning)
        return;
    m_animationTimer.stop();
    // Sent on every accepted status change, even when no confirmation was running.
    emit signalAnimationStop();
    m_animating = false;
    m_buttonStatus = status;
    update();
}

void CCustomButtonAnimation::slotWarningAnimationTimeout()
{
    --m_remainingTicks;
    update();
    if (m_remainingTicks <= 0)
        stopAnimation();
}

void CCustomButtonAnimation::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(ringColor(m_buttonStatus));
    pen.setWidth(kPenWidth);
    painter.setPen(pen);
    const QRect ring(kRingInset, kRingInset, width() - 2 * kRingInset, height() - 2 * kRingInset);
    if (m_animating) {
        // Angles in sixteenths of a degree, counter-clockwise from three
        // o'clock: the arc's end stays at twelve o'clock.
        const int start = (90 + kDegreesPerTick * (kTicks - m_remainingTicks)) * 16;
        // With 7 ticks left the arc starts at 198 degrees and spans 252, ending at 450, which is
        // twelve o'clock again.
        const int span = kDegreesPerTick * m_remainingTicks * 16;
        painter.drawArc(ring, start, span);
    } else {
        painter.drawEllipse(ring);
    }
    painter.setPen(QPen(Qt::gray, 1));
    painter.drawEllipse(QRect(1, 1, width() - 2, height() - 2));
}
