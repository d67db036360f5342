/*
 * Holds the one list of result codes and looks up an entry by its number. find walks the list that
 * table returns, so a row added there is found with no other change. Both give access to the same
 * static list, so callers may keep an entry's pointer and must not free it.
 */
#include "CSimResultCodes.h"

// The descriptions of codes the console knows are its own built-in texts, so
// what the simulator sends reads as the console would show it; the severities
// cover every level (the delete reasons use four of them).
const std::vector<CSimResultCodes::Entry> &CSimResultCodes::table()
{
    // Built on the first call and kept until the program ends, which is what makes the returned
    // reference and the pointers from find stay valid. The rows stand in ascending numeric order,
    // but find does not depend on it.
    static const std::vector<Entry> entries = {
        {SimResult::Success, "Success", "SUCCESS", "no error"},
        {SimResult::InvalidArgument, "InvalidArgument", "ERROR",
         "zolt - invalid command arguments - command rejected"},
        {SimResult::LoginFailed, "LoginFailed", "WARNING", "zolt - invalid user login - login denied"},
        {SimResult::NotAllowedForRole, "NotAllowedForRole", "ERROR",
         "zolt - insufficient user rights - command rejected"},
        {SimResult::NotLoggedIn, "NotLoggedIn", "ERROR", "zolt - no user logged in - command rejected"},
        {SimResult::SessionInUse, "SessionInUse", "ERROR", "zolt - user already logged in"},
        {SimResult::HddSizeMismatchUnused, "HddSizeMismatchUnused", "WARNING",
         "storage - HDD size mismatch - HDD full capacity not used"},
        {SimResult::HddSizeMismatch, "HddSizeMismatch", "ERROR", "storage - HDD size mismatch"},
        {SimResult::RaidDegraded, "RaidDegraded", "WARNING", "storage - the RAID is degraded"},
        {SimResult::UnknownId, "UnknownId", "ERROR", "delete - content not found - cannot delete content"},
        {SimResult::InUse, "InUse", "CRITICAL", "delete - content in use - cannot delete content"},
        {SimResult::UsedByShow, "UsedByShow", "WARNING", "delete - content used by a show - cannot delete content"},
        {SimResult::SelectedInPlayer, "SelectedInPlayer", "ERROR",
         "delete - content selected in player - cannot delete content"},
        {SimResult::BeingIngested, "BeingIngested", "MAINTENANCE",
         "delete - content being ingested - cannot delete content"},
        {SimResult::SourceNeverScanned, "SourceNeverScanned", "WARNING",
         "ingest scan - source scan not started - scan report not available"},
        {SimResult::NotImplemented, "NotImplemented", "ERROR", "simulator - operation not implemented"},
        {SimResult::WrongState, "WrongState", "WARNING", "player - command rejected"},
        {SimResult::KeyMissing, "KeyMissing", "ERROR", "player - no valid KDM found - cannot play"},
    };
    return entries;
}

const CSimResultCodes::Entry *CSimResultCodes::find(unsigned int code)
{
    // Compares raw numbers, so a value outside SimResult can be asked about too: 1 matches no row
    // and gives null. The first match wins, so a second row with the same code would never be
    // returned.
    for (const Entry &entry : table()) {
        if (value(entry.code) == code)
            return &entry;
    }
    return nullptr;
}
