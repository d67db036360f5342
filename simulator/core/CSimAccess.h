#pragma once

#include "CSimResultCodes.h"
#include "soapStub.h"

#include <initializer_list>
#include <vector>

struct CSimSession;

// Who may call an operation: anyone (no session needed), any logged-in
// user, or a logged-in user of one of the given roles.
class CSimAccess
{
public:
    static CSimAccess anyone();
    static CSimAccess loggedIn();
    static CSimAccess roles(std::initializer_list<ns1__UserRole> roles);

    // Success, NotLoggedIn (no session) or NotAllowedForRole.
    SimResult check(const CSimSession *session) const;

private:
    bool m_needsSession = true;
    std::vector<ns1__UserRole> m_roles; // empty: every role
};
