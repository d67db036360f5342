/*
 * Owns the records and the ticker shared by the areas; records still in the map are deleted with
 * it.
 */
#include "FlickCharmPrivate.h"

#include "FlickData.h"
#include "FlickTimeSource.h"

FlickCharmPrivate::FlickCharmPrivate(const FlickTimeSource *source)
    : tickClock(source), timeSource(source ? source : FlickTimeSource::system())
{
}

FlickCharmPrivate::~FlickCharmPrivate()
{
    qDeleteAll(flickData);
}

void FlickCharmPrivate::startTicker(QObject *receiver)
{
    if (!ticker.isActive())
        ticker.start(TickInterval, receiver);
    // Otherwise the first step of a new coast would include time from before the release.
    tickClock.restart();
}
