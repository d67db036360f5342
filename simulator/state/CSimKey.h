#pragma once

#include "soapStub.h"

#include <cstdint>
#include <string>

// One key delivery message (KDM) of the content store, for the composition
// cplId (which need not be in the store). Dates in seconds UTC, 64-bit: a
// window may start before 1970 or end in the year 9999.
struct CSimKey
{
    static constexpr const char *MediaServerKind = "zolt_id";
    static constexpr const char *ImmersiveSoundRendererKind = "immersive_sound_renderer";

    std::string id;
    std::string title;
    std::string annotationText;
    std::string cplId;
    std::string nameSpace = "http://www.smpte-ra.org/schemas/430-1/2006/KDM";
    std::string matchingCertificateKind = MediaServerKind;
    ns1__ContentState state = ns1__ContentState__Idle;
    std::int64_t notValidBefore = 0;
    std::int64_t notValidAfter = 0;
    std::int64_t issueDate = 0;
    std::int64_t ingestDate = 0;
    unsigned int error = 0;
    std::uint64_t totalSizeInBytes = 0;
    std::uint64_t ingestRemainingSizeInBytes = 0;
    unsigned int maximumPlaybackCount = 0;
    unsigned int remainingPlaybackCount = 0;
    unsigned int freePlayStartingFrameIndex = 0;
    std::uint64_t freePlayStartingPositionInMilliseconds = 0;
};
