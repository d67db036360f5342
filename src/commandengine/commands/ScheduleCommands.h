#pragma once

#include "CCommandGetSchedule.h"
#include "CCommandUpdateScheduleIfUnchanged.h"
#include "CScheduledShowsInformation.h"
#include "ISchedulerNotifierInterface.h"
#include "TCommand.h"

// Saving the schedule of a range of days. Keeps its own copy of the schedule
// with the range (from, to, offset) and reports the from value back, by
// which the requester tells which day's save has finished.
class CCommandUpdateSchedule
    : public TCommand<&Server::updateSchedule, &ISchedulerNotifierInterface::notifyUpdateSchedule,
          std::tuple<CScheduledShowsInformation, ScheduleSeconds, ScheduleSeconds, ScheduleSeconds>,
          std::tuple<>, 1>
{
    using TCommand::TCommand;
};
