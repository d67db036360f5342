#pragma once

#include "soapStub.h"

#include <cstdint>
#include <string>

// One special clip (black, placeholder, or of a type the schema does not
// name) that a show may hold; identified by its title.
struct CSimSpecialClip
{
    std::string title;
    ns1__SpecialClipType type = ns1__SpecialClipType__Black;
    std::string contentKind;
    std::uint64_t durationInMilliseconds = 0;
    std::string stereoscopicOutputMode;
};
