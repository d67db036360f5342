#pragma once

#include "CSimResultCodes.h"

#include <cstdint>
#include <string>
#include <vector>

// One alternative-content input clip, identified by its title.
struct CSimInputClip
{
    std::string title;
    std::uint64_t durationMs = 0;
    std::string contentKind;
    std::string projectorMacro;
    std::string inputType;
    std::string sourceIpAddress;
    int sourcePort = 0;
    std::string networkInterface;
    std::string videoPid;
    std::string audioPid;
    std::string textPid;
    int audioDelayMs = 0;
    unsigned int error = 0;
};

// The server's input clips. A clip needs a title and an input type
// (InvalidArgument), and its title must be new (InUse); deleting an unknown
// title answers UnknownId.
class CSimInputClips
{
public:
    CSimInputClips();

    SimResult add(const CSimInputClip &clip);
    SimResult remove(const std::string &title);
    // No clips at all, not even the built-in one (a seed's list replaces it).
    void clear() { m_clips.clear(); }
    // The server's default clip of an input type (its title is the type).
    static CSimInputClip defaultFor(const std::string &inputType);

    const std::vector<CSimInputClip> &clips() const { return m_clips; }

private:
    std::vector<CSimInputClip> m_clips;
};
