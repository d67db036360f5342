#pragma once

#include "CSimResultCodes.h"

#include <cstdint>
#include <string>
#include <vector>

// One automation cue of the server.
struct CSimCue
{
    std::string title;
    std::string iconTag;
    std::string groupTitle;
    bool isAvailableToShowPlaylist = true;
    bool isAvailableToUser = true;
    std::uint64_t expectedShowDurationMs = 0;
    std::string showTitle;
    std::uint64_t rewindOffsetMs = 0;
    unsigned int error = 0;
};

// The automation: cues, triggered by title, and the general-purpose inputs
// and outputs. A cue the user may not trigger (isAvailableToUser false)
// answers WrongState, an unknown title UnknownId. An output set with a pulse
// duration goes back to its former level once the pulse has passed.
class CSimAutomation
{
public:
    CSimAutomation();

    SimResult trigger(const std::string &title);
    // InvalidArgument for an output that does not exist.
    SimResult setOutput(int index, bool up, unsigned int pulseMs, std::int64_t nowMs);
    void update(std::int64_t nowMs);

    std::vector<CSimCue> cues;
    std::vector<bool> inputs = std::vector<bool>(8, false);
    std::vector<bool> outputs = std::vector<bool>(8, false);
    // The titles triggered, oldest first.
    std::vector<std::string> triggered;

private:
    struct Pulse
    {
        int index;
        bool levelAfter;
        std::int64_t endMs;
    };
    std::vector<Pulse> m_pulses;
};
