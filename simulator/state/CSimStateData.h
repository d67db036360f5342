#pragma once

#include "CSimApiVersion.h"
#include "CSimContentStore.h"
#include "CSimAutomation.h"
#include "CSimExternalStorages.h"
#include "CSimIngestQueue.h"
#include "CSimInputClips.h"
#include "CSimLiveIpDetection.h"
#include "CSimMainStatus.h"
#include "CSimPlayer.h"
#include "CSimProductInformation.h"
#include "CSimProjector.h"
#include "CSimSchedule.h"
#include "CSimSessionTable.h"
#include "CSimSystem.h"
#include "CSimUserDirectory.h"

#include <string>

// Everything the simulated server knows. Reached only through CSimState,
// which holds its one lock; an area of the service adds its part here.
struct CSimStateData
{
    CSimUserDirectory users;
    CSimSessionTable sessions;
    CSimApiVersion apiVersion;
    CSimProductInformation product;
    std::string versionDetails;
    CSimMainStatus mainStatus;
    CSimPlayer player;
    CSimSystem system;
    CSimContentStore content;
    CSimExternalStorages externalStorages;
    CSimIngestQueue ingest;
    CSimProjector projector;
    CSimAutomation automation;
    CSimSchedule schedule;
    CSimInputClips inputClips;
    CSimLiveIpDetection liveIpDetection;

    // Runs change(system.statusMessages) and moves the messages' change
    // time, so the console fetches them again.
    template <typename Change> void changeStatusMessages(std::int64_t nowSeconds, Change change)
    {
        change(system.statusMessages);
        mainStatus.touch(&CSimLastChangeTimes::mainMessages, nowSeconds);
    }

    // A storage plugged in (or replaced) or taken away: the storage list's
    // change time moves, so the console fetches the list again.
    void addExternalStorage(const CSimExternalStorage &storage, std::int64_t nowSeconds)
    {
        externalStorages.add(storage);
        mainStatus.touch(&CSimLastChangeTimes::externalStorageList, nowSeconds);
    }
    bool removeExternalStorage(const std::string &url, std::int64_t nowSeconds)
    {
        if (!externalStorages.remove(url))
            return false;
        mainStatus.touch(&CSimLastChangeTimes::externalStorageList, nowSeconds);
        return true;
    }

    // Gives the account another role; its logged-in sessions take it at once,
    // so the next main status reports it. False for an unknown name.
    bool changeUserRole(const std::string &userName, ns1__UserRole role)
    {
        const CSimUser *user = users.find(userName);
        if (!user)
            return false;
        CSimUser changed = *user;
        changed.role = role;
        users.add(changed);
        sessions.setRoleOf(userName, role);
        return true;
    }
};
