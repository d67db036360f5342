/*
 * Remembers per loaded day its offset and odd server readings, and falls back on the caller's
 * offset or a fresh conversion where nothing is kept.
 */
#include "CScheduleLoadedDays.h"

#include "CSchedulerTimeBase.h"

void CScheduleLoadedDays::dayLoaded(const QDate &day, qint32 offsetSeconds)
{
    m_offsets.insert(day, offsetSeconds);
    m_readings.remove(day);
}

void CScheduleLoadedDays::keepReading(const QDate &day, const CScheduledShowInfo &show, qint64 reading)
{
    m_readings[day].insert(ShowKey(show.getShowStartTime(), show.getShowTitle()), reading);
}

qint32 CScheduleLoadedDays::offsetOf(const QDate &day, qint32 fallback) const
{
    return m_offsets.value(day, fallback);
}

qint64 CScheduleLoadedDays::readingOf(const QDate &day, const CScheduledShowInfo &show) const
{
    const auto readings = m_readings.constFind(day);
    if (readings != m_readings.cend()) {
        // The start is part of the key, so a moved or retitled show misses here and its reading is
        // converted from its current start.
        const auto kept = readings->constFind(ShowKey(show.getShowStartTime(), show.getShowTitle()));
        if (kept != readings->cend())
            return kept.value();
    }
    return CSchedulerTimeBase::toServerReading(show.getShowStartTime());
}
