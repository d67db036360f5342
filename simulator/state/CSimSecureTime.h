#pragma once

#include "CSimResultCodes.h"

#include <cstdint>
#include <cstdlib>

// The server's secure clock: the simulated time plus an offset. It may be
// adjusted by at most a budget of seconds in all (a secure clock of a
// cinema server drifts only by minutes a year); the bounds offered are
// minus and plus what is left of the budget.
class CSimSecureTime
{
public:
    std::int64_t offsetSeconds = 0;
    int budgetSeconds = 360;

    std::int64_t timeSeconds(std::int64_t nowMs) const { return nowMs / 1000 + offsetSeconds; }
    int lowBound() const { return -budgetSeconds; }
    int highBound() const { return budgetSeconds; }

    // InvalidArgument outside the bounds.
    SimResult adjust(int seconds)
    {
        if (seconds < lowBound() || seconds > highBound())
            return SimResult::InvalidArgument;
        offsetSeconds += seconds;
        budgetSeconds -= std::abs(seconds);
        return SimResult::Success;
    }
};
