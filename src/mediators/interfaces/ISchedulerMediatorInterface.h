#pragma once

#include "ScheduleSeconds.h"

class CScheduledShowsInformation;
class ISchedulerObserverInterface;

// Reading and saving the schedule. Times are seconds since 1970, the offset
// is the projector's time-zone offset in seconds.
// Requests queue one command on the command engine and return at once; the
// result reaches the registered observers on the engine's worker thread.
class ISchedulerMediatorInterface
{
public:
    virtual ~ISchedulerMediatorInterface() = default;
    virtual void addObserver(ISchedulerObserverInterface *observer) = 0;
    virtual void removeObserver(ISchedulerObserverInterface *observer) = 0;
    virtual void getSchedule(ScheduleSeconds from, ScheduleSeconds to, ScheduleSeconds offset) = 0;
    // The engine copies the schedule before this returns.
    virtual void updateSchedule(CScheduledShowsInformation *schedule, ScheduleSeconds from,
        ScheduleSeconds to, ScheduleSeconds offset)
        = 0;
};
