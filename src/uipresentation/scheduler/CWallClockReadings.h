#pragma once

#include "CSchedulerTimeBase.h"

#include <QHash>

// The wall-clock readings of one pass over the calendar (a load cycle), each
// taken once: a load reads the same starts for the show items, their
// after-midnight blocks and the overlap warnings of every day, and every
// reading of a local time asks the C library, which looks at the zone's file
// each time. Keep an object for one pass only: the console's zone may change
// between passes.
class CWallClockReadings
{
public:
    // CSchedulerTimeBase::wallClockOf
    CSchedulerTimeBase::WallClock at(qint64 schedulerTime);
    // CSchedulerTimeBase::dayStart
    qint64 dayStart(const QDate &day);

private:
    QHash<qint64, CSchedulerTimeBase::WallClock> m_readings;
    QHash<qint64, qint64> m_dayStarts; // by Julian day
};
