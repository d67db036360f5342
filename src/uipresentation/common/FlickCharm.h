#pragma once

#include "FlickData.h"

#include <QObject>

class FlickCharmPrivate;
class FlickTimeSource;

// Touch-style vertical scrolling for scroll areas: dragging moves the
// contents, a flick leaves them coasting with a speed that decays by
// 1000 pixels per second squared; a press catches a coasting list, holding
// still or moving the other way stops it. One charm serves any number of
// areas, all moved by one 15 ms ticker that runs only while some area moves.
//
// Presses, moves and releases always go on to the area, so taps still select
// rows and click buttons. Double clicks are swallowed where the charm installed
// its own event filters; an owner that feeds eventFilterHandler() itself
// decides for itself what to do with them.
class FlickCharm : public QObject
{
    Q_OBJECT
public:
    explicit FlickCharm(QObject *parent = nullptr);
    ~FlickCharm() override;

    // Makes a QAbstractScrollArea flickable (vertically; its horizontal scroll
    // bar is switched off). With installFilters false the owner must pass the
    // events of the area's viewport to eventFilterHandler() itself.
    void activateOn(QWidget *widget, bool installFilters = true);
    void deactivateFrom(QWidget *widget);

    bool eventFilter(QObject *object, QEvent *event) override;
    // The charm's handling of one event of an activated viewport. True only
    // for double clicks (which a filter then swallows).
    bool eventFilterHandler(QObject *object, QEvent *event);

    // Where the charm reads the time; null is the system's monotonic clock.
    // Tests use a source they advance. Resets the clocks of every area.
    void setTimeSource(const FlickTimeSource *timeSource);
    // The record of an activated area (or of its viewport), else null.
    const FlickData *flickData(QWidget *area) const;
    // The ticker's timer id while it runs, else 0. Tests deliver ticks by
    // sending a QTimerEvent with this id.
    int tickerId() const;
    bool isTicking() const;

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void tick();
    void forgetViewport(QObject *viewport);

    FlickCharmPrivate *m_private;
    bool m_filtersInstalled = false;
};
