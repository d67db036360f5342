/*
 * Simulates a composition check as a small state machine driven by the time the caller passes in.
 * No timer runs: a check ends when update() sees its time is up, which start() and cancel() do
 * first.
 */
#include "CSimCplCheck.h"

#include <algorithm>

void CSimCplCheck::update(std::int64_t nowMs)
{
    if (m_running && nowMs >= m_startMs + DurationMs) {
        m_running = false;
        // The end follows from the start, not from the call: started at 5000 and updated at 90000,
        // it ended at 25000.
        m_endMs = m_startMs + DurationMs;
        m_output = "Composition " + m_cplId + ": every asset checked, no error.";
    }
}

SimResult CSimCplCheck::start(const std::string &cplId, const std::optional<std::vector<std::string>> &options,
                              std::int64_t nowMs)
{
    update(nowMs);
    if (m_running)
        return SimResult::WrongState;
    // Options are checked before any member changes, so a refused start keeps the last check's
    // status.
    if (options) {
        for (const std::string &option : *options) {
            if (std::find(supportedOptions.begin(), supportedOptions.end(), option) == supportedOptions.end())
                return SimResult::InvalidArgument;
        }
    }
    m_running = true;
    m_cplId = cplId;
    m_startMs = nowMs;
    m_endMs = 0;
    m_options = options;
    m_output = "Checking composition " + cplId + "...";
    return SimResult::Success;
}

SimResult CSimCplCheck::cancel(const std::string &cplId, std::int64_t nowMs)
{
    update(nowMs);
    if (!m_running || cplId != m_cplId)
        return SimResult::WrongState;
    m_running = false;
    m_endMs = nowMs;
    m_output = "Check of composition " + cplId + " canceled.";
    return SimResult::Success;
}

unsigned int CSimCplCheck::elapsedSeconds(std::int64_t nowMs) const
{
    if (m_cplId.empty())
        return 0;
    const std::int64_t end = m_running ? nowMs : m_endMs;
    // Clamped at 0 for a time before the start; 1999 ms count as 1 second.
    return static_cast<unsigned int>(std::max<std::int64_t>(0, end - m_startMs) / 1000);
}
