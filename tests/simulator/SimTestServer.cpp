/*
 * Sets up a simulator for a test: configuration, users, then the start. The password and users are
 * in the state before start(), so the first request finds them. A failed start does not throw:
 * started() turns false.
 */
#include "SimTestServer.h"

const std::string SimTestServer::MonitorPassword = "Testmon1234";
const std::string SimTestServer::AlicePassword = "alice-secret";
const std::string SimTestServer::BobPassword = "bob-secret";

std::string SimTestServer::pkiFile(const std::string &name)
{
    return std::string(PENDREL_SIMULATOR_PKI_DIR) + "/" + name;
}

CSimulatorConfig SimTestServer::config(const std::string &certificate)
{
    CSimulatorConfig config;
    // Port 0 lets the system pick a free one; port() tells which.
    config.port = 0;
    config.certificateFile = pkiFile(certificate + ".pem");
    config.keyFile = pkiFile(certificate + ".key");
    return config;
}

SimTestServer::SimTestServer(const std::string &certificate) : sim(config(certificate))
{
    sim.requestLog().setCapacity(RequestLogCapacity);
    sim.state().access([](CSimStateData &data) {
        data.users.setMonitorPassword(MonitorPassword);
        data.users.add({"alice", AlicePassword, true, ns1__UserRole__Projection});
        data.users.add({"bob", BobPassword, true, ns1__UserRole__Administrator});
    });
    m_started = sim.start(&m_error);
}
