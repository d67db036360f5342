#pragma once

#include "ISchedulerMediatorInterface.h"
#include "ISchedulerNotifierInterface.h"
#include "ISchedulerObserverInterface.h"
#include "TMediator.h"

// The mediator of the schedule: forwards the pages' requests to the command
// engine with itself as notifier and fans each result out to its observers.
class CSchedulerMediatorImpl : public TMediator<ISchedulerMediatorInterface, ISchedulerObserverInterface>,
                               public ISchedulerNotifierInterface
{
public:
    using TMediator::TMediator;

    void getSchedule(ScheduleSeconds from, ScheduleSeconds to, ScheduleSeconds offset) override;
    void updateSchedule(CScheduledShowsInformation *schedule, ScheduleSeconds from, ScheduleSeconds to,
        ScheduleSeconds offset) override;
    void updateScheduleIfUnchanged(CScheduledShowsInformation *schedule, ScheduleSeconds from, ScheduleSeconds to,
        ScheduleSeconds offset, const QList<QStringList> &expected) override;

    void notifyGetSchedule(int result, CScheduledShowsInformation *schedule, ScheduleDays days) override;
    void notifyUpdateSchedule(int result, ScheduleSeconds from) override;
    void notifyUpdateScheduleIfUnchanged(
        int result, ScheduleSeconds from, bool sent, CScheduledShowsInformation *serverCopy) override;
};
