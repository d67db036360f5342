#include "CScheduleServerDays.h"

#include <QStringList>

QStringList CScheduleServerDays::keyOf(const QList<CScheduledShowInfo> &shows, qint32 offsetSeconds)
{
    QStringList entries;
    entries.reserve(shows.size());
    for (const CScheduledShowInfo &show : shows)
        entries.append(QStringLiteral("%1 %2 %3")
                           .arg(qint64(show.getShowStartTime()) - offsetSeconds)
                           .arg(show.getDurationInSeconds())
                           .arg(show.getShowTitle()));
    entries.sort();
    return entries;
}

void CScheduleServerDays::updateAnswered(const QDate &day, bool accepted)
{
    auto sent = m_sent.find(day);
    if (sent == m_sent.end() || sent->isEmpty())
        return;
    const QStringList key = sent->dequeue();
    if (sent->isEmpty())
        m_sent.erase(sent);
    if (accepted)
        m_read.insert(day, key);
}

void CScheduleServerDays::hold(const QDate &day, const QList<CScheduledShowInfo> &serverCopy, qint32 offsetSeconds)
{
    m_held.insert(day, {serverCopy, offsetSeconds});
}

void CScheduleServerDays::forget(const QDate &day)
{
    m_held.remove(day);
    m_reading.remove(day);
}
