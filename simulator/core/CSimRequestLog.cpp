/*
 * Stores requests in a deque under one mutex and answers queries with copies, so a caller can go
 * through them while new ones arrive. append() numbers an entry, makes room for it, wakes
 * waitForSize() and then runs the observer. Sequence numbers run on through clear(), while the
 * arrival count that waitForSize() reads starts again at 0.
 */
#include "CSimRequestLog.h"

#include <chrono>

void CSimRequestLog::append(CSimRequestEntry entry)
{
    Observer observer;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        entry.sequence = m_nextSequence++;
        ++m_arrivedSinceClear;
        // Copied under the lock but called after it is let go, so the observer may query the log
        // or set another observer without a deadlock.
        observer = m_observer;
        if (m_capacity && m_entries.size() >= m_capacity)
            m_entries.pop_front();
        // The observer still needs the entry below, so it is moved away only when there is none.
        if (observer)
            m_entries.push_back(entry);
        else
            m_entries.push_back(std::move(entry));
    }
    m_added.notify_all();
    if (observer)
        observer(entry);
}

void CSimRequestLog::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.clear();
    m_arrivedSinceClear = 0;
}

void CSimRequestLog::setCapacity(std::size_t entries)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_capacity = entries;
    while (m_capacity && m_entries.size() > m_capacity)
        m_entries.pop_front();
}

std::size_t CSimRequestLog::capacity() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_capacity;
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
    // Counts arrivals, not stored entries: with capacity 2 and 5 arrivals size() is 2, yet a wait
    // for 5 succeeds at once.
    return m_added.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_arrivedSinceClear >= count; });
}

void CSimRequestLog::setObserver(Observer observer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_observer = std::move(observer);
}
