#pragma once

#include "CSimTimedJob.h"
#include "soapStub.h"

#include <cstdint>

// The server's content storage: healthy by default; a rebuild makes it
// Rebuilding, with its progression in hundredths of a percent, until the
// rebuild's time has passed, and Healthy again after.
class CSimStorage
{
public:
    std::uint64_t totalSizeInBytes = 8ull * 1000 * 1000 * 1000 * 1000;
    std::uint64_t usedSizeInBytes = 1ull * 1000 * 1000 * 1000 * 1000;
    unsigned int error = 0;
    // The state outside a rebuild.
    ns1__StorageState steadyState = ns1__StorageState__Healthy;

    void startRebuild(std::int64_t nowMs, std::int64_t durationMs) { m_rebuild.start(nowMs, durationMs); }

    ns1__StorageState state(std::int64_t nowMs) const
    {
        return m_rebuild.isRunning(nowMs) ? ns1__StorageState__Rebuilding : steadyState;
    }
    unsigned int rebuildProgression(std::int64_t nowMs) const { return m_rebuild.progression(nowMs); }

private:
    CSimTimedJob m_rebuild;
};
