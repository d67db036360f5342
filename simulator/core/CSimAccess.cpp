/*
 * Builds the three kinds of access rule and checks a session against one: first whether a session
 * is needed, then whether there is one, then its role.
 */
#include "CSimAccess.h"

#include "CSimSession.h"

#include <algorithm>

CSimAccess CSimAccess::anyone()
{
    CSimAccess access;
    access.m_needsSession = false;
    return access;
}

CSimAccess CSimAccess::loggedIn()
{
    return CSimAccess();
}

CSimAccess CSimAccess::roles(std::initializer_list<ns1__UserRole> roles)
{
    CSimAccess access;
    // An empty list gives the same rule as loggedIn().
    access.m_roles = roles;
    return access;
}

SimResult CSimAccess::check(const CSimSession *session) const
{
    if (!m_needsSession)
        return SimResult::Success;
    if (!session)
        return SimResult::NotLoggedIn;
    if (!m_roles.empty() && std::find(m_roles.begin(), m_roles.end(), session->role) == m_roles.end())
        return SimResult::NotAllowedForRole;
    return SimResult::Success;
}
