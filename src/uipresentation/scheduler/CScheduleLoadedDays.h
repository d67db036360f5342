#pragma once

#include "CScheduledShowInfo.h"

#include <QDate>
#include <QMap>
#include <QMultiMap>
#include <QPair>
#include <QString>

// What the schedule data remembers of each day a load brought in: the
// server offset of that load, and the server readings that the console's
// zone cannot show (a time its clocks skip is drawn at the first time after
// the change).
// Such a reading is sent back unchanged while its show stays at its loaded
// start, so that saving the day does not move the show on the server.
class CScheduleLoadedDays
{
public:
    // A load brought the day in: forgets its earlier readings.
    void dayLoaded(const QDate &day, qint32 offsetSeconds);
    // Keeps the reading of a loaded show that does not survive the round trip.
    void keepReading(const QDate &day, const CScheduledShowInfo &show, qint64 reading);

    // The offset of the load that brought the day in; `fallback` when none did.
    qint32 offsetOf(const QDate &day, qint32 fallback) const;
    // The server reading of a show of that day: the kept one while the show
    // is at its loaded start, else the reading of its start.
    qint64 readingOf(const QDate &day, const CScheduledShowInfo &show) const;

private:
    using ShowKey = QPair<quint32, QString>; // start, title

    QMap<QDate, qint32> m_offsets;
    QMap<QDate, QMultiMap<ShowKey, qint64>> m_readings;
};
