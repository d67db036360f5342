#pragma once

#include "CSimResultCodes.h"
#include "CSimTimedJob.h"

#include <cstdint>

// The exports of the secure log (for a time range) and of the system log
// to the server's export area: each runs for durationMs, then Completed
// with its documents.
class CSimLogExports
{
public:
    std::int64_t durationMs = 10000;
    unsigned int secureLogDocuments = 12;
    unsigned int systemLogDocuments = 3;

    // InvalidArgument when the range ends before it starts; WrongState
    // while an export of the secure log runs.
    SimResult exportSecureLog(std::int64_t startSeconds, std::int64_t endSeconds, std::int64_t nowMs)
    {
        if (endSeconds < startSeconds)
            return SimResult::InvalidArgument;
        const SimResult result = secureLog.start(nowMs, durationMs);
        if (result == SimResult::Success) {
            secureLogStart = startSeconds;
            secureLogEnd = endSeconds;
        }
        return result;
    }
    SimResult exportSystemLog(std::int64_t nowMs) { return systemLog.start(nowMs, durationMs); }

    unsigned int documents(const CSimTimedJob &job, unsigned int count, std::int64_t nowMs) const
    {
        return job.phase(nowMs) == CSimTimedJob::Phase::Completed ? count : 0;
    }

    CSimTimedJob secureLog;
    std::int64_t secureLogStart = 0;
    std::int64_t secureLogEnd = 0;
    CSimTimedJob systemLog;
};
