#pragma once

#include "FlickClock.h"

#include <QBasicTimer>
#include <QHash>

class FlickData;
class FlickTimeSource;
class QObject;
class QWidget;

// The inner state of a FlickCharm: one record per activated area, keyed by
// the area's viewport, and the one ticker that moves every coasting area.
class FlickCharmPrivate
{
public:
    explicit FlickCharmPrivate(const FlickTimeSource *timeSource);
    ~FlickCharmPrivate();
    FlickCharmPrivate(const FlickCharmPrivate &) = delete;
    FlickCharmPrivate &operator=(const FlickCharmPrivate &) = delete;

    // Starts the 15 ms ticker towards receiver unless it runs; restarts
    // tickClock in every case.
    void startTicker(QObject *receiver);

    static constexpr int TickInterval = 15;

    QHash<QWidget *, FlickData *> flickData;
    QBasicTimer ticker;
    FlickClock tickClock;
    const FlickTimeSource *timeSource;
};
