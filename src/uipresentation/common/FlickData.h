#pragma once

#include "FlickClock.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

// The states of one flickable area.
enum class FlickState : int { Idle = 0, Dragging = 1, Coasting = 2, Catching = 3 };

// What the kinetic scrolling knows about one scroll area: its state, the
// pointer positions taken into account and the speed in pixels per second.
// The area is held weakly: once it is gone every scroll does nothing.
class FlickData
{
public:
    FlickData(QWidget *area, const FlickTimeSource *timeSource);

    // Moves the contents by the pointer's way since lastPos and samples the
    // speed at pos. True when the contents moved.
    bool scrollTo(const QPoint &pos);
    // Takes a speed sample at pos (see the rules in the source).
    void updateSpeed(const QPoint &pos);
    // Scrolls the area's vertical scroll bar by -dy; dx is not used.
    // True when the scroll bar's value changed.
    bool scrollWidget(int dx, int dy);
    void resetSpeed();
    void setTimeSource(const FlickTimeSource *timeSource);

    FlickState state = FlickState::Idle;
    QPointer<QWidget> widget;
    QPoint pressPos;
    QPoint lastPos;
    QPoint speed;
    FlickClock speedClock;
    FlickClock holdClock;
    bool speedSampled = false;
    bool catchHeld = false;
};

// speed with each non-zero component moved toward 0 by t without crossing
// it: t milliseconds of a deceleration of 1000 pixels per second squared.
QPoint deaccelerate(const QPoint &speed, int t);
