#pragma once

#include <cstddef>
#include <cstdint>

// The fuzz targets of the test build's replay program, by name. Each target's
// entry point is compiled under a name of its own (fuzzReplay_<target>), so
// that every target lives in the one program; the table is generated from
// the targets fuzz/CMakeLists.txt names.

using FuzzReplayEntryPoint = int (*)(const std::uint8_t *data, std::size_t size);

struct FuzzReplayTarget
{
    const char *name;
    FuzzReplayEntryPoint entry;
};

extern const FuzzReplayTarget fuzzReplayTargets[];
extern const std::size_t fuzzReplayTargetCount;
