/*
 * Holds a start time that either stands still or is the base for scaled steady time, and hands the
 * result to the listeners. One mutex guards all fields; nowLocked() expects its caller to hold it.
 */
#include "CSimClock.h"

#include <vector>

CSimClock::CSimClock() : m_realStart(Steady::now()) {}

void CSimClock::setManual(std::int64_t startMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_manual = true;
    m_startMs = startMs;
}

void CSimClock::setRealTime(double scale, std::int64_t startMs)
{
    using namespace std::chrono;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_manual = false;
    m_scale = scale > 0 ? scale : 1.0;
    m_startMs = startMs >= 0 ? startMs : duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    m_realStart = Steady::now();
}

bool CSimClock::isManual() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_manual;
}

std::int64_t CSimClock::nowMs() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return nowLocked();
}

std::int64_t CSimClock::nowLocked() const
{
    if (m_manual)
        return m_startMs;
    const auto elapsed = std::chrono::duration<double, std::milli>(Steady::now() - m_realStart).count();
    // Started at 1000 with scale 60, the clock shows 31000 after 500 real milliseconds.
    return m_startMs + static_cast<std::int64_t>(elapsed * m_scale);
}

void CSimClock::advance(std::int64_t milliseconds)
{
    std::int64_t now;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_manual || milliseconds < 0)
            return;
        m_startMs += milliseconds;
        now = m_startMs;
    }
    // Called after the lock is released, because notify() takes the same mutex. An advance of 0
    // still tells the listeners.
    notify(now);
}

void CSimClock::tick()
{
    notify(nowMs());
}

int CSimClock::addListener(Listener listener)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_listeners.emplace(m_nextListenerId, std::move(listener));
    return m_nextListenerId++;
}

void CSimClock::removeListener(int id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_listeners.erase(id);
}

void CSimClock::notify(std::int64_t nowMs)
{
    // Calling from a copy lets a listener read the clock or add and remove listeners. One removed
    // meanwhile by another thread may still get this call.
    std::vector<Listener> listeners;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto &entry : m_listeners)
            listeners.push_back(entry.second);
    }
    for (const Listener &listener : listeners)
        listener(nowMs);
}
