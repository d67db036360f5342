/*
 * Draws a ring of capsules and turns it with a timer: each tick advances the angle and asks for a
 * repaint, which draws the whole ring from that angle. The timer id doubles as the running state,
 * with -1 for stopped.
 */
#include "CProgressIndicator.h"

#include <QPainter>
#include <QTimerEvent>

namespace {
const int kCapsules = 12;
const int kStepDegrees = 30;
const int kThinFromSide = 33; // larger widgets get thinner capsules
} // namespace

CProgressIndicator::CProgressIndicator(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void CProgressIndicator::startAnimation()
{
    // A call while running only sets the angle back; a second timer would overwrite the id and
    // leave the first one impossible to kill.
    m_angle = 0;
    if (m_timerId == -1)
        m_timerId = startTimer(m_delay);
}

void CProgressIndicator::stopAnimation()
{
    if (m_timerId != -1)
        killTimer(m_timerId);
    m_timerId = -1;
    update();
}

void CProgressIndicator::setAnimationDelay(int delay)
{
    // A started timer keeps its interval, so a running one is replaced; the angle is left alone
    // and the spin goes on from where it was.
    const bool running = m_timerId != -1;
    if (running)
        killTimer(m_timerId);
    m_timerId = -1;
    m_delay = delay;
    if (running)
        m_timerId = startTimer(m_delay);
}

void CProgressIndicator::setDisplayedWhenStopped(bool state)
{
    m_displayedWhenStopped = state;
    update();
}

void CProgressIndicator::setColor(const QColor &color)
{
    m_color = color;
    update();
}

QSize CProgressIndicator::sizeHint() const
{
    return QSize(20, 20);
}

int CProgressIndicator::heightForWidth(int width) const
{
    return width;
}

void CProgressIndicator::timerEvent(QTimerEvent *)
{
    m_angle = (m_angle + kStepDegrees) % 360;
    update();
}

QRect CProgressIndicator::capsuleRect(int side)
{
    // For side 20 the radii are 9 and 3, so the capsule is 6 high and int(2.1) = 2 wide, at (-1,
    // -9).
    const int outerRadius = int((side - 1) * 0.5);
    const int innerRadius = int(outerRadius * 0.4);
    const int capsuleHeight = outerRadius - innerRadius;
    const int capsuleWidth = side >= kThinFromSide ? int(capsuleHeight * 0.23)
                                                   : int(capsuleHeight * 0.35);
    return QRect(int(-capsuleWidth * 0.5), -(innerRadius + capsuleHeight), capsuleWidth,
                 capsuleHeight);
}

void CProgressIndicator::paintEvent(QPaintEvent *)
{
    if (!isAnimated() && !m_displayedWhenStopped)
        return;
    const int side = qMin(width(), height());
    const QRect capsule = capsuleRect(side);
    const int capsuleRadius = capsule.width() / 2;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < kCapsules; ++i) {
        QColor color = m_color;
        // Falls from 1 for the first capsule to about 0.08 for the last.
        color.setAlphaF(1.0f - (i / float(kCapsules)));
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.save();
        painter.translate(rect().center());
        // Fainter capsules trail counterclockwise: at angle 0, capsule 3 is turned by -90 degrees
        // and points to nine o'clock.
        painter.rotate(m_angle - i * kStepDegrees);
        painter.drawRoundedRect(capsule, capsuleRadius, capsuleRadius);
        painter.restore();
    }
}
