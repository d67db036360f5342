#pragma once

#include "ScheduleSeconds.h"

class CScheduledShowsInformation;

// Results of reading and saving the schedule.
// Called on the command engine's worker thread while the mediator fans a
// result out: copy what you keep at once (records are valid only during the
// call), hand it to the GUI thread through a queued signal and touch no
// widget here. Unregister before teardown (see TObserverRegistration).
class ISchedulerObserverInterface
{
public:
    virtual ~ISchedulerObserverInterface() = default;
    virtual void notifyGetSchedule(int result, CScheduledShowsInformation *schedule, ScheduleDays days) = 0;
    virtual void notifyUpdateSchedule(int result, ScheduleSeconds from) = 0;
    // Sent: the update's result. Not sent: the read's failure, or success
    // with the server's copy when it was none of those expected.
    virtual void notifyUpdateScheduleIfUnchanged(
        int result, ScheduleSeconds from, bool sent, CScheduledShowsInformation *serverCopy)
        = 0;
};
