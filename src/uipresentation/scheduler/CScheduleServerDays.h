#pragma once

#include "CScheduledShowInfo.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QQueue>
#include <QStringList>

// What the server held of each day when this console last read it (a load,
// or the copy read before each save) or had its save accepted; so that a
// save does not silently replace a day another console saved meanwhile.
// Also the days waiting for the operator's decision.
//
// A day's content is its shows as instants, whatever the order and the
// server offset they were read or sent with: see keyOf. A save whose answer
// never came (the server not reached) may or may not have been stored: its
// content counts as known too, until the next copy read or save settles it.
class CScheduleServerDays
{
public:
    // The content of shows given in server readings taken with that offset:
    // each show's UTC start, duration and title.
    static QStringList keyOf(const QList<CScheduledShowInfo> &shows, qint32 offsetSeconds);

    // The day's server copy was read (a load, or a copy read before a save).
    void dayRead(const QDate &day, const QStringList &key);
    bool knows(const QDate &day) const { return m_known.contains(day); }
    // Whether a server copy is one this console knows of the day.
    bool matches(const QDate &day, const QStringList &key) const;
    // The known content, for the log.
    QStringList known(const QDate &day) const { return m_known.value(day).key; }

    // An update request of the day went out with that content. Answers come
    // in request order: an accepted one makes it the server's copy, one
    // never answered a copy the server may hold.
    void updateSent(const QDate &day, const QStringList &key) { m_sent[day].enqueue(key); }
    void updateAnswered(const QDate &day, int status);

    // An update request of the day ended without being sent (its server
    // copy differed, or could not be read): it changed nothing.
    void updateNotSent(const QDate &day);
    // Every content the server may hold of the day when a save sent now
    // reaches it, as far as this console knows: the known one, those of
    // saves never answered, and those of the saves still in flight before
    // it. A save reading any other copy first does not go.
    QList<QStringList> expectedKeys(const QDate &day) const;

    // A day found changed on the server: held unsaved with the server's copy
    // (in server readings, read with that offset) until the operator decides
    // or the day is changed again here.
    struct ServerCopy
    {
        QList<CScheduledShowInfo> shows;
        qint32 offsetSeconds = 0;
    };
    void hold(const QDate &day, const ServerCopy &copy) { m_held.insert(day, copy); }
    bool isHeld(const QDate &day) const { return m_held.contains(day); }
    ServerCopy heldCopy(const QDate &day) const { return m_held.value(day); }
    void release(const QDate &day) { m_held.remove(day); }
    QList<QDate> heldDays() const { return m_held.keys(); }

private:
    struct Known
    {
        QStringList key;
        // Contents of saves never answered.
        QList<QStringList> maybe;
    };

    QMap<QDate, Known> m_known;
    QMap<QDate, QQueue<QStringList>> m_sent;
    QMap<QDate, ServerCopy> m_held;
};
