#pragma once

#include "soapStub.h"

#include <cstdint>
#include <string>

// One item on an external storage that a parse can find and an ingest job
// can copy: a composition, a key (KDM) or a show.
struct CSimStorageItem
{
    ns1__ItemType type = ns1__ItemType__CPL;
    std::string id;
    std::string title;
    std::string issuer;
    std::int64_t issueDateSeconds = 0;
    std::uint64_t sizeInBytes = 0;
    std::uint64_t durationMs = 0;
    std::string contentKind;
    // A key: the composition it unlocks and its validity.
    std::string cplId;
    std::int64_t notValidBeforeSeconds = 0;
    std::int64_t notValidAfterSeconds = 0;
};
