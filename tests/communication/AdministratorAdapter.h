#pragma once

#include "AdapterTestServer.h"
#include "CWebServiceProxy.h"

#include <QString>

#include <memory>

// An adapter of the test server logged in as its administrator "bob" (the
// simulator keeps the maintenance operations to administrators); null when
// that login fails.
inline std::unique_ptr<CWebServiceProxy> administratorAdapter(const AdapterTestServer &env)
{
    std::unique_ptr<CWebServiceProxy> adapter = env.adapter();
    if (adapter->login(QStringLiteral("bob"), QString::fromStdString(SimTestServer::BobPassword)) != 0)
        return nullptr;
    return adapter;
}

// Changes the simulated server's system state.
template <typename Function> void changeSystem(AdapterTestServer &env, Function &&function)
{
    env.sim.state().access([&](CSimStateData &data) { function(data.system); });
}
