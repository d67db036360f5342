#pragma once

#include <vector>

// The simulator's own result codes: the first element of every response
// (Op + "Result"). 0 is success; 1 is never answered, because the console
// cannot tell it from a failed transport. The table below is the one list of
// codes, with the short name, severity and description that a server's error
// dictionary carries for each.
enum class SimResult : unsigned int {
    Success = 0,
    LoginFailed = 100,
    NotLoggedIn = 101,
    SessionInUse = 102,
    NotAllowedForRole = 103,
    UnknownId = 104,
    InUse = 105,
    WrongState = 106,
    InvalidArgument = 107,
    NotImplemented = 108,
    KeyMissing = 109,
    UsedByShow = 110,
    SelectedInPlayer = 111,
    BeingIngested = 112,
};

class CSimResultCodes
{
public:
    struct Entry
    {
        SimResult code;
        const char *shortName;
        const char *severity; // "SUCCESS", "WARNING" or "ERROR"
        const char *description;
    };

    static const std::vector<Entry> &table();
    // The entry of a code, or null for a code that is not in the table.
    static const Entry *find(unsigned int code);
    static unsigned int value(SimResult code) { return static_cast<unsigned int>(code); }
};
