#pragma once

#include "AdapterTestServer.h"
#include "CWebServiceProxy.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

// The simulator with an adapter logged in as the operator "alice"
// (Projection), for the tests of the operations an operator sends.
class OperatorSession
{
public:
    OperatorSession();

    bool ready() const { return m_ready; }
    CWebServiceProxy &adapter() { return *m_adapter; }
    CSimulator &sim() { return env.sim; }
    // Runs the function on the simulator's state, under its lock.
    template <typename Function> decltype(auto) state(Function &&function)
    {
        return env.sim.state().access(std::forward<Function>(function));
    }
    // The bodies of the requests of an operation, oldest first.
    std::vector<std::string> requestBodies(const std::string &operation);

    AdapterTestServer env;

private:
    std::unique_ptr<CWebServiceProxy> m_adapter;
    bool m_ready = false;
};
