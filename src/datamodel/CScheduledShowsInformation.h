#pragma once

#include "CScheduledShowInfo.h"
#include "CShowInfo.h"
#include "IJsonizable.h"

#include <QList>
#include <QMultiMap>
#include <QString>
#include <QtGlobal>

// A schedule: performances ordered by start time. Among equal starts the one
// added last comes first (schedule order). Several performances may share a
// start, and nothing prevents overlaps: the operations below find them.
//
// Ends (start + duration) are formed in 64 bits, so a performance running
// past 2^32 s does not wrap around to the beginning of time.
class CScheduledShowsInformation : public IJsonizable
{
public:
    CScheduledShowsInformation() = default;

    // Inserts a copy under the entry's start.
    void addShowToSchedule(const CScheduledShowInfo &entry);
    // Inserts a new entry for the show (its duration in whole seconds) at
    // start. With snap set, a start that falls inside a performance first
    // moves to the first whole minute strictly after that performance's end,
    // and the moved start is written back. Only the first performance, in
    // schedule order, that ends after start is looked at; the moved start is
    // not tested again. A null show adds nothing.
    void addShowToSchedule(const CShowInfo *show, qint32 &start, bool snap);
    // The same over 64 bits, for times after 2038-01-19. Starts are kept in
    // 32 unsigned bits (to 2106): a start outside them, given or snapped,
    // adds nothing (a warning in the log) and is written back unchanged;
    // it is never wrapped.
    void addShowToSchedule(const CShowInfo *show, qint64 &start, bool snap);

    // Appends a copy of every entry starting exactly at start, in schedule
    // order (the list is not cleared); false when there is none.
    bool getShowFromSchedule(QList<CScheduledShowInfo> &entries, quint32 start) const;
    // Entries with from <= start <= to, in schedule order.
    QList<CScheduledShowInfo> getShowsWithinRange(quint32 from, quint32 to) const;
    QList<CScheduledShowInfo> getAllShowsFromSchedule() const;

    // Starts of the entries that start at or before the latest end of all
    // entries before them (touching counts).
    QList<unsigned long> getOverlappedItems() const;
    // Start of the first entry with start <= t < end; 0 when none.
    quint32 getItemConflictWith(qint32 t) const;
    quint32 getItemConflictWith(qint64 t) const;
    // Whether an entry overlaps [t, t + length); touching does not count.
    bool itemOverlapped(qint32 t, qint32 length) const;
    bool itemOverlapped(qint64 t, qint64 length) const;

    // Erases, among the entries starting at start, the first in schedule
    // order (the newest) whose show id equals showId. At most one.
    void removeShowFromSchedule(quint32 start, const QString &showId);

    QMap<QString, QVariant> toJsonVariantMap() override;
    // Adds the entries of "scheduledShows"; the entries held stay.
    void fromJsonVariantMap(const QMap<QString, QVariant> &map) override;

private:
    qint64 snappedStart(qint64 start) const;

    QMultiMap<quint32, CScheduledShowInfo> m_schedule;
};
