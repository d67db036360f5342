#pragma once

#include "CSimResultCodes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The server's composition check: one at a time, running on the simulated
// clock for DurationMs, cancellable. The options are kept as sent: absent
// when the request carried none, so the status shows whether they came.
// Every member takes the simulated time and catches up with it first.
class CSimCplCheck
{
public:
    static constexpr std::int64_t DurationMs = 20000;

    // The options a check accepts (GetCplCheckOptions).
    std::vector<std::string> supportedOptions = {"VerifyHashes", "CheckSubtitles", "CheckKeys"};

    // Ends a check whose time is up.
    void update(std::int64_t nowMs);
    // WrongState while a check runs, InvalidArgument for an option that is
    // not supported.
    SimResult start(const std::string &cplId, const std::optional<std::vector<std::string>> &options,
                    std::int64_t nowMs);
    // WrongState unless a check of that composition runs.
    SimResult cancel(const std::string &cplId, std::int64_t nowMs);

    bool isRunning() const { return m_running; }
    // The composition of the running or last check.
    const std::string &cplId() const { return m_cplId; }
    unsigned int elapsedSeconds(std::int64_t nowMs) const;
    const std::string &output() const { return m_output; }
    const std::optional<std::vector<std::string>> &options() const { return m_options; }

private:
    bool m_running = false;
    std::string m_cplId;
    std::int64_t m_startMs = 0;
    std::int64_t m_endMs = 0;
    std::string m_output;
    std::optional<std::vector<std::string>> m_options;
};
