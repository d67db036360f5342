#pragma once

#include "soapStub.h"

#include <string>

// One account of the simulated server. A user without a password (the
// monitoring account when no password was given) cannot log in.
struct CSimUser
{
    std::string name;
    std::string password;
    bool hasPassword = false;
    ns1__UserRole role = ns1__UserRole__Anonymous;

    // The monitoring account may hold any number of sessions at once (every
    // console idles logged in with it); any other account holds one.
    bool allowsSeveralSessions() const { return role == ns1__UserRole__Monitoring; }
};
