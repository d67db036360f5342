/*
 * Keeps one state per day, the latest outcome replacing the one before.
 */
#include "CScheduleReadDays.h"

void CScheduleReadDays::dayRead(const QDate &day, const QDateTime &when)
{
    m_days.insert(day, {true, 0, when});
}

void CScheduleReadDays::dayFailed(const QDate &day, int code, const QDateTime &when)
{
    // Replaces an earlier successful read too, so a day whose reload fails stops counting as read.
    m_days.insert(day, {false, code, when});
}

bool CScheduleReadDays::isRead(const QDate &day) const
{
    const auto found = m_days.constFind(day);
    return found != m_days.cend() && found->read;
}

int CScheduleReadDays::failureOf(const QDate &day) const
{
    const auto found = m_days.constFind(day);
    return found == m_days.cend() ? 0 : found->failure;
}

QDateTime CScheduleReadDays::lastAsked(const QDate &day) const
{
    // An unknown day yields a default State, whose time is invalid.
    return m_days.value(day).when;
}
