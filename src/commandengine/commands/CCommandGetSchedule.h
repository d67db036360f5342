#pragma once

#include "ISchedulerNotifierInterface.h"
#include "TCommand.h"

// Reads the schedule of the days from..to (seconds since 1970, the first and
// the last second of the range) and reports it with the number of days
// asked for. The offset is the server's time-zone offset in seconds.
class CCommandGetSchedule : public TNotifierCommand<ISchedulerNotifierInterface>
{
public:
    CCommandGetSchedule(
        ISchedulerNotifierInterface *notifier, Server *smsComHandle, quint32 from, quint32 to, qint32 offset);

    int execute() override;

private:
    const quint32 m_from;
    const quint32 m_to;
    const qint32 m_offset;
};
