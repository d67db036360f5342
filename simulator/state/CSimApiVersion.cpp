/*
 * Reads an interface version from text and writes it back as text.
 */
#include "CSimApiVersion.h"

#include <regex>

std::optional<CSimApiVersion> CSimApiVersion::parse(const std::string &text)
{
    CSimApiVersion version;
    if (text == "nil") {
        version.nil = true;
        return version;
    }
    // The whole text must match: "1.2" gives 1 and 2, "1.2.3" gives nothing. Four digits at most
    // keep std::stoul from overflowing.
    static const std::regex form("([0-9]{1,4})\\.([0-9]{1,4})");
    std::smatch match;
    if (!std::regex_match(text, match, form))
        return std::nullopt;
    version.major = static_cast<unsigned int>(std::stoul(match[1].str()));
    version.minor = static_cast<unsigned int>(std::stoul(match[2].str()));
    return version;
}

std::string CSimApiVersion::toString() const
{
    return nil ? std::string("nil") : std::to_string(major) + "." + std::to_string(minor);
}
