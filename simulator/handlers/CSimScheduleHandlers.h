#pragma once

class CSimHandlerRegistry;

// The show schedule: GetSchedule and UpdateSchedule as SmsSchedule
// documents, the schedule status and the next scheduled event.
class CSimScheduleHandlers
{
public:
    static void registerIn(CSimHandlerRegistry &registry);
};
