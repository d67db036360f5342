/*
 * Simulates a storage scan from the clock alone: starting records a time, and update() turns the
 * time since then into a state and a count of processed files. Starting and stopping call update()
 * first, so they judge the state as of nowMs. The lookups read the last computed count, so a
 * caller wanting current results calls update() before them.
 */
#include "CSimExternalStorage.h"

#include <algorithm>

SimResult CSimExternalStorage::startParsing(const CSimParsingOptions &options, std::int64_t nowMs)
{
    update(nowMs);
    if (!isConnected || isBeingParsed())
        return SimResult::WrongState;
    m_options = options;
    m_state = ns1__ParsingState__ScanInProgress;
    m_startMs = nowMs;
    m_processedFiles = 0;
    m_error = 0;
    return SimResult::Success;
}

SimResult CSimExternalStorage::stopParsing(std::int64_t nowMs)
{
    // A scan whose 2000 ms have already passed ends here first, so a late stop answers WrongState
    // and leaves the finished result as it is.
    update(nowMs);
    if (!isBeingParsed())
        return SimResult::WrongState;
    m_state = ns1__ParsingState__Interrupted;
    return SimResult::Success;
}

void CSimExternalStorage::update(std::int64_t nowMs)
{
    if (!isBeingParsed())
        return;
    const std::int64_t elapsed = std::max<std::int64_t>(0, nowMs - m_startMs);
    if (elapsed >= ScanDurationMs) {
        m_processedFiles = totalFileCount();
        m_error = scanErrorCode;
        m_state = scanErrorCode ? ns1__ParsingState__Interrupted : ns1__ParsingState__Completed;
        return;
    }
    // With 4 items and 4 other files, 500 ms give 8 * 500 / 2000 = 2 files, so the first two items
    // count as found.
    m_processedFiles = static_cast<unsigned int>(totalFileCount() * elapsed / ScanDurationMs);
}

unsigned int CSimExternalStorage::totalFileCount() const
{
    return static_cast<unsigned int>(items.size()) + otherFileCount;
}

// The pointers refer into items and hold until that vector changes.
std::vector<const CSimStorageItem *> CSimExternalStorage::found(ns1__ItemType type) const
{
    std::vector<const CSimStorageItem *> result;
    if (m_state == ns1__ParsingState__Idle)
        return result;
    // The items come first in the scan's order of files.
    const std::size_t scanned = std::min<std::size_t>(items.size(), m_processedFiles);
    for (std::size_t i = 0; i < scanned; ++i) {
        if (items[i].type == type)
            result.push_back(&items[i]);
    }
    return result;
}

std::vector<const CSimStorageItem *> CSimExternalStorage::page(
    ns1__ItemType type, unsigned int first, unsigned int count) const
{
    const std::vector<const CSimStorageItem *> all = found(type);
    if (first >= all.size())
        return {};
    // With 5 found, first 3 and count 10, the end is cut to 5 and the page has two items.
    const std::size_t end = std::min<std::size_t>(all.size(), std::size_t(first) + count);
    return std::vector<const CSimStorageItem *>(
        all.begin() + first, all.begin() + static_cast<std::ptrdiff_t>(end));
}

const CSimStorageItem *CSimExternalStorage::findFound(const std::string &id, ns1__ItemType type) const
{
    for (const CSimStorageItem *item : found(type)) {
        if (item->id() == id)
            return item;
    }
    return nullptr;
}
