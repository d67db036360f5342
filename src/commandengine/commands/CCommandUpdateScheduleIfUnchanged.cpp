/*
 * Guards a schedule save with a fresh read: execute() reads the server's copy, reduces it to a key
 * and sends the update only if that key is among the expected ones. Each path reports once and
 * returns the code it reported.
 */
#include "CCommandUpdateScheduleIfUnchanged.h"

#include "CLogger.h"
#include "CScheduleDayContent.h"
#include "ResultCode.h"

CCommandUpdateScheduleIfUnchanged::CCommandUpdateScheduleIfUnchanged(ISchedulerNotifierInterface *notifier,
    Server *smsComHandle, const CScheduledShowsInformation &schedule, ScheduleSeconds from, ScheduleSeconds to,
    ScheduleSeconds offset, const QList<QStringList> &expected)
    : TNotifierCommand(notifier, smsComHandle)
    , m_from(from)
    , m_to(to)
    , m_offset(offset)
    , m_expected(expected)
{
    m_schedule = schedule;
}

int CCommandUpdateScheduleIfUnchanged::execute()
{
    if (!m_smsComHandle) {
        m_notifier->notifyUpdateScheduleIfUnchanged(ResultCode::TransportFailure, m_from, false, nullptr);
        return ResultCode::TransportFailure;
    }
    CScheduledShowsInformation copy;
    const int read = m_smsComHandle->getSchedule(m_from, m_to, &copy, m_offset);
    if (read != ResultCode::Success) {
        CLogger::Warning(QStringLiteral("CCommandUpdateScheduleIfUnchanged: the server's copy of the day from %1 "
                                        "could not be read (%2); not saved")
                             .arg(m_from)
                             .arg(read));
        m_notifier->notifyUpdateScheduleIfUnchanged(read, m_from, false, nullptr);
        return read;
    }
    // The key is built only from the shows within from..to and with the same offset as the read;
    // keys in the expected list must be made alike, or an unchanged day would not match.
    const QStringList key = CScheduleDayContent::keyOf(CScheduleDayContent::showsWithin(copy, m_from, m_to), m_offset);
    if (!m_expected.contains(key)) {
        // Success with false means a refused save; the copy is a local, valid only during the
        // call.
        m_notifier->notifyUpdateScheduleIfUnchanged(ResultCode::Success, m_from, false, &copy);
        return ResultCode::Success;
    }
    const int result = m_smsComHandle->updateSchedule(&m_schedule, m_from, m_to, m_offset);
    m_notifier->notifyUpdateScheduleIfUnchanged(result, m_from, true, nullptr);
    return result;
}
