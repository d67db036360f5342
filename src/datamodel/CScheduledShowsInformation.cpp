/*
 * Keeps shows in a map ordered by start time and answers questions about gaps and overlaps from
 * it. Every way of adding a show ends in the one-argument addShowToSchedule(), which files it
 * under its start. The searches walk the map in rising start order, and some stop early because of
 * it. Ends are computed by endOf() whenever they are needed, and nothing stops overlapping shows
 * from being added.
 */
#include "CScheduledShowsInformation.h"

#include "CDataUtil.h"
#include "TRecordList.h"

#include <limits>

namespace {

qint64 endOf(const CScheduledShowInfo &entry)
{
    // Added in 64 bits, because a start near the top of the 32-bit range plus a duration would
    // wrap to a small number.
    return qint64(entry.getShowStartTime()) + entry.getDurationInSeconds();
}

} // namespace

void CScheduledShowsInformation::addShowToSchedule(const CScheduledShowInfo &entry)
{
    // The key must equal the entry's own start, since lookups use the key and the overlap checks
    // use the entry.
    m_schedule.insert(entry.getShowStartTime(), entry);
}

// With snap set, the start may be moved behind a running show, and the caller gets the new value
// through the reference. A null show changes nothing.
void CScheduledShowsInformation::addShowToSchedule(const CShowInfo *show, qint32 &start, bool snap)
{
    if (!show)
        return;
    if (snap)
        start = CDataUtil::saturateToInt32(snappedStart(start));

    CScheduledShowInfo entry;
    entry.setShowId(show->getId());
    entry.setShowTitle(show->getTitle());
    // Whole seconds, rounded down: 90999 ms becomes 90 s.
    entry.setDurationInSeconds(quint32(show->getDurationInMilliseconds() / 1000));
    entry.setShowStartTime(quint32(start));
    addShowToSchedule(entry);
}

// Works like the 32-bit overload, but refuses a start that does not fit into 32 unsigned bits.
void CScheduledShowsInformation::addShowToSchedule(const CShowInfo *show, qint64 &start, bool snap)
{
    if (!show)
        return;
    const qint64 placed = snap ? snappedStart(start) : start;
    // Tested before the caller's start is assigned, so a refused show leaves it as it was.
    if (placed < 0 || placed > qint64(std::numeric_limits<quint32>::max())) {
        qWarning("CScheduledShowsInformation: show start %lld is outside the schedule's time range; "
                 "not added",
                 static_cast<long long>(placed));
        return;
    }
    start = placed;

    CScheduledShowInfo entry;
    entry.setShowId(show->getId());
    entry.setShowTitle(show->getTitle());
    entry.setDurationInSeconds(quint32(show->getDurationInMilliseconds() / 1000));
    entry.setShowStartTime(quint32(start));
    addShowToSchedule(entry);
}

// Finds the first show still running at the given start and moves the start behind it; a start in
// a gap stays as it is.
qint64 CScheduledShowsInformation::snappedStart(qint64 start) const
{
    for (const CScheduledShowInfo &entry : m_schedule) {
        const qint64 end = endOf(entry);
        if (end <= start)
            continue;
        // Shows come in start order, so once one begins later, no following show can cover the
        // start.
        if (entry.getShowStartTime() > start)
            return start;
        // The next full minute strictly after the end: 250 gives 250 - 10 + 60 = 300, and an end
        // of exactly 300 gives 360.
        return end - end % 60 + 60;
    }
    return start;
}

// Looks for the exact start second and appends to the list without clearing it; on false the list
// is untouched.
bool CScheduledShowsInformation::getShowFromSchedule(QList<CScheduledShowInfo> &entries, quint32 start) const
{
    auto [it, end] = m_schedule.equal_range(start);
    if (it == end)
        return false;
    for (; it != end; ++it)
        entries.append(it.value());
    return true;
}

QList<CScheduledShowInfo> CScheduledShowsInformation::getShowsWithinRange(quint32 from, quint32 to) const
{
    QList<CScheduledShowInfo> entries;
    // Both bounds are included and only starts count, so a show that began before the range and
    // still runs in it is left out.
    for (auto it = m_schedule.lowerBound(from); it != m_schedule.cend() && it.key() <= to; ++it)
        entries.append(it.value());
    return entries;
}

QList<CScheduledShowInfo> CScheduledShowsInformation::getAllShowsFromSchedule() const
{
    return m_schedule.values();
}

QList<unsigned long> CScheduledShowsInformation::getOverlappedItems() const
{
    QList<unsigned long> starts;
    qint64 latestEnd = 0;
    for (const CScheduledShowInfo &entry : m_schedule) {
        if (entry.getShowStartTime() <= latestEnd)
            starts.append(entry.getShowStartTime());
        // Keeps the greatest end so far, not the last one. With shows at 100-400, 150-200 and
        // 300-350 it stays at 400, so the third is still found to overlap the first.
        latestEnd = qMax(latestEnd, endOf(entry));
    }
    return starts;
}

quint32 CScheduledShowsInformation::getItemConflictWith(qint32 t) const
{
    return getItemConflictWith(qint64(t));
}

// Returns the start of the earliest-starting show that runs at t, or 0 when there is none. The end
// is exclusive: a show at 100-200 covers 199 but not 200.
quint32 CScheduledShowsInformation::getItemConflictWith(qint64 t) const
{
    for (const CScheduledShowInfo &entry : m_schedule) {
        if (qint64(entry.getShowStartTime()) <= t && t < endOf(entry))
            return entry.getShowStartTime();
    }
    return 0;
}

bool CScheduledShowsInformation::itemOverlapped(qint32 t, qint32 length) const
{
    return itemOverlapped(qint64(t), qint64(length));
}

bool CScheduledShowsInformation::itemOverlapped(qint64 t, qint64 length) const
{
    const qint64 end = CDataUtil::addSaturated(t, length);
    for (const CScheduledShowInfo &entry : m_schedule) {
        // Two spans overlap when each begins before the other ends. Against a show at 100-200, t
        // 150 with length 100 overlaps, while t 200 only touches it and does not.
        if (t < endOf(entry) && entry.getShowStartTime() < end)
            return true;
    }
    return false;
}

// Needs the id as well as the start, because several shows can share a start; one match at most is
// removed.
void CScheduledShowsInformation::removeShowFromSchedule(quint32 start, const QString &showId)
{
    for (auto [it, end] = m_schedule.equal_range(start); it != end; ++it) {
        if (it.value().getShowId() == showId) {
            m_schedule.erase(it);
            // Leaving at once matters, since the erased iterator must not be advanced.
            return;
        }
    }
}

QMap<QString, QVariant> CScheduledShowsInformation::toJsonVariantMap()
{
    // The values come in key order, so the list is sorted by start.
    return {{"scheduledShows", recordsToVariantList(m_schedule.values())}};
}

void CScheduledShowsInformation::fromJsonVariantMap(const QMap<QString, QVariant> &map)
{
    QList<CScheduledShowInfo> entries;
    appendRecordsFromVariantList(entries, map.value("scheduledShows"));
    // Adds to the shows already held, without clearing or snapping, so reading the same map twice
    // enters its shows twice.
    for (const CScheduledShowInfo &entry : entries)
        addShowToSchedule(entry);
}
