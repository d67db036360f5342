#pragma once

#include "CSimStateData.h"

#include <mutex>
#include <utility>

// The simulated server's state behind one lock. Handlers, tests and the
// seed loader read and change it through access(), which runs the function
// with the lock held; the function must not call back into the simulator.
class CSimState
{
public:
    template <typename Function>
    decltype(auto) access(Function &&function)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::forward<Function>(function)(m_data);
    }

    template <typename Function>
    decltype(auto) access(Function &&function) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::forward<Function>(function)(static_cast<const CSimStateData &>(m_data));
    }

private:
    mutable std::mutex m_mutex;
    CSimStateData m_data;
};
