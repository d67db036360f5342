#pragma once

#include "Enumerations.h"

#include <QString>

#include <memory>

class CUserAccessSettings;

// The rights check of the user logged in: a functionality group may be used
// for an access level when the user's role reaches the group's level in the
// access file. One process-wide instance, used from the GUI thread only.
class CCredentialManager
{
public:
    static CCredentialManager *getInstance();

    // The role of the user logged in, a UserRoles value.
    void setUserLevel(int role);
    // Whether the user may use the group for the access level. The role
    // None and values outside the known roles count as Anonymous; an
    // unknown access level is refused.
    bool IsAllowed(const QString &group, AccessLevel level);
    // Writes the access file (at quit).
    void saveFile();
    // Forgets the user (back to Anonymous) and the access file, which is
    // loaded again when next needed: at logout and at the start of every run.
    void reset();

    CCredentialManager(const CCredentialManager &) = delete;
    CCredentialManager &operator=(const CCredentialManager &) = delete;

private:
    CCredentialManager();
    ~CCredentialManager();

    // The access file, loaded at its first use after construction or reset.
    CUserAccessSettings &accessSettings();

    std::unique_ptr<CUserAccessSettings> m_accessSettings;
    int m_userLevel = toInt(UserRoles::Anonymous);
};
