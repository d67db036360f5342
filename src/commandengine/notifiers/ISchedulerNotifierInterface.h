#pragma once

#include "ScheduleSeconds.h"

class CScheduledShowsInformation;

// Results of reading and saving the schedule. Times are seconds since 1970.
// Called on the command engine's worker thread; a record handed over by
// pointer or reference is valid only during the call.
class ISchedulerNotifierInterface
{
public:
    virtual ~ISchedulerNotifierInterface() = default;

    virtual void notifyGetSchedule(int result, CScheduledShowsInformation *schedule, ScheduleDays days) = 0;
    virtual void notifyUpdateSchedule(int result, ScheduleSeconds from) = 0;
    // A day saved only if its server copy was unchanged: sent, the update's
    // result; not sent, the read's failure, or success with the copy read
    // when it was none of those expected.
    virtual void notifyUpdateScheduleIfUnchanged(
        int result, ScheduleSeconds from, bool sent, CScheduledShowsInformation *serverCopy)
        = 0;
};
