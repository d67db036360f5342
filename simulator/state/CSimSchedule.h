#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One show in the server's schedule.
struct CSimScheduledShow
{
    std::string scheduleId;
    std::string showTitle;
    std::string description;
    std::int64_t startSeconds = 0; // UTC
    std::uint32_t durationInSeconds = 0;
    // The server's code for a show it cannot play (unknown title), else 0.
    unsigned int error = 0;
};

// The server's schedule, keyed by UTC start; shows sharing a start keep the
// order they were added in.
class CSimSchedule
{
public:
    // The shows starting within [from, to], both included.
    std::vector<CSimScheduledShow> within(std::int64_t from, std::int64_t to) const;
    // Removes the shows starting within [from, to] and adds the given ones
    // (each given a schedule id).
    void replaceRange(std::int64_t from, std::int64_t to, std::vector<CSimScheduledShow> shows);
    void add(CSimScheduledShow show);
    // The first show starting at or after nowSeconds, or null.
    const CSimScheduledShow *next(std::int64_t nowSeconds) const;
    std::size_t size() const { return m_shows.size(); }

private:
    std::multimap<std::int64_t, CSimScheduledShow> m_shows;
    int m_nextId = 1;
};
