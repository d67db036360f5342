#pragma once

#include "soapStub.h"

#include <cstdint>
#include <string>
#include <vector>

// One clip of a show as the simulator's playlist reader sees it.
struct CSimShowClip
{
    std::string type; // "CPL", "Black", "Placeholder", "Input", as written
    std::string id;   // the composition's id for a "CPL" clip
    std::string title;
    std::string contentKind;
    std::uint64_t durationInMilliseconds = 0;
};

// What the simulator reads of a ShowPlaylist document: enough for the show
// list, the delete checks and the player.
struct CSimShowSummary
{
    std::string id;
    std::string title;
    std::vector<CSimShowClip> clips;
};

// One show of the content store: the ShowPlaylist text exactly as received,
// and the summary read from it.
struct CSimShow
{
    std::string playlist;
    CSimShowSummary summary;
    ns1__ContentState state = ns1__ContentState__Idle;
    // What the show list reports of the show's integrity.
    ns1__IntegrityState integrity = ns1__IntegrityState__Valid;
    std::int64_t issueDate = 0;
    std::int64_t ingestDate = 0;
    // The error the show list reports for the show (0: none), such as a
    // projector macro or a live stream that cannot be played.
    unsigned int error = 0;

    const std::string &id() const { return summary.id; }
};
