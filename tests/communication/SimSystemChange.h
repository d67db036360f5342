#pragma once

#include "AdapterTestServer.h"

// Changes the simulated server's system state (storage, RAID, settings,
// certificates, secure time ...) under its lock.
template <typename Function> void changeSystem(AdapterTestServer &env, Function &&function)
{
    env.sim.state().access([&](CSimStateData &data) { function(data.system); });
}
