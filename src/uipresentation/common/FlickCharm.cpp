/*
 * Turns the mouse events of activated viewports into scrolling, with one FlickData record for each
 * viewport. eventFilterHandler takes a record through the states Idle, Dragging, Coasting and
 * Catching: drags scroll at once, and the release that ends one starts the shared ticker. From
 * then on tick moves the coasting and catching records by speed and elapsed time, slows them, and
 * stops the ticker when none moves any more. The event handler and tick share the record's state
 * and speed, so a change to one affects the other.
 */
#include "FlickCharm.h"

#include "FlickCharmPrivate.h"
#include "FlickTimeSource.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QTimerEvent>
#include <QtDebug>

#include <cmath>

namespace {

// How far the pointer may wander from a press before it counts as a drag.
constexpr int TapSlop = 3;
// Holding still this long on a coasting list stops it.
constexpr qint64 CatchHoldMs = 40;

QAbstractScrollArea *scrollAreaOf(QWidget *widget)
{
    return qobject_cast<QAbstractScrollArea *>(widget);
}

} // namespace

FlickCharm::FlickCharm(QObject *parent)
    : QObject(parent), m_private(new FlickCharmPrivate(nullptr))
{
}

FlickCharm::~FlickCharm()
{
    delete m_private;
}

void FlickCharm::activateOn(QWidget *widget, bool installFilters)
{
    QAbstractScrollArea *area = scrollAreaOf(widget);
    if (!area) {
        qWarning("FlickCharm only works on QAbstractScrollArea (and derived classes)");
        qWarning("or QWebView (and derived classes)");
        return;
    }
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    QWidget *viewport = area->viewport();
    if (installFilters) {
        viewport->installEventFilter(this);
        area->installEventFilter(this);
        m_filtersInstalled = true;
    }
    // A repeated activation replaces the old record, so the area starts again from Idle. On the
    // first one take() gives null and the delete does nothing.
    delete m_private->flickData.take(viewport);
    m_private->flickData.insert(viewport, new FlickData(area, m_private->timeSource));
    // The record goes with the viewport; the key is compared, never used.
    connect(viewport, &QObject::destroyed, this, &FlickCharm::forgetViewport, Qt::UniqueConnection);
}

void FlickCharm::deactivateFrom(QWidget *widget)
{
    QAbstractScrollArea *area = scrollAreaOf(widget);
    if (!area)
        return;
    QWidget *viewport = area->viewport();
    // The flag is kept for the charm, not for each area; removing a filter that was not installed
    // has no effect.
    if (m_filtersInstalled) {
        viewport->removeEventFilter(this);
        area->removeEventFilter(this);
    }
    disconnect(viewport, &QObject::destroyed, this, &FlickCharm::forgetViewport);
    delete m_private->flickData.take(viewport);
}

void FlickCharm::forgetViewport(QObject *viewport)
{
    // The viewport is being destroyed: compare addresses only.
    for (auto it = m_private->flickData.begin(); it != m_private->flickData.end(); ++it) {
        if (static_cast<QObject *>(it.key()) == viewport) {
            delete it.value();
            m_private->flickData.erase(it);
            return;
        }
    }
}

bool FlickCharm::eventFilter(QObject *object, QEvent *event)
{
    return eventFilterHandler(object, event);
}

bool FlickCharm::eventFilterHandler(QObject *object, QEvent *event)
{
    // The lookup below casts the object to QWidget, which needs this check.
    if (!object->isWidgetType())
        return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonDblClick)
        return true;
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return false;
    auto *mouseEvent = static_cast<QMouseEvent *>(event);
    // The left button must be the only one held, so plain hovering and moves with a second button
    // do nothing.
    if (type == QEvent::MouseMove && mouseEvent->buttons() != Qt::LeftButton)
        return false;
    if (mouseEvent->modifiers() != Qt::NoModifier)
        return false;

    // Records are keyed by viewport, so events that reach the filter on the area itself find none
    // and end here.
    FlickData *data = m_private->flickData.value(static_cast<QWidget *>(object));
    if (!data)
        return false;

    const QPoint pos = mouseEvent->position().toPoint();
    switch (data->state) {
    case FlickState::Idle:
        if (type == QEvent::MouseButtonPress) {
            data->pressPos = pos;
        } else if (type == QEvent::MouseMove) {
            // The contents follow even within the slop, but only a longer move becomes a drag.
            // After a press at y 100, a move to 103 scrolls and stays Idle, so its release does
            // not coast; 104 changes to Dragging.
            data->scrollTo(pos);
            const QPoint delta = pos - data->pressPos;
            if (std::abs(delta.x()) > TapSlop || std::abs(delta.y()) > TapSlop)
                data->state = FlickState::Dragging;
        }
        break;
    case FlickState::Dragging:
        if (type == QEvent::MouseMove) {
            data->scrollTo(pos);
        } else if (type == QEvent::MouseButtonRelease) {
            data->state = FlickState::Coasting;
            // The speed of the drag is kept for the coast. Only the sampling starts anew, so the
            // next press is not measured against the end of this drag.
            data->speedSampled = false;
            m_private->startTicker(this);
        }
        break;
    case FlickState::Coasting:
        if (type == QEvent::MouseButtonPress) {
            data->state = FlickState::Catching;
            data->catchHeld = true;
            data->holdClock.restart();
            // With the sampling cleared at the release, this only starts its clock. The coasting
            // speed stays, and the list moves on under the finger.
            data->updateSpeed(pos);
            data->pressPos = pos;
        } else if (type == QEvent::MouseButtonRelease) {
            // A press would have led to Catching, so this release had none while coasting; it ends
            // the coast.
            data->state = FlickState::Idle;
            data->resetSpeed();
        }
        break;
    case FlickState::Catching:
        if (type == QEvent::MouseMove) {
            // A flick the same way adds a quarter of its speed: 1000 on a list coasting at 800
            // gives 1050. A reversal clears the speed, and the next moves drag the list.
            data->updateSpeed(pos);
            data->holdClock.restart();
            if (data->speed.isNull())
                data->state = FlickState::Dragging;
        } else if (type == QEvent::MouseButtonRelease) {
            // The ticker needs no start here, as tick keeps it running for Catching records too.
            data->state = FlickState::Coasting;
            data->catchHeld = false;
            data->speedSampled = false;
        }
        break;
    }
    // Set after the switch, because scrollTo and updateSpeed measure the move from the previous
    // position.
    data->lastPos = pos;
    return false;
}

void FlickCharm::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_private->ticker.timerId())
        tick();
    QObject::timerEvent(event);
}

void FlickCharm::tick()
{
    int moving = 0;
    for (FlickData *data : std::as_const(m_private->flickData)) {
        // Moves restart holdClock, so this is the time held still, not the time since the press.
        if (data->state == FlickState::Catching && data->catchHeld
            && data->holdClock.elapsed() > CatchHoldMs) {
            // Held still on a coasting list: it stops, and moves drag it.
            data->state = FlickState::Dragging;
            data->resetSpeed();
        }
        if (data->state != FlickState::Coasting && data->state != FlickState::Catching)
            continue;
        // The time since the last tick or startTicker, in place of a fixed 15 ms, so late ticks do
        // not slow the list. At 1000 pixels per second, 15 ms give a step of 15.
        const qint64 t = m_private->tickClock.elapsed();
        const QPoint step(qRound(static_cast<double>(data->speed.x() * t) / 1000.0),
                          qRound(static_cast<double>(data->speed.y() * t) / 1000.0));
        const bool moved = data->scrollWidget(step.x(), step.y());
        // A step that rounds to 0 ends the coast as well: 20 pixels per second over 15 ms is 0.3,
        // nothing scrolls and moved is false. The same happens at the end of the scroll range.
        if (data->speed.isNull() || !moved)
            data->state = FlickState::Idle;
        else
            ++moving;
        // One pixel per second is lost for each millisecond, so 800 becomes 785 after 15 ms. The
        // cap keeps a very long gap within the range of int.
        data->speed = deaccelerate(data->speed, static_cast<int>(qMin<qint64>(t, 1 << 20)));
    }
    if (moving == 0)
        m_private->ticker.stop();
    else
        m_private->tickClock.restart();
}

void FlickCharm::setTimeSource(const FlickTimeSource *timeSource)
{
    m_private->timeSource = timeSource ? timeSource : FlickTimeSource::system();
    // The charm keeps the pointer, so the source must outlive its use here. The clock is left
    // unstarted and reads 0, so the next tick scrolls nothing and ends a running coast.
    m_private->tickClock.setSource(m_private->timeSource);
    for (FlickData *data : std::as_const(m_private->flickData))
        data->setTimeSource(m_private->timeSource);
}

const FlickData *FlickCharm::flickData(QWidget *area) const
{
    // A viewport is not itself a scroll area as a rule, so it fails the cast and is looked up
    // directly.
    if (QAbstractScrollArea *scrollArea = scrollAreaOf(area))
        area = scrollArea->viewport();
    return m_private->flickData.value(area);
}

int FlickCharm::tickerId() const
{
    return m_private->ticker.timerId();
}

bool FlickCharm::isTicking() const
{
    return m_private->ticker.isActive();
}
