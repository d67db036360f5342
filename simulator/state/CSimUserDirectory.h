#pragma once

#include "CSimUser.h"

#include <string>
#include <vector>

// The accounts of the simulated server, in the order they were added. The
// monitoring account "Monitor" always exists; its password is set from
// outside (a file or an option) and is never built in.
class CSimUserDirectory
{
public:
    static const char *const MonitorUserName;

    CSimUserDirectory();

    // Adds the user or replaces the one with the same name.
    void add(const CSimUser &user);
    bool remove(const std::string &name);
    void setMonitorPassword(const std::string &password);

    const CSimUser *find(const std::string &name) const;
    // The user when the name exists and the password matches, else null.
    const CSimUser *authenticate(const std::string &name, const std::string &password) const;
    const std::vector<CSimUser> &users() const { return m_users; }

private:
    std::vector<CSimUser> m_users;
};
