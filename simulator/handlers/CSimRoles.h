#pragma once

#include "CSimAccess.h"

// The roles that may change what the server does (every role but
// Anonymous and Monitoring); reading needs only a session.
inline const CSimAccess &simOperators()
{
    static const CSimAccess access = CSimAccess::roles(
        {ns1__UserRole__Projection, ns1__UserRole__ShowManager, ns1__UserRole__Administrator});
    return access;
}
