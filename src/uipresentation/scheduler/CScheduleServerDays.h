#pragma once

#include "CScheduledShowInfo.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QQueue>
#include <QSet>
#include <QStringList>

// What the server held of each day when this console last read it (a load)
// or had its save accepted, so that a save does not silently replace a day
// another console saved meanwhile; and the days whose server copy is being
// read before their save, or that wait for the operator's decision.
//
// A day's content is its shows as instants, whatever the order and the
// server offset they were read or sent with: see keyOf.
class CScheduleServerDays
{
public:
    // The content of shows given in server readings taken with that offset:
    // each show's UTC start, duration and title.
    static QStringList keyOf(const QList<CScheduledShowInfo> &shows, qint32 offsetSeconds);

    // A load brought the day's server copy in.
    void dayRead(const QDate &day, const QStringList &key) { m_read.insert(day, key); }
    bool knows(const QDate &day) const { return m_read.contains(day); }
    bool matches(const QDate &day, const QStringList &key) const { return m_read.value(day) == key; }

    // An update request of the day went out with that content. Answers come
    // in request order; an accepted one makes it the server's copy.
    void updateSent(const QDate &day, const QStringList &key) { m_sent[day].enqueue(key); }
    void updateAnswered(const QDate &day, bool accepted);

    // The day's server copy is being read before its save: every save asked
    // for meanwhile is owed, sent once the copy proves unchanged.
    void readStarted(const QDate &day) { m_reading.insert(day, 1); }
    void saveOwed(const QDate &day) { ++m_reading[day]; }
    bool isReading(const QDate &day) const { return m_reading.contains(day); }
    // Ends the read; the number of saves owed.
    int readEnded(const QDate &day) { return m_reading.take(day); }

    // A day found changed on the server: held unsaved with the server's copy
    // (in server readings, read with that offset) until the operator
    // decides or the day changes again here.
    void hold(const QDate &day, const QList<CScheduledShowInfo> &serverCopy, qint32 offsetSeconds);
    bool isHeld(const QDate &day) const { return m_held.contains(day); }
    QList<CScheduledShowInfo> heldCopy(const QDate &day) const { return m_held.value(day).shows; }
    qint32 heldOffset(const QDate &day) const { return m_held.value(day).offsetSeconds; }
    void release(const QDate &day) { m_held.remove(day); }
    QList<QDate> heldDays() const { return m_held.keys(); }

    // The day's changes were dropped (the server's copy taken): nothing of
    // it is held or owed any more.
    void forget(const QDate &day);

private:
    struct HeldCopy
    {
        QList<CScheduledShowInfo> shows;
        qint32 offsetSeconds = 0;
    };

    QMap<QDate, QStringList> m_read;
    QMap<QDate, QQueue<QStringList>> m_sent;
    QMap<QDate, int> m_reading;
    QMap<QDate, HeldCopy> m_held;
};
