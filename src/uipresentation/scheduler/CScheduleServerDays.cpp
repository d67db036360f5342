#include "CScheduleServerDays.h"

#include "ResultCode.h"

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

void CScheduleServerDays::dayRead(const QDate &day, const QStringList &key)
{
    m_known.insert(day, {key, {}});
}

bool CScheduleServerDays::matches(const QDate &day, const QStringList &key) const
{
    const auto known = m_known.constFind(day);
    return known != m_known.cend() && (known->key == key || known->maybe.contains(key));
}

void CScheduleServerDays::updateAnswered(const QDate &day, int status)
{
    auto sent = m_sent.find(day);
    if (sent == m_sent.end() || sent->isEmpty())
        return;
    const QStringList key = sent->dequeue();
    if (sent->isEmpty())
        m_sent.erase(sent);
    auto known = m_known.find(day);
    if (known == m_known.end())
        return;
    if (status == ResultCode::Success) {
        known->key = key;
        known->maybe.clear();
    } else if (status == ResultCode::TransportFailure && !known->maybe.contains(key)) {
        known->maybe.append(key);
    }
}
