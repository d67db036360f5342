#include "CCommandGetSchedule.h"

#include "CLogger.h"
#include "CScheduledShowsInformation.h"

namespace {
const quint32 secondsPerDay = 86400;
}

CCommandGetSchedule::CCommandGetSchedule(
    ISchedulerNotifierInterface *notifier, Server *smsComHandle, quint32 from, quint32 to, qint32 offset)
    : TNotifierCommand(notifier, smsComHandle)
    , m_from(from)
    , m_to(to)
    , m_offset(offset)
{ }

int CCommandGetSchedule::execute()
{
    CScheduledShowsInformation schedule;
    if (m_from > m_to) {
        // A range that ends before it starts covers no day: nothing is asked.
        CLogger::Warning(QStringLiteral("CCommandGetSchedule: the range ends before it starts; not sent"));
        m_notifier->notifyGetSchedule(1, &schedule, 0);
        return 1;
    }
    int result = 1;
    if (m_smsComHandle) {
        result = m_smsComHandle->getSchedule(m_from, m_to, &schedule, m_offset);
    }
    const qint32 days = static_cast<qint32>((m_to - m_from) / secondsPerDay + 1);
    m_notifier->notifyGetSchedule(result, &schedule, days);
    return result;
}
