/*
 * Looks in a hash first and asks CSchedulerTimeBase only on a miss, keeping the answer for the
 * object's lifetime. Stored entries are not refreshed, so a later change of zone does not reach
 * them.
 */
#include "CWallClockReadings.h"

CSchedulerTimeBase::WallClock CWallClockReadings::at(qint64 schedulerTime)
{
    const auto found = m_readings.constFind(schedulerTime);
    if (found != m_readings.constEnd())
        return *found;
    const CSchedulerTimeBase::WallClock reading = CSchedulerTimeBase::wallClockOf(schedulerTime);
    m_readings.insert(schedulerTime, reading);
    return reading;
}

qint64 CWallClockReadings::dayStart(const QDate &day)
{
    const auto found = m_dayStarts.constFind(day.toJulianDay());
    if (found != m_dayStarts.constEnd())
        return *found;
    const qint64 start = CSchedulerTimeBase::dayStart(day);
    m_dayStarts.insert(day.toJulianDay(), start);
    return start;
}
