#pragma once

#include "CSimRequestEntry.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

// Every request the simulator received, in arrival order, for tests to
// query. An entry is added before its answer is sent, so a client that got
// its answer finds the request logged. With a capacity the log keeps the
// newest entries, dropping the oldest at a constant cost per request. Safe to
// use from any thread.
class CSimRequestLog
{
public:
    using Observer = std::function<void(const CSimRequestEntry &)>;

    void append(CSimRequestEntry entry);
    void clear();
    // Keeps only the newest `entries` (0: all, the default), for a long run.
    void setCapacity(std::size_t entries);
    std::size_t capacity() const;

    std::vector<CSimRequestEntry> entries() const;
    std::vector<CSimRequestEntry> entriesFor(const std::string &operation) const;
    std::vector<CSimRequestEntry> failures() const;
    std::size_t size() const;
    std::size_t count(const std::string &operation) const;
    // Waits until at least `count` entries arrived since the log was made or
    // cleared (those the capacity dropped count too); false on time-out.
    bool waitForSize(std::size_t count, int timeoutMs) const;

    // Called (on the connection's thread) with every new entry.
    void setObserver(Observer observer);

private:
    template <typename Predicate>
    std::vector<CSimRequestEntry> select(Predicate predicate) const;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_added;
    std::deque<CSimRequestEntry> m_entries;
    std::size_t m_arrivedSinceClear = 0;
    std::uint64_t m_nextSequence = 1;
    std::size_t m_capacity = 0;
    Observer m_observer;
};
