#pragma once

#include "CScheduledShowsInformation.h"
#include "ISchedulerNotifierInterface.h"
#include "TCommand.h"

#include <QList>
#include <QStringList>

// Saves the schedule of one day only if the server still holds a copy of it
// that the requester knows: reads the day (from..to, with the offset), and
// sends the update right after, on this thread, when the key of the copy
// read (CScheduleDayContent) is one of `expected`. Between the two requests
// lies nothing but one server round trip.
//
// Reports once, with the from value back: the update's own result (sent);
// or, nothing sent, the read's failure, or success with the copy read when
// it is none of those expected. A day whose copy cannot be read is not
// saved blind: the requester tries again later.
class CCommandUpdateScheduleIfUnchanged : public TNotifierCommand<ISchedulerNotifierInterface>
{
public:
    CCommandUpdateScheduleIfUnchanged(ISchedulerNotifierInterface *notifier, Server *smsComHandle,
        const CScheduledShowsInformation &schedule, ScheduleSeconds from, ScheduleSeconds to,
        ScheduleSeconds offset, const QList<QStringList> &expected);

    int execute() override;

private:
    CScheduledShowsInformation m_schedule;
    const ScheduleSeconds m_from;
    const ScheduleSeconds m_to;
    const ScheduleSeconds m_offset;
    const QList<QStringList> m_expected;
};
