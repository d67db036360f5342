#pragma once

#include "CSimResultCodes.h"

#include <cstdint>

// A job of the simulated server that runs for a while on the simulated
// clock: started, it is Running until its duration has passed, then
// Completed; it can be canceled or failed while it runs. The phases are
// numbered as the service's export and check states (None first).
class CSimTimedJob
{
public:
    enum class Phase { None = 0, Running = 1, Completed = 2, Failed = 3, Canceled = 4 };

    // WrongState while a job runs.
    SimResult start(std::int64_t nowMs, std::int64_t durationMs);
    // WrongState unless a job runs; it then ends in `phase`.
    SimResult stop(std::int64_t nowMs, Phase phase);

    Phase phase(std::int64_t nowMs) const;
    bool isRunning(std::int64_t nowMs) const { return phase(nowMs) == Phase::Running; }
    // Seconds since the start, up to the end of the job.
    unsigned int elapsedSeconds(std::int64_t nowMs) const;
    // Hundredths of a percent of the duration: 10000 once completed.
    unsigned int progression(std::int64_t nowMs) const;

private:
    bool m_started = false;
    Phase m_stoppedPhase = Phase::None; // None: not stopped
    std::int64_t m_startMs = 0;
    std::int64_t m_durationMs = 0;
    std::int64_t m_stopMs = 0;
};
