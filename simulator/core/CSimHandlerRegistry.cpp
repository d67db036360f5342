/*
 * Keeps one handler entry per operation name behind a mutex. find() hands out a copy, so a handler
 * can run without the lock and outlives a removal or replacement made meanwhile.
 */
#include "CSimHandlerRegistry.h"

void CSimHandlerRegistry::remove(const std::string &operation)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.erase(operation);
}

std::optional<CSimHandlerRegistry::Entry> CSimHandlerRegistry::find(const std::string &operation) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_entries.find(operation);
    if (it == m_entries.end())
        return std::nullopt;
    return it->second;
}

void CSimHandlerRegistry::set(const std::string &operation, Entry entry)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries[operation] = std::move(entry);
}
