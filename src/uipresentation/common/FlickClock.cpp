/*
 * Subtracts the reading stored by restart from the source's current one, with m_started telling
 * whether that reading counts.
 */
#include "FlickClock.h"

#include "FlickTimeSource.h"

FlickClock::FlickClock(const FlickTimeSource *source)
    : m_source(source ? source : FlickTimeSource::system())
{
}

void FlickClock::setSource(const FlickTimeSource *source)
{
    m_source = source ? source : FlickTimeSource::system();
    // A start read from the old source cannot be compared with the new one's time, so a restart is
    // needed first.
    m_started = false;
}

void FlickClock::restart()
{
    m_start = m_source->nowMs();
    m_started = true;
}

void FlickClock::invalidate()
{
    m_started = false;
}

qint64 FlickClock::elapsed() const
{
    return m_started ? m_source->nowMs() - m_start : 0;
}
