/*
 * Reduces a day's shows to a sorted list of texts that can be compared with ==, and picks the
 * shows of a time range out of a schedule.
 */
#include "CScheduleDayContent.h"

#include "CScheduledShowsInformation.h"

#include <algorithm>
#include <limits>

QStringList CScheduleDayContent::keyOf(const QList<CScheduledShowInfo> &shows, qint32 offsetSeconds)
{
    QStringList entries;
    entries.reserve(shows.size());
    // Subtracting the offset gives the instant: a reading of 7200 with offset 3600 and one of 3600
    // with offset 0 both give 3600.
    for (const CScheduledShowInfo &show : shows)
        entries.append(QStringLiteral("%1 %2 %3")
                           .arg(qint64(show.getShowStartTime()) - offsetSeconds)
                           .arg(show.getDurationInSeconds())
                           .arg(show.getShowTitle()));
    // Sorting removes the order of the input; a show listed twice still counts twice.
    entries.sort();
    return entries;
}

QList<CScheduledShowInfo> CScheduleDayContent::showsWithin(
    const CScheduledShowsInformation &schedule, qint64 from, qint64 to)
{
    // Readings are kept in 32 unsigned bits: the bounds are clamped to them.
    constexpr qint64 last = std::numeric_limits<quint32>::max();
    if (to < 0 || from > last || to < from)
        return {};
    // A range of -100 to 500 becomes 0 to 500; without the clamp, -100 would wrap to a huge start.
    return schedule.getShowsWithinRange(quint32(std::max<qint64>(from, 0)), quint32(std::min(to, last)));
}
