#pragma once

#include "CScheduledShowInfo.h"
#include "CScheduledShowsInformation.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QMultiMap>

#include <memory>

// The days the operator changed and the server has not yet confirmed, with
// their update requests in flight.
//
// Every day keeps the snapshot of its shows (scheduler times), the server
// offset it is saved with, and a change number raised by every snapshot.
// Update requests are answered strictly in request order: each answer is
// matched with the oldest request in flight, its echoed first bound as a
// check. A success makes the day clean only when it answers the day's latest
// request and the day has not changed since that request; a failure leaves
// it modified. An older answer thus never clears a newer edit.
class CScheduleModifiedDays
{
public:
    struct Day
    {
        QMultiMap<quint32, CScheduledShowInfo> snapshot;
        qint32 offsetSeconds = 0;
        quint64 change = 0;
        quint64 sentChange = 0; // the change of the latest request sent
    };

    enum class Answer {
        NotOurs, // no request in flight has that first bound at its head
        Saved, // the day is clean now
        StillModified, // refused, or the day changed or went out again since
    };

    // Stores the day's shows as its snapshot; a day not yet modified takes
    // the offset given, a modified one keeps its own.
    void takeSnapshot(const QDate &day, const QList<CScheduledShowInfo> &shows, qint32 offsetSeconds);

    bool isModified(const QDate &day) const { return m_days.contains(day); }
    // Forgets the day's changes (the server's copy replaced them); a request
    // of it still in flight is answered as saved.
    void discard(const QDate &day) { m_days.remove(day); }
    const Day *day(const QDate &day) const;
    // The modified days, in date order.
    QList<QDate> days() const { return m_days.keys(); }
    // The modified days whose latest change has no request in flight.
    QList<QDate> unsentDays() const;

    // Records an update request of the day's current snapshot, holding its
    // record until the answer.
    void requestSent(const QDate &day, qint64 firstBound, std::shared_ptr<CScheduledShowsInformation> record);
    // Matches an answer with the oldest request in flight; `answeredDay`
    // receives its day.
    Answer answer(qint64 firstBound, int status, QDate *answeredDay = nullptr);
    // The same for a request that ended without sending the update (the
    // day's server copy differed, or could not be read): the day stays
    // modified.
    Answer notSent(qint64 firstBound, QDate *answeredDay = nullptr);

    int requestsInFlight() const { return m_requests.size(); }
    // Days modified or with a request in flight.
    bool hasPendingWork() const { return !m_days.isEmpty() || !m_requests.isEmpty(); }
    QList<QDate> pendingDays() const;
    // The days with a request in flight, in date order.
    QList<QDate> daysInFlight() const;

private:
    struct Request
    {
        QDate day;
        qint64 firstBound = 0;
        quint64 change = 0;
        std::shared_ptr<CScheduledShowsInformation> record;
    };

    bool inFlight(const QDate &day) const;

    QMap<QDate, Day> m_days;
    QList<Request> m_requests; // oldest first
    quint64 m_lastChange = 0;
};
