/*
 * Keeps the accounts in a vector, with one entry per name and exact name comparison. The
 * constructor adds the monitoring account without a password, so authenticate() refuses it until
 * one is set.
 */
#include "CSimUserDirectory.h"

#include <openssl/crypto.h>

#include <algorithm>

const char *const CSimUserDirectory::MonitorUserName = "Monitor";

CSimUserDirectory::CSimUserDirectory()
{
    CSimUser monitor;
    monitor.name = MonitorUserName;
    monitor.role = ns1__UserRole__Monitoring;
    m_users.push_back(monitor);
}

void CSimUserDirectory::add(const CSimUser &user)
{
    auto it = std::find_if(m_users.begin(), m_users.end(), [&](const CSimUser &u) { return u.name == user.name; });
    // Replacing in place keeps the account's position in the list.
    if (it == m_users.end())
        m_users.push_back(user);
    else
        *it = user;
}

bool CSimUserDirectory::remove(const std::string &name)
{
    const auto before = m_users.size();
    m_users.erase(std::remove_if(m_users.begin(), m_users.end(), [&](const CSimUser &u) { return u.name == name; }),
                  m_users.end());
    return m_users.size() != before;
}

void CSimUserDirectory::setMonitorPassword(const std::string &password)
{
    for (CSimUser &user : m_users) {
        if (user.name == MonitorUserName) {
            user.password = password;
            user.hasPassword = true;
        }
    }
}

const CSimUser *CSimUserDirectory::find(const std::string &name) const
{
    for (const CSimUser &user : m_users) {
        // The pointer aims into the vector, so adding or removing accounts can invalidate it; copy
        // the user before changing the list.
        if (user.name == name)
            return &user;
    }
    return nullptr;
}

const CSimUser *CSimUserDirectory::authenticate(const std::string &name, const std::string &password) const
{
    const CSimUser *user = find(name);
    // The lengths must be equal, because the comparison below reads password.size() bytes from
    // both strings.
    if (!user || !user->hasPassword || user->password.size() != password.size())
        return nullptr;
    // CRYPTO_memcmp takes the same time wherever the bytes differ, unlike an ordinary string
    // comparison.
    return CRYPTO_memcmp(user->password.data(), password.data(), password.size()) == 0 ? user : nullptr;
}
