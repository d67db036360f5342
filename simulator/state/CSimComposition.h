#pragma once

#include "soapStub.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One maturity rating of a composition.
struct CSimRating
{
    std::string agency;
    std::string label;
};

// One composition (CPL) of the content store. Dates in seconds UTC. A list
// that is not set (std::nullopt) is left out of the answer; an empty one is
// sent empty. Its key windows come from the keys that name it.
struct CSimComposition
{
    std::string id;
    std::string title;
    std::string annotationText;
    std::string contentKind = "feature";
    std::string issuer = "Simulated Studio";
    std::string creator = "Simulated Mastering 1.0";
    std::string contentVersionId;
    std::string contentVersionLabelText;
    std::string nameSpace = "http://www.smpte-ra.org/schemas/429-7/2006/CPL";
    std::string remoteStorage;
    ns1__ContentState state = ns1__ContentState__Idle;
    ns1__IntegrityState integrity = ns1__IntegrityState__Valid;
    bool encrypted = false;
    std::int64_t issueDate = 0;
    std::int64_t ingestDate = 0;

    std::uint64_t durationInFrames = 0;
    std::uint64_t durationInMilliseconds = 0;
    ns1__MainPictureEncodingType pictureEncoding = ns1__MainPictureEncodingType__Jpeg2000;
    unsigned int editRateNumerator = 24;
    unsigned int editRateDenominator = 1;
    unsigned int pictureWidth = 1998;
    unsigned int pictureHeight = 1080;
    std::string screenAspectRatio = "1.85";
    unsigned int soundChannelCount = 6;
    unsigned int soundSamplingFrequency = 48000;
    std::string soundLanguage;
    std::string soundConfiguration = "51";
    std::string subtitleLanguage;
    std::string captionLanguage;
    std::optional<std::vector<std::string>> closedSubtitleLanguages;
    std::optional<std::vector<std::string>> closedCaptionLanguages;
    std::optional<std::vector<CSimRating>> ratings;

    std::uint64_t totalSizeInBytes = 0;
    std::uint64_t ingestRemainingSizeInBytes = 0;
    std::uint64_t checkRemainingSizeInBytes = 0;
    unsigned int error = 0;

    bool hasImmersiveSoundTrack = false;
    ns1__IntegrityState immersiveSoundIntegrity = ns1__IntegrityState__NotChecked;
    bool isImmersiveSoundTrackEncrypted = false;
    std::string immersiveSoundInfo;
};
