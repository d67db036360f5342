#pragma once

#include <QDate>
#include <QTime>
#include <QtGlobal>

// The scheduler's time base and the server's.
//
// A scheduler time is a count of seconds whose reading in the console's own
// local time shows the media server's wall clock: the calendar draws it as
// it is. The schedule documents work with server readings: the server's
// wall clock read as UTC. The two are converted only at the edge of the
// schedule data (loading and saving).
//
// A wall-clock reading names one scheduler time, always the same one: in a
// stretch the console's clocks repeat, the first pass; in a stretch they
// skip, the first time after it. The C library's own conversion guesses
// among the passes from its earlier calls, so it is never used here.
//
// Days are taken from their date: a day runs from its first second to the
// second before the next day's first, so a local day of 23, 23.5, 24.5 or 25
// hours keeps exactly its own shows, both passes of a repeated stretch
// included, and the server readings of a day's bounds are always 86 399 s
// apart.
class CSchedulerTimeBase
{
public:
    CSchedulerTimeBase() = delete;

    // The scheduler time of a wall-clock date and time (see above).
    static qint64 atWallClock(const QDate &day, const QTime &time);
    // The scheduler time of a minute of a day's column (minutes since its
    // 00:00 on the wall clock; 1440 is the next day's 00:00).
    static qint64 atMinuteOfDay(const QDate &day, int minutes);
    // The wall-clock minute of the day (hour x 60 + minute) of a scheduler
    // time.
    static int minuteOfDay(qint64 schedulerTime);
    // Its day and minute of the day at once, from one reading.
    struct WallClock
    {
        QDate day;
        int minute;
    };
    static WallClock wallClockOf(qint64 schedulerTime);

    // The first and the last second of a day in scheduler time.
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

private:
    // The console's offset from UTC at an instant.
    static int localOffsetAt(qint64 instant);
};
