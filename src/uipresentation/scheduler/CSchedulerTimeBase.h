#pragma once

#include <QDate>
#include <QtGlobal>

// The scheduler's time base and the server's.
//
// A scheduler time is a count of seconds whose reading in the console's own
// local time shows the media server's wall clock: the calendar draws it as
// it is. The schedule documents work with server readings: the server's
// wall clock read as UTC. The two are converted only at the edge of the
// schedule data (loading and saving).
//
// Days are taken from their date, never as midnight + 86 399 s: a local day
// of 23 or 25 hours keeps exactly its own shows, and the server readings of
// a day's bounds are always 86 399 s apart.
class CSchedulerTimeBase
{
public:
    CSchedulerTimeBase() = delete;

    // The first and the last second of a day in scheduler time (its local
    // start of day and its 23:59:59).
    static qint64 dayStart(const QDate &day);
    static qint64 dayEnd(const QDate &day);
    // The day a scheduler time belongs to.
    static QDate dayOf(qint64 schedulerTime);

    // The server readings of a day's bounds: 00:00:00 and 23:59:59 of that
    // date read as UTC. The server subtracts its offset and so gets its own
    // local day.
    static qint64 serverDayStart(const QDate &day);
    static qint64 serverDayEnd(const QDate &day);

    // Scheduler time <-> server reading.
    static qint64 toServerReading(qint64 schedulerTime);
    static qint64 fromServerReading(qint64 reading);

    // Whether a time fits a schedule entry's start (unsigned 32 bits, to
    // 2106-02-07).
    static bool fitsStart(qint64 seconds);

    // The server's time-zone offset in seconds, from the cached main status
    // (0 without a cache).
    static qint32 serverOffsetSeconds();
    // The server's time now in scheduler time, from the cached main status
    // (0 without a cache).
    static qint64 serverNow();
};
