/*
 * Compares day contents as keys to tell whether the server's copy is one this console knows. Keys
 * of sent updates queue per day, and each answer or cancelled send takes the oldest off.
 */
#include "CScheduleServerDays.h"

#include "CScheduleDayContent.h"
#include "ResultCode.h"

QStringList CScheduleServerDays::keyOf(const QList<CScheduledShowInfo> &shows, qint32 offsetSeconds)
{
    return CScheduleDayContent::keyOf(shows, offsetSeconds);
}

void CScheduleServerDays::dayRead(const QDate &day, const QStringList &key)
{
    // Replaces the whole entry, so the uncertain contents of unanswered saves are dropped: the
    // copy just read settles them.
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
    // Taken off before the status or m_known is looked at, so the queue stays in step with the
    // answers.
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
        // Any other failure leaves the known content as it was.
        known->maybe.append(key);
    }
}

void CScheduleServerDays::updateNotSent(const QDate &day)
{
    auto sent = m_sent.find(day);
    if (sent == m_sent.end() || sent->isEmpty())
        return;
    sent->dequeue();
    if (sent->isEmpty())
        m_sent.erase(sent);
}

QList<QStringList> CScheduleServerDays::expectedKeys(const QDate &day) const
{
    QList<QStringList> keys;
    const auto known = m_known.constFind(day);
    if (known != m_known.cend()) {
        keys.append(known->key);
        keys.append(known->maybe);
    }
    const auto sent = m_sent.constFind(day);
    if (sent != m_sent.cend()) {
        for (const QStringList &key : *sent) {
            // With A known, B unanswered, and B and C in flight, the result is A, B, C.
            if (!keys.contains(key))
                keys.append(key);
        }
    }
    return keys;
}
