#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <mutex>

// The simulated server's time, in milliseconds since 1970-01-01 UTC.
// Manual (tests): the time stands still until advance() moves it. Real time
// (the demo): it runs from a start time at the wall clock's pace times a
// speed factor. Listeners (the state machines of the service's areas) are
// told the new time by advance() and by tick(), which the server calls
// before it handles each request; they are called without the clock's lock.
class CSimClock
{
public:
    using Listener = std::function<void(std::int64_t nowMs)>;

    // 2024-01-01T00:00:00Z, the manual clock's default start.
    static constexpr std::int64_t DefaultStartMs = 1704067200000;

    CSimClock();

    void setManual(std::int64_t startMs = DefaultStartMs);
    // Runs from startMs (the wall clock's time when negative) at `scale`
    // simulated milliseconds per real millisecond.
    void setRealTime(double scale, std::int64_t startMs = -1);
    bool isManual() const;

    std::int64_t nowMs() const;
    std::time_t nowSeconds() const { return static_cast<std::time_t>(nowMs() / 1000); }

    // Manual clock only: moves the time forward and tells the listeners.
    void advance(std::int64_t milliseconds);
    // Tells the listeners the current time.
    void tick();

    int addListener(Listener listener);
    void removeListener(int id);

private:
    using Steady = std::chrono::steady_clock;
    std::int64_t nowLocked() const;
    void notify(std::int64_t nowMs);

    mutable std::mutex m_mutex;
    bool m_manual = true;
    std::int64_t m_startMs = DefaultStartMs;
    double m_scale = 1.0;
    Steady::time_point m_realStart;
    std::map<int, Listener> m_listeners;
    int m_nextListenerId = 1;
};
