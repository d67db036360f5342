#pragma once

#include "CSimSchedule.h"

#include <QJsonValue>
#include <QString>

#include <vector>

// Reads the "schedule" list of a seed file, the server's scheduled shows:
//   [ { "showTitle": "Matinee", "durationSeconds": 5400,
//       "day": 1, "time": "14:00" },
//     { "showTitle": "Late", "durationSeconds": 3600,
//       "start": "2024-06-12T21:30:00Z", "description": "", "error": 0 } ]
// A start is either "start" (a time as CSimJsonFields::time reads it: UTC
// seconds, ISO 8601 or now[+-]N) or "day" and "time": the server's wall
// clock on that many days from its date at loading ("hh:mm"), converted to
// UTC with the server's offset. False, with the reason, on the first error.
class CSimScheduleSeedReader
{
public:
    static bool read(const QJsonValue &schedule, int offsetMinutes, std::vector<CSimScheduledShow> &shows,
        QString *error);
};
