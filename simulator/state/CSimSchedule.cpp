/*
 * Keeps the shows in start order, so each range question becomes a pair of bounds on the multimap;
 * every show enters through add, which numbers it.
 */
#include "CSimSchedule.h"

std::vector<CSimScheduledShow> CSimSchedule::within(std::int64_t from, std::int64_t to) const
{
    std::vector<CSimScheduledShow> shows;
    for (auto it = m_shows.lower_bound(from); it != m_shows.end() && it->first <= to; ++it)
        shows.push_back(it->second);
    return shows;
}

void CSimSchedule::replaceRange(std::int64_t from, std::int64_t to, std::vector<CSimScheduledShow> shows)
{
    // With from 200 and to 100 the two bounds could be in reverse order, which erase does not
    // allow. Such a range removes nothing, yet the given shows are still added.
    if (from <= to)
        m_shows.erase(m_shows.lower_bound(from), m_shows.upper_bound(to));
    for (CSimScheduledShow &show : shows)
        add(std::move(show));
}

void CSimSchedule::add(CSimScheduledShow show)
{
    show.scheduleId = "schedule-" + std::to_string(m_nextId++);
    // The key is copied out before the show is moved into the map.
    const std::int64_t start = show.startSeconds;
    m_shows.emplace(start, std::move(show));
}

const CSimScheduledShow *CSimSchedule::next(std::int64_t nowSeconds) const
{
    auto it = m_shows.lower_bound(nowSeconds);
    return it == m_shows.end() ? nullptr : &it->second;
}
