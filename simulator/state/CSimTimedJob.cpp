/*
 * Works out a job's phase and progress from stored times at each query, so completion needs no
 * call or tick. A recorded stop outranks elapsed time, and a finished or stopped job can be
 * started again.
 */
#include "CSimTimedJob.h"

#include <algorithm>

SimResult CSimTimedJob::start(std::int64_t nowMs, std::int64_t durationMs)
{
    if (isRunning(nowMs))
        return SimResult::WrongState;
    m_started = true;
    // Without this reset, a job restarted after a cancel would still report Canceled.
    m_stoppedPhase = Phase::None;
    m_startMs = nowMs;
    m_durationMs = std::max<std::int64_t>(durationMs, 0);
    return SimResult::Success;
}

SimResult CSimTimedJob::stop(std::int64_t nowMs, Phase phase)
{
    if (!isRunning(nowMs))
        return SimResult::WrongState;
    m_stoppedPhase = phase;
    m_stopMs = nowMs;
    return SimResult::Success;
}

CSimTimedJob::Phase CSimTimedJob::phase(std::int64_t nowMs) const
{
    if (!m_started)
        return Phase::None;
    // Tested before the time: a 5000 ms job canceled at 2000 stays Canceled after 5000.
    if (m_stoppedPhase != Phase::None)
        return m_stoppedPhase;
    return nowMs - m_startMs >= m_durationMs ? Phase::Completed : Phase::Running;
}

unsigned int CSimTimedJob::elapsedSeconds(std::int64_t nowMs) const
{
    if (!m_started)
        return 0;
    std::int64_t end = m_stoppedPhase != Phase::None ? m_stopMs : std::min(nowMs, m_startMs + m_durationMs);
    return static_cast<unsigned int>(std::max<std::int64_t>(end - m_startMs, 0) / 1000);
}

unsigned int CSimTimedJob::progression(std::int64_t nowMs) const
{
    if (!m_started)
        return 0;
    // Zero duration must be caught before the division below.
    if (m_durationMs == 0 || phase(nowMs) == Phase::Completed)
        return 10000;
    const std::int64_t end = m_stoppedPhase != Phase::None ? m_stopMs : nowMs;
    const std::int64_t done = std::clamp<std::int64_t>(end - m_startMs, 0, m_durationMs);
    // Multiplied before dividing to keep the fraction: 1500 of 5000 ms gives 3000, or 30%.
    return static_cast<unsigned int>(done * 10000 / m_durationMs);
}
