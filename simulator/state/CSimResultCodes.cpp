#include "CSimResultCodes.h"

const std::vector<CSimResultCodes::Entry> &CSimResultCodes::table()
{
    static const std::vector<Entry> entries = {
        {SimResult::Success, "Success", "SUCCESS", "The operation succeeded."},
        {SimResult::LoginFailed, "LoginFailed", "ERROR",
         "Login refused: the user name or the password is wrong (both get this code)."},
        {SimResult::NotLoggedIn, "NotLoggedIn", "ERROR", "The operation needs a logged-in session and there is none."},
        {SimResult::SessionInUse, "SessionInUse", "ERROR",
         "Login refused: the user already has a session on another connection."},
        {SimResult::NotAllowedForRole, "NotAllowedForRole", "ERROR",
         "The role of the logged-in user does not allow the operation."},
        {SimResult::UnknownId, "UnknownId", "ERROR", "No item has the given id."},
        {SimResult::InUse, "InUse", "WARNING", "The item is in use and cannot be changed or removed now."},
        {SimResult::WrongState, "WrongState", "WARNING", "The operation is not possible in the current state."},
        {SimResult::InvalidArgument, "InvalidArgument", "ERROR", "A request field has a value that is not accepted."},
        {SimResult::NotImplemented, "NotImplemented", "ERROR", "The simulator does not implement this operation."},
        {SimResult::KeyMissing, "KeyMissing", "ERROR", "The selection is encrypted and no key is valid for it now."},
        {SimResult::UsedByShow, "UsedByShow", "WARNING", "A show plays the item: it cannot be removed."},
        {SimResult::SelectedInPlayer, "SelectedInPlayer", "WARNING",
         "The item is selected in the player: it cannot be removed."},
        {SimResult::BeingIngested, "BeingIngested", "WARNING", "The item is being ingested: it cannot be removed."},
    };
    return entries;
}

const CSimResultCodes::Entry *CSimResultCodes::find(unsigned int code)
{
    for (const Entry &entry : table()) {
        if (value(entry.code) == code)
            return &entry;
    }
    return nullptr;
}
