#pragma once

#include <string>

// Who sends a request: the connection it came on and the client's address.
struct CSimClient
{
    int connectionId = 0;
    std::string address;
};
