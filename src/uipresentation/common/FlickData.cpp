#include "FlickData.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// Speeds a drag may reach, and a catching flick may push a coasting list to.
constexpr int DragSpeedLimit = 2500;
constexpr int CatchSpeedLimit = 4000;
// Samples at or under this many pixels per second count as standing still.
constexpr int SpeedNoise = 3;

int boundedSpeed(int value, int limit)
{
    return std::clamp(value, -limit, limit);
}

bool sameDirection(int a, int b)
{
    return (a <= 0 && b <= 0) || (a >= 0 && b >= 0);
}

int towardZero(int value, int by)
{
    if (value > 0)
        return std::max(0, value - by);
    if (value < 0)
        return std::min(0, value + by);
    return 0;
}

} // namespace

FlickData::FlickData(QWidget *area, const FlickTimeSource *timeSource)
    : widget(area), speedClock(timeSource), holdClock(timeSource)
{
}

void FlickData::setTimeSource(const FlickTimeSource *timeSource)
{
    speedClock.setSource(timeSource);
    holdClock.setSource(timeSource);
}

bool FlickData::scrollTo(const QPoint &pos)
{
    const QPoint delta = pos - lastPos;
    updateSpeed(pos);
    return scrollWidget(delta.x(), delta.y());
}

void FlickData::updateSpeed(const QPoint &pos)
{
    if (!speedSampled) {
        // The first position of a gesture only starts the sampling.
        speedSampled = true;
    } else {
        const qint64 elapsed = speedClock.elapsed();
        if (elapsed != 0) {
            const QPoint delta = pos - lastPos;
            // Whole multiples of a second only; a sample taken more than a
            // second after the previous one counts as standing still.
            const qint64 factor = elapsed > 1000 ? 0 : 1000 / elapsed;
            QPoint sample(static_cast<int>(delta.x() * factor), static_cast<int>(delta.y() * factor));
            if (std::abs(sample.x()) <= SpeedNoise)
                sample.setX(0);
            if (std::abs(sample.y()) <= SpeedNoise)
                sample.setY(0);

            if (state == FlickState::Catching) {
                // A flick in the coasting direction adds a quarter of its own
                // speed; any reversal stops the list.
                if (sameDirection(speed.x(), sample.x()) && sameDirection(speed.y(), sample.y())) {
                    speed.setY(boundedSpeed(speed.y() + sample.y() / 4, CatchSpeedLimit));
                    speed.setX(boundedSpeed(speed.x() + sample.x() / 4, CatchSpeedLimit));
                } else {
                    speed = QPoint();
                }
            } else if (speed.isNull()) {
                speed = sample;
            } else {
                speed.setX(boundedSpeed(speed.x() / 4 + (3 * sample.x()) / 4, DragSpeedLimit));
                speed.setY(boundedSpeed(speed.y() / 4 + (3 * sample.y()) / 4, DragSpeedLimit));
            }
        }
    }
    speedClock.restart();
    lastPos = pos;
}

bool FlickData::scrollWidget(int dx, int dy)
{
    Q_UNUSED(dx)
    auto *area = qobject_cast<QAbstractScrollArea *>(widget.data());
    if (!area)
        return false;
    QScrollBar *bar = area->verticalScrollBar();
    const int before = bar->value();
    // A finger moving down moves the contents down.
    bar->setValue(before - dy);
    return bar->value() != before;
}

void FlickData::resetSpeed()
{
    speed = QPoint();
    speedSampled = false;
}

QPoint deaccelerate(const QPoint &speed, int t)
{
    return QPoint(towardZero(speed.x(), t), towardZero(speed.y(), t));
}
