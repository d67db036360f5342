#pragma once

#include "CSimCertificates.h"
#include "CSimFileSystemCheck.h"
#include "CSimLogExports.h"
#include "CSimMonitoring.h"
#include "CSimRaid.h"
#include "CSimSecureTime.h"
#include "CSimSettings.h"
#include "CSimStatusMessages.h"
#include "CSimStorage.h"

#include <string>

// The restarts asked of the server.
struct CSimReboots
{
    int count = 0;
    std::string lastOptions;
};

// The server as a system: storage, RAID, file-system check, settings,
// certificates, secure clock, log exports, status messages, monitoring and
// restarts.
struct CSimSystem
{
    CSimStorage storage;
    CSimRaid raid;
    CSimFileSystemCheck fileSystemCheck;
    CSimSettings settings;
    CSimCertificates certificates;
    CSimSecureTime secureTime;
    CSimLogExports logExports;
    CSimStatusMessages statusMessages;
    CSimMonitoring monitoring;
    CSimReboots reboots;
};
