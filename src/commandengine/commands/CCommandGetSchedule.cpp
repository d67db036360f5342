#include "CCommandGetSchedule.h"

#include "CLogger.h"
#include "CScheduledShowsInformation.h"
#include "ResultCode.h"

#include <limits>

namespace {
const quint64 secondsPerDay = 86400;

// The days of a range that does not end before it starts; the unsigned
// difference cannot overflow whatever the bounds.
quint64 daysOf(ScheduleSeconds from, ScheduleSeconds to)
{
    return (quint64(to) - quint64(from)) / secondsPerDay + 1;
}
} // namespace

CCommandGetSchedule::CCommandGetSchedule(ISchedulerNotifierInterface *notifier, Server *smsComHandle,
    ScheduleSeconds from, ScheduleSeconds to, ScheduleSeconds offset)
    : TNotifierCommand(notifier, smsComHandle)
    , m_from(from)
    , m_to(to)
    , m_offset(offset)
{ }

int CCommandGetSchedule::execute()
{
    CScheduledShowsInformation schedule;
    if (m_from > m_to || daysOf(m_from, m_to) > quint64(std::numeric_limits<ScheduleDays>::max())) {
        // A range that ends before it starts covers no day, and one of more
        // days than the answer can count cannot be reported: nothing is asked.
        CLogger::Warning(
            QStringLiteral("CCommandGetSchedule: the range %1 to %2 is no range of days; not sent")
                .arg(m_from)
                .arg(m_to));
        m_notifier->notifyGetSchedule(ResultCode::TransportFailure, &schedule, 0);
        return ResultCode::TransportFailure;
    }
    int result = ResultCode::TransportFailure;
    if (m_smsComHandle) {
        result = m_smsComHandle->getSchedule(m_from, m_to, &schedule, m_offset);
    }
    const ScheduleDays days = static_cast<ScheduleDays>(daysOf(m_from, m_to));
    m_notifier->notifyGetSchedule(result, &schedule, days);
    return result;
}
