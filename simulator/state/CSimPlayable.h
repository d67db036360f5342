#pragma once

#include "soapStub.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// One clip of a playable item, in play order.
struct CSimClip
{
    CSimClip() = default;
    // An ingested clip unless a url is given.
    CSimClip(std::string clipId, std::string clipTitle, std::int64_t clipDurationMs,
        std::string clipEditRate = "24 1", std::string clipUrl = std::string())
        : id(std::move(clipId))
        , title(std::move(clipTitle))
        , durationMs(clipDurationMs)
        , editRate(std::move(clipEditRate))
        , url(std::move(clipUrl))
    { }

    std::string id;
    std::string title;
    std::int64_t durationMs = 0;
    std::string editRate = "24 1";
    // Where the clip is played from when it is not ingested (external
    // storage); empty for an ingested clip.
    std::string url;
};

// A key (KDM) time window of an encrypted item, in seconds UTC.
struct CSimKeyWindow
{
    std::int64_t notValidBefore = 0;
    std::int64_t notValidAfter = 0;
    unsigned int maximumPlaybackCount = 0;
    unsigned int remainingPlaybackCount = 0;
    std::string matchingCertificateKind = "zolt_id";

    bool isValidAt(std::int64_t seconds) const { return notValidBefore <= seconds && seconds <= notValidAfter; }
};

// A show or composition the player can select.
struct CSimPlayable
{
    std::string id;
    ns1__ItemType type = ns1__ItemType__CPL;
    std::string title;
    std::vector<CSimClip> clips;
    bool encrypted = false;
    std::vector<CSimKeyWindow> keys;

    std::int64_t durationMs() const
    {
        std::int64_t total = 0;
        for (const CSimClip &clip : clips)
            total += clip.durationMs;
        return total;
    }

    bool hasValidKeyAt(std::int64_t seconds) const
    {
        for (const CSimKeyWindow &key : keys) {
            if (key.isValidAt(seconds))
                return true;
        }
        return false;
    }
};
