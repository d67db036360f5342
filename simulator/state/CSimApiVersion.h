#pragma once

#include <optional>
#include <string>

// The interface version the simulated service reports with GetVersion: a
// major and minor number, or (nil) an answer without the version record.
struct CSimApiVersion
{
    unsigned int major = 1;
    unsigned int minor = 2;
    bool nil = false;

    // "1.0", "1.1", "1.2" (any "<major>.<minor>") or "nil"; nothing for
    // other text.
    static std::optional<CSimApiVersion> parse(const std::string &text);
    std::string toString() const;
};
