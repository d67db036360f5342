#pragma once

#include <vector>

// The simulator's own result codes: the first element of every response
// (Op + "Result"). 0 is success; 1 is never answered, because the console
// cannot tell it from a failed transport. The codes lie in the server's range
// (10501-10999), each where the console's built-in texts have a fitting one;
// NotImplemented has none and the console does not know it. The table below is
// the one list of codes, with the short name, severity and description that a
// server's error dictionary carries for each.
enum class SimResult : unsigned int {
    Success = 0,
    LoginFailed = 10507,
    NotLoggedIn = 10509,
    SessionInUse = 10511,
    NotAllowedForRole = 10508,
    UnknownId = 10620,
    InUse = 10621,
    WrongState = 10900,
    InvalidArgument = 10502,
    NotImplemented = 10800,
    KeyMissing = 10930,
    UsedByShow = 10622,
    SelectedInPlayer = 10623,
    BeingIngested = 10624,
    // Answered by the storage and ingest areas.
    HddSizeMismatchUnused = 10574,
    HddSizeMismatch = 10575,
    RaidDegraded = 10586,
    SourceNeverScanned = 10644,
};

class CSimResultCodes
{
public:
    struct Entry
    {
        SimResult code;
        const char *shortName;
        const char *severity; // "SUCCESS", "WARNING", "ERROR", "MAINTENANCE" or "CRITICAL"
        const char *description;
    };

    static const std::vector<Entry> &table();
    // The entry of a code, or null for a code that is not in the table.
    static const Entry *find(unsigned int code);
    static unsigned int value(SimResult code) { return static_cast<unsigned int>(code); }
};
