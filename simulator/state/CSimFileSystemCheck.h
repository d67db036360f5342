#pragma once

#include "CSimResultCodes.h"
#include "CSimTimedJob.h"
#include "soapStub.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The file-system check of the content storage: started, it runs for
// durationMs and then Completed; a cancel ends it Failed. Only the supported
// options are accepted. What the last start request carried is kept for
// the tests (requests without an options element keep std::nullopt).
class CSimFileSystemCheck
{
public:
    std::vector<std::string> supportedOptions{"repair", "verbose"};
    std::int64_t durationMs = 120000;

    // WrongState while a check runs, InvalidArgument for an unknown option.
    SimResult start(const std::optional<std::vector<std::string>> &options, std::int64_t nowMs);
    // WrongState unless a check runs.
    SimResult cancel(std::int64_t nowMs) { return m_job.stop(nowMs, CSimTimedJob::Phase::Failed); }

    ns1__FileSystemCheckState state(std::int64_t nowMs) const;
    unsigned int elapsedSeconds(std::int64_t nowMs) const { return m_job.elapsedSeconds(nowMs); }
    std::string output(std::int64_t nowMs) const;
    const std::optional<std::vector<std::string>> &lastOptions() const { return m_lastOptions; }
    int startRequests() const { return m_startRequests; }

private:
    CSimTimedJob m_job;
    std::optional<std::vector<std::string>> m_lastOptions;
    int m_startRequests = 0;
};
