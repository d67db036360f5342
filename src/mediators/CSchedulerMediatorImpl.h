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

    void getSchedule(unsigned long from, unsigned long to, long offset) override;
    void updateSchedule(CScheduledShowsInformation *schedule, long from, long to, long offset) override;

    void notifyGetSchedule(int result, CScheduledShowsInformation *schedule, qint32 days) override;
    void notifyUpdateSchedule(int result, qint64 from) override;
};
