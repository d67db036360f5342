#pragma once

#include <cstdint>

// A last-change time (seconds) after a change at nowSeconds: the current
// second, or one past the previous value when that is not earlier, so every
// change moves the time even while the simulated clock stands still.
inline std::int64_t simNextChangeTime(std::int64_t previous, std::int64_t nowSeconds)
{
    return nowSeconds > previous ? nowSeconds : previous + 1;
}
