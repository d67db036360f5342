#include "CSimRequestLog.h"

#include <chrono>

void CSimRequestLog::append(CSimRequestEntry entry)
{
    Observer observer;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        entry.sequence = m_nextSequence++;
        m_entries.push_back(entry);
        if (m_capacity && m_entries.size() > m_capacity)
            m_entries.erase(m_entries.begin(), m_entries.end() - static_cast<std::ptrdiff_t>(m_capacity));
        observer = m_observer;
    }
    m_added.notify_all();
    if (observer)
        observer(entry);
}

void CSimRequestLog::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.clear();
}

void CSimRequestLog::setCapacity(std::size_t entries)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_capacity = entries;
}

template <typename Predicate>
std::vector<CSimRequestEntry> CSimRequestLog::select(Predicate predicate) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<CSimRequestEntry> selected;
    for (const CSimRequestEntry &entry : m_entries) {
        if (predicate(entry))
            selected.push_back(entry);
    }
    return selected;
}

std::vector<CSimRequestEntry> CSimRequestLog::entries() const
{
    return select([](const CSimRequestEntry &) { return true; });
}

std::vector<CSimRequestEntry> CSimRequestLog::entriesFor(const std::string &operation) const
{
    return select([&](const CSimRequestEntry &entry) { return entry.operation == operation; });
}

std::vector<CSimRequestEntry> CSimRequestLog::failures() const
{
    return select([](const CSimRequestEntry &entry) { return entry.failed(); });
}

std::size_t CSimRequestLog::size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_entries.size();
}

std::size_t CSimRequestLog::count(const std::string &operation) const
{
    return entriesFor(operation).size();
}

bool CSimRequestLog::waitForSize(std::size_t count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_added.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_entries.size() >= count; });
}

void CSimRequestLog::setObserver(Observer observer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_observer = std::move(observer);
}
