#pragma once

#include "CSimCall.h"
#include "CSimState.h"

// Runs the function on the server's system state (CSimSystem) with the
// state's lock held, and returns what it returns.
template <typename Function> decltype(auto) simWithSystem(CSimCall &call, Function &&function)
{
    return call.state().access([&](CSimStateData &data) -> decltype(auto) { return function(data.system); });
}
