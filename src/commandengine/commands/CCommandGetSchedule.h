#pragma once

#include "ISchedulerNotifierInterface.h"
#include "TCommand.h"

// Reads the schedule of the days from..to (seconds since 1970, the first and
// the last second of the range) and reports it with the number of days
// asked for. The offset is the server's time-zone offset in seconds.
class CCommandGetSchedule : public TNotifierCommand<ISchedulerNotifierInterface>
{
public:
    CCommandGetSchedule(ISchedulerNotifierInterface *notifier, Server *smsComHandle, ScheduleSeconds from,
        ScheduleSeconds to, ScheduleSeconds offset);

    int execute() override;

private:
    const ScheduleSeconds m_from;
    const ScheduleSeconds m_to;
    const ScheduleSeconds m_offset;
};
