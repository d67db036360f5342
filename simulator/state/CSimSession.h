#pragma once

#include "soapStub.h"

#include <cstdint>
#include <string>

// One logged-in session. It is bound to the connection that uses it; when
// that connection drops the session is detached (connectionId 0) until a new
// connection of the same client address takes it over.
struct CSimSession
{
    int id = 0;
    std::string userName;
    ns1__UserRole role = ns1__UserRole__Anonymous;
    std::string clientAddress;
    int connectionId = 0;
    std::string sessionInfo; // the Login's sessionInfo, else the client address
    std::int64_t loginTimeMs = 0;
    std::int64_t lastUseMs = 0;
};
