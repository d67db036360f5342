/*
 * A hash table whose slots hold places in the content instead of copies of the names, so each
 * lookup needs the content passed in to compare bytes. operator() grows the table before it
 * inserts, which leaves the free slots that end a search in find(). Names go only all together, in
 * clear(), so no chain of slots gets a gap.
 */
#include "CAnswerXmlNameCounts.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string_view>

namespace {

// Up to this many slots are kept when the names are forgotten.
constexpr std::size_t KeptSlots = 64;

std::size_t hashOf(const char *content, std::size_t start, std::size_t length)
{
    return std::hash<std::string_view>()(std::string_view(content + start, length));
}

} // namespace

std::size_t CAnswerXmlNameCounts::find(const char *content, std::size_t start, std::size_t length,
    std::size_t hash) const
{
    // With a power of two the mask is the remainder: of 16 slots, hash 37 starts at slot 5.
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot &slot = m_slots[at];
        if (slot.length == 0
            || (slot.hash == hash && slot.length == length
                && std::memcmp(content + slot.start, content + start, length) == 0))
            return at;
    }
}

std::size_t &CAnswerXmlNameCounts::operator()(const char *content, std::size_t start, std::size_t length)
{
    // Growing comes before the search, so the reference returned points into the final table. With
    // eight names kept, the next call turns 16 slots into 32 (2 * 9 > 16).
    if (2 * (m_names + 1) > m_slots.size())
        grow();
    const std::size_t hash = hashOf(content, start, length);
    Slot &slot = m_slots[find(content, start, length, hash)];
    if (slot.length == 0) {
        slot = {start, length, hash, 0};
        ++m_names;
    }
    return slot.count;
}

std::size_t CAnswerXmlNameCounts::countOf(const char *content, std::size_t start, std::size_t length) const
{
    // A table not yet used has no slots, and find() needs at least one.
    if (m_names == 0)
        return 0;
    return m_slots[find(content, start, length, hashOf(content, start, length))].count;
}

void CAnswerXmlNameCounts::grow()
{
    std::vector<Slot> grown(m_slots.empty() ? 16 : 2 * m_slots.size());
    const std::size_t mask = grown.size() - 1;
    for (const Slot &slot : m_slots) {
        if (slot.length == 0)
            continue;
        std::size_t at = slot.hash & mask;
        while (grown[at].length != 0)
            at = (at + 1) & mask;
        // The stored hash is enough to place a name again, so the content is not needed here.
        grown[at] = slot;
    }
    m_slots.swap(grown);
}

void CAnswerXmlNameCounts::moveBack(std::size_t by)
{
    // Hashes come from the names' bytes, not their places, so every slot stays where it is.
    for (Slot &slot : m_slots) {
        if (slot.length != 0)
            slot.start -= by;
    }
}

void CAnswerXmlNameCounts::clear(std::size_t names)
{
    std::size_t slotCount = 16;
    while (slotCount < 2 * names)
        slotCount *= 2;
    if (slotCount > KeptSlots || m_slots.size() > KeptSlots)
        std::vector<Slot>(slotCount).swap(m_slots);
    else
        std::fill(m_slots.begin(), m_slots.end(), Slot());
    m_names = 0;
}

void CAnswerXmlNameCounts::clear()
{
    if (m_names == 0)
        return;
    if (m_slots.size() > KeptSlots)
        std::vector<Slot>().swap(m_slots);
    else
        std::fill(m_slots.begin(), m_slots.end(), Slot());
    m_names = 0;
}
