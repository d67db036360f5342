/*
 * Tracks edited days from snapshot through request to answer. A snapshot gives its day a fresh
 * change number, sending copies that number into a queued request, and the answer compares the two
 * to decide whether the day is clean. Days and requests are kept apart, so a request can outlive
 * the day it was sent for.
 */
#include "CScheduleModifiedDays.h"

#include "ResultCode.h"

#include <algorithm>

void CScheduleModifiedDays::takeSnapshot(
    const QDate &date, const QList<CScheduledShowInfo> &shows, qint32 offsetSeconds)
{
    auto found = m_days.find(date);
    if (found == m_days.end()) {
        found = m_days.insert(date, Day());
        found->offsetSeconds = offsetSeconds;
    }
    found->snapshot.clear();
    // Equal starts: the schedule lists the newest first and files a new
    // entry before the older ones, so inserting from the last keeps the order.
    for (auto show = shows.crbegin(); show != shows.crend(); ++show)
        found->snapshot.insert(show->getShowStartTime(), *show);
    // The counter runs across all days and is not reset when a day is discarded. A day sent as
    // change 3, discarded and edited again gets a higher number, say 4, so the late answer to 3
    // cannot clear it.
    found->change = ++m_lastChange;
}

const CScheduleModifiedDays::Day *CScheduleModifiedDays::day(const QDate &date) const
{
    const auto found = m_days.constFind(date);
    return found == m_days.cend() ? nullptr : &found.value();
}

QList<QDate> CScheduleModifiedDays::unsentDays() const
{
    QList<QDate> unsent;
    for (auto it = m_days.cbegin(); it != m_days.cend(); ++it) {
        // Equal numbers alone do not mean the save is under way: after a refusal they still match
        // but the request has left the queue, so the day counts as unsent again.
        if (it->sentChange != it->change || !inFlight(it.key()))
            unsent.append(it.key());
    }
    return unsent;
}

void CScheduleModifiedDays::requestSent(
    const QDate &date, qint64 firstBound, std::shared_ptr<CScheduledShowsInformation> record)
{
    const auto found = m_days.find(date);
    if (found == m_days.end())
        return;
    found->sentChange = found->change;
    m_requests.append({date, firstBound, found->change, std::move(record)});
}

CScheduleModifiedDays::Answer CScheduleModifiedDays::answer(qint64 firstBound, int status, QDate *answeredDay)
{
    // On a mismatch the queue stays untouched, and the head request keeps waiting for its own
    // answer.
    if (m_requests.isEmpty() || m_requests.first().firstBound != firstBound)
        return Answer::NotOurs;
    const Request request = m_requests.takeFirst();
    if (answeredDay)
        *answeredDay = request.day;
    const auto found = m_days.find(request.day);
    // A discarded day has nothing left to save, so this returns before the status is looked at.
    if (found == m_days.end())
        return Answer::Saved;
    // The answered request is already off the queue, so inFlight sees just the later ones. With
    // two requests for the same change, the first success leaves the day modified and the second
    // clears it.
    if (status != ResultCode::Success || request.change != found->change || inFlight(request.day))
        return Answer::StillModified;
    m_days.erase(found);
    return Answer::Saved;
}

CScheduleModifiedDays::Answer CScheduleModifiedDays::notSent(qint64 firstBound, QDate *answeredDay)
{
    if (m_requests.isEmpty() || m_requests.first().firstBound != firstBound)
        return Answer::NotOurs;
    const Request request = m_requests.takeFirst();
    if (answeredDay)
        *answeredDay = request.day;
    return m_days.contains(request.day) ? Answer::StillModified : Answer::Saved;
}

QList<QDate> CScheduleModifiedDays::pendingDays() const
{
    QList<QDate> pending = m_days.keys();
    for (const Request &request : m_requests) {
        // A day discarded while its request is out is no longer in m_days, but still counts as
        // pending until the answer.
        if (!pending.contains(request.day))
            pending.append(request.day);
    }
    std::sort(pending.begin(), pending.end());
    return pending;
}

QList<QDate> CScheduleModifiedDays::daysInFlight() const
{
    QList<QDate> days;
    for (const Request &request : m_requests) {
        if (!days.contains(request.day))
            days.append(request.day);
    }
    std::sort(days.begin(), days.end());
    return days;
}

bool CScheduleModifiedDays::inFlight(const QDate &date) const
{
    return std::any_of(
        m_requests.cbegin(), m_requests.cend(), [&](const Request &request) { return request.day == date; });
}
