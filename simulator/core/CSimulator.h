#pragma once

#include "CSimClock.h"
#include "CSimFaultInjector.h"
#include "CSimHandlerRegistry.h"
#include "CSimRequestLog.h"
#include "CSimServedConnections.h"
#include "CSimState.h"
#include "CSimulatorConfig.h"

#include <memory>
#include <string>

class CSimConnection;
class CSimServer;

// The media-server simulator: the SOAP service over HTTPS on loopback,
// answered from its state, with a request log and fault injection. Tests
// run it in-process:
//   CSimulator sim(config);            // config.port = 0 for an ephemeral port
//   sim.start(&error); sim.port();
//   sim.faults().add("GetVersion", CSimFault::delay(200));
//   sim.requestLog().entriesFor("Login");
class CSimulator
{
public:
    explicit CSimulator(const CSimulatorConfig &config);
    ~CSimulator();
    CSimulator(const CSimulator &) = delete;
    CSimulator &operator=(const CSimulator &) = delete;

    // Listens and serves on its own threads; false with a reason when the
    // certificate, the key or the port cannot be used.
    bool start(std::string *error = nullptr);
    // Closes every connection and stops; sessions stay (see reboot()).
    void stop();
    // Starts again after stop() on the port listened on before (start()
    // would take another ephemeral one).
    bool resume(std::string *error = nullptr);
    bool isRunning() const;
    // The port listened on (the ephemeral one when configured with 0).
    int port() const;
    const CSimulatorConfig &config() const { return m_config; }

    CSimState &state() { return m_state; }
    CSimClock &clock() { return m_clock; }
    CSimRequestLog &requestLog() { return m_requestLog; }
    CSimFaultInjector &faults() { return m_faults; }
    CSimHandlerRegistry &handlers() { return m_handlers; }
    CSimServedConnections &servedConnections() { return m_servedConnections; }

    // Closes the connections that wait for their next request.
    void dropIdleConnections();
    // As if the server restarted: every connection and every session ends.
    void reboot();
    // reboot() asked for by a request (the serving thread of `requester`):
    // the other connections are dropped at once, the requester's once its
    // answer is out.
    void rebootAfterAnswer(CSimConnection &requester);

    int acceptedConnections() const;
    int failedHandshakes() const;
    int openConnections() const;

private:
    CSimulatorConfig m_config;
    CSimState m_state;
    CSimClock m_clock;
    CSimRequestLog m_requestLog;
    CSimFaultInjector m_faults;
    CSimHandlerRegistry m_handlers;
    CSimServedConnections m_servedConnections;
    std::unique_ptr<CSimServer> m_server;
};
