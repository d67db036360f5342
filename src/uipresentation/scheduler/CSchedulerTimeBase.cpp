#include "CSchedulerTimeBase.h"

#include "CApplication.h"
#include "CCacheData.h"
#include "CDataUtil.h"
#include "CUtil.h"

#include <QDateTime>
#include <QVarLengthArray>

#include <algorithm>

#include <limits>

int CSchedulerTimeBase::localOffsetAt(qint64 instant)
{
    // An instant has exactly one local reading: this direction is safe.
    return QDateTime::fromSecsSinceEpoch(instant, Qt::LocalTime).offsetFromUtc();
}

qint64 CSchedulerTimeBase::atWallClock(const QDate &day, const QTime &time)
{
    const qint64 wall = QDateTime(day, time, Qt::UTC).toSecsSinceEpoch();
    // The offsets in force around the reading: a change of clocks lies at
    // most a day away from the instants it can name.
    QVarLengthArray<int, 6> offsets;
    const auto addOffset = [&offsets](int offset) {
        if (!offsets.contains(offset))
            offsets.append(offset);
    };
    for (const qint64 probe : {wall - 86400, wall, wall + 86400})
        addOffset(localOffsetAt(probe));
    for (int k = 0, n = int(offsets.size()); k < n; ++k)
        addOffset(localOffsetAt(wall - offsets.at(k)));
    // The offsets that name this reading; the largest gives the earliest
    // instant, the first pass of a repeated stretch.
    bool found = false;
    int best = 0;
    for (const int offset : offsets) {
        if (localOffsetAt(wall - offset) == offset && (!found || offset > best)) {
            best = offset;
            found = true;
        }
    }
    if (found)
        return wall - best;
    // A skipped reading: the change lies between the instants the largest
    // and the smallest offset name; the first time after the gap is the
    // change itself.
    const int largest = *std::max_element(offsets.cbegin(), offsets.cend());
    const int smallest = *std::min_element(offsets.cbegin(), offsets.cend());
    qint64 before = wall - largest; // still the old offset
    qint64 after = wall - smallest; // already the new one
    const int oldOffset = localOffsetAt(before);
    while (after - before > 1) {
        const qint64 middle = before + (after - before) / 2;
        if (localOffsetAt(middle) == oldOffset)
            before = middle;
        else
            after = middle;
    }
    return after;
}

qint64 CSchedulerTimeBase::atMinuteOfDay(const QDate &day, int minutes)
{
    constexpr int MinutesPerDay = 24 * 60;
    minutes = qMax(minutes, 0);
    return atWallClock(day.addDays(minutes / MinutesPerDay), QTime(0, 0).addSecs((minutes % MinutesPerDay) * 60));
}

int CSchedulerTimeBase::minuteOfDay(qint64 schedulerTime)
{
    return wallClockOf(schedulerTime).minute;
}

CSchedulerTimeBase::WallClock CSchedulerTimeBase::wallClockOf(qint64 schedulerTime)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(schedulerTime, Qt::LocalTime);
    return {local.date(), local.time().hour() * 60 + local.time().minute()};
}

qint64 CSchedulerTimeBase::dayStart(const QDate &day)
{
    return atWallClock(day, QTime(0, 0));
}

qint64 CSchedulerTimeBase::dayEnd(const QDate &day)
{
    return dayStart(day.addDays(1)) - 1;
}

QDate CSchedulerTimeBase::dayOf(qint64 schedulerTime)
{
    return wallClockOf(schedulerTime).day;
}

qint64 CSchedulerTimeBase::serverDayStart(const QDate &day)
{
    return QDateTime(day, QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
}

qint64 CSchedulerTimeBase::serverDayEnd(const QDate &day)
{
    return QDateTime(day, QTime(23, 59, 59), Qt::UTC).toSecsSinceEpoch();
}

qint64 CSchedulerTimeBase::toServerReading(qint64 schedulerTime)
{
    return CUtil::getUTCTimeFromLocalTime(schedulerTime);
}

qint64 CSchedulerTimeBase::fromServerReading(qint64 reading)
{
    const QDateTime wall = QDateTime::fromSecsSinceEpoch(reading, Qt::UTC);
    return atWallClock(wall.date(), wall.time());
}

bool CSchedulerTimeBase::fitsStart(qint64 seconds)
{
    return seconds >= 0 && seconds <= qint64(std::numeric_limits<quint32>::max());
}

qint32 CSchedulerTimeBase::serverOffsetSeconds()
{
    if (!CApplication::m_cache)
        return 0;
    CMainStatus status;
    CApplication::m_cache->getMainStatus(status);
    return CDataUtil::saturateToInt32(qint64(status.getTimeZoneOffsetInMinutes()) * 60);
}

qint64 CSchedulerTimeBase::serverNow()
{
    if (!CApplication::m_cache)
        return 0;
    CMainStatus status;
    CApplication::m_cache->getMainStatus(status);
    return fromServerReading(qint64(status.getLocalTimeWithTimeZoneDiff()));
}
