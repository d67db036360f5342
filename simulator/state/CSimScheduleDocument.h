#pragma once

#include "CSimSchedule.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The SmsSchedule document as the server writes and reads it. Dates are
// "yyyy-MM-ddTHH:mm:ss" of the UTC instant; the server appends the zone
// designator "+00:00", and reads dates with or without one (its value is
// not used: every date is UTC).
class CSimScheduleDocument
{
public:
    struct Update
    {
        std::int64_t from = 0;
        std::int64_t to = 0;
        std::vector<CSimScheduledShow> shows;
    };

    static std::string write(std::int64_t from, std::int64_t to, const std::vector<CSimScheduledShow> &shows);
    // The covered range and its shows; nothing for a document that is not
    // well-formed, has another root, lacks the covered range or holds a date
    // that cannot be read.
    static std::optional<Update> read(const std::string &document);

    static std::string dateText(std::int64_t seconds);
    static std::optional<std::int64_t> parseDate(const std::string &text);
};
