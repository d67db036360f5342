#pragma once

#include "ScheduleSeconds.h"

#include <QList>
#include <QStringList>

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
    // Saves the day (from..to) only if the server's copy read right before,
    // on the engine's worker, has one of the `expected` keys
    // (CScheduleDayContent); the outcome comes as
    // notifyUpdateScheduleIfUnchanged.
    virtual void updateScheduleIfUnchanged(CScheduledShowsInformation *schedule, ScheduleSeconds from,
        ScheduleSeconds to, ScheduleSeconds offset, const QList<QStringList> &expected)
        = 0;
};
