#pragma once

#include "CSimulator.h"

#include <QString>

#include <string>

// The simulator for one test: started on an ephemeral loopback port with a
// certificate of the test PKI, a monitoring password and two operators:
// "alice" (Projection) and "bob" (Administrator), passwords below. Its
// request log keeps the newest RequestLogCapacity requests, more than any
// test reads; a test that needs more sets its own capacity.
class SimTestServer
{
public:
    static constexpr std::size_t RequestLogCapacity = 2000;
    static const std::string MonitorPassword;
    static const std::string AlicePassword;
    static const std::string BobPassword;

    // A file of the test PKI ("cacert.pem", "server.pem", ...).
    static std::string pkiFile(const std::string &name);
    static CSimulatorConfig config(const std::string &certificate = "server");

    explicit SimTestServer(const std::string &certificate = "server");

    bool started() const { return m_started; }
    const std::string &error() const { return m_error; }
    int port() const { return sim.port(); }

    CSimulator sim;

private:
    bool m_started = false;
    std::string m_error;
};
