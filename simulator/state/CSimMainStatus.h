#pragma once

#include "CSimChangeTime.h"
#include "soapStub.h"

#include <cstdint>
#include <string>
#include <vector>

// The last-change times of the main status, in seconds; a list's time moves
// whenever the list changes (touch()), so the console refetches it.
struct CSimLastChangeTimes
{
    std::int64_t mainMessages = 0;
    std::int64_t userList = 0;
    std::int64_t scheduler = 0;
    std::int64_t ingestJobs = 0;
    std::int64_t storageStatus = 0;
    std::int64_t splList = 0;
    std::int64_t cplList = 0;
    std::int64_t kdmList = 0;
    std::int64_t specialClipList = 0;
    std::int64_t inputClipList = 0;
    std::int64_t outputCueList = 0;
    std::int64_t externalStorageList = 0;
    std::int64_t newUsbDeviceConnection = 0;
};

// The ingest job the server works on, as the main status shows it.
struct CSimCurrentIngestJob
{
    ns1__IngestJobState state = ns1__IngestJobState__None;
    std::string title;
    std::string id;
    std::uint64_t totalSizeInBytes = 0;
    std::uint64_t doneSizeInBytes = 0;
    std::uint64_t transferSpeedInBytesPerSecond = 0;
};

// What GetMainStatus tells besides the clock, the current user and the
// player (which come from the clock, the session table and CSimPlayer).
// Tests and other areas set the fields and touch() the matching time.
struct CSimMainStatus
{
    std::string auditoriumName = "Auditorium 1";
    int timeZoneOffsetInMinutes = 0;
    ns1__MainState mainState = ns1__MainState__Valid;
    ns1__FileSystemState fileSystemState = ns1__FileSystemState__Ready;
    bool isRunningInFailsafeMode = false;
    unsigned int updateProgressionPercentage = 0;

    ns1__ProjectorState projectorState = ns1__ProjectorState__Connected;
    bool isProjectorLampOn = true;
    bool isProjectorDowserClosed = false;
    std::string projectorActiveTestPattern;
    std::string projectorActiveMacro;

    std::string nextScheduleTitle;
    std::int64_t nextScheduleStartTime = 0; // seconds, UTC

    CSimCurrentIngestJob currentIngestJob;

    bool isLocalStorageDisabled = false;
    std::uint64_t localStorageTotalSizeInBytes = 8ull * 1000 * 1000 * 1000 * 1000;
    std::uint64_t localStorageUsedSizeInBytes = 1ull * 1000 * 1000 * 1000 * 1000;

    bool isConfiguredAsASlave = false;
    bool isConfiguredAsAMaster = false;
    bool isImmersiveSoundConfigured = false;
    bool isImmersiveSoundContentSelected = false;
    bool isImmersiveSoundRendererConnected = false;
    bool isImmersiveSoundRendereringValid = false;

    CSimLastChangeTimes changes;

    void touch(std::int64_t CSimLastChangeTimes::*time, std::int64_t nowSeconds)
    {
        changes.*time = simNextChangeTime(changes.*time, nowSeconds);
    }

    // The sessions seen by the last main status; a different set moves the
    // user list's time.
    std::vector<int> lastSeenSessionIds;
};
