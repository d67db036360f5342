/*
 * Runs a simulated check on a timed job: start() vets the request and starts the job, while
 * state() and output() derive their answers from the job's phase at the time given.
 */
#include "CSimFileSystemCheck.h"

#include <algorithm>

SimResult CSimFileSystemCheck::start(const std::optional<std::vector<std::string>> &options, std::int64_t nowMs)
{
    // Counted and kept before any test, so refused requests are recorded too.
    ++m_startRequests;
    m_lastOptions = options;
    // Tested before the options, so an unknown option during a run answers WrongState.
    if (m_job.isRunning(nowMs))
        return SimResult::WrongState;
    if (options) {
        for (const std::string &option : *options) {
            if (std::find(supportedOptions.begin(), supportedOptions.end(), option) == supportedOptions.end())
                return SimResult::InvalidArgument;
        }
    }
    return m_job.start(nowMs, durationMs);
}

// The cast relies on both enums numbering these phases alike; reordering either one would report
// wrong states.
ns1__FileSystemCheckState CSimFileSystemCheck::state(std::int64_t nowMs) const
{
    // The job's phases None to Failed are the check's states; it never cancels.
    return static_cast<ns1__FileSystemCheckState>(m_job.phase(nowMs));
}

std::string CSimFileSystemCheck::output(std::int64_t nowMs) const
{
    switch (state(nowMs)) {
    case ns1__FileSystemCheckState__Running:
        return "Checking the content storage";
    case ns1__FileSystemCheckState__Completed:
        return "No problem found";
    case ns1__FileSystemCheckState__Failed:
        return "Check canceled";
    default:
        return std::string();
    }
}
