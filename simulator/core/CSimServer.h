#pragma once

#include "CSimulatorConfig.h"

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct soap;
class CSimConnection;
class CSimulator;

// The listening side: the TLS context, the listening socket and an accept
// loop on its own thread that gives every accepted connection a thread of
// its own (CSimConnection). A failed handshake ends only that connection.
class CSimServer
{
public:
    explicit CSimServer(CSimulator &simulator);
    ~CSimServer();
    CSimServer(const CSimServer &) = delete;
    CSimServer &operator=(const CSimServer &) = delete;

    bool start(const CSimulatorConfig &config, std::string *error);
    void stop();
    bool isRunning() const { return m_acceptThread.joinable(); }
    int port() const { return m_port; }

    // Drops the idle connections (or all) and waits until they have ended.
    void dropConnections(bool idleOnly);
    // Drops every connection but one, without waiting (the accept loop
    // reaps them): callable from a connection's own thread.
    void dropConnectionsExcept(int connectionId);

    int acceptedConnections() const { return m_accepted; }
    int failedHandshakes() const;
    int openConnections() const;

private:
    struct Worker
    {
        std::unique_ptr<CSimConnection> connection;
        std::thread thread;
    };

    bool listen(const CSimulatorConfig &config, std::string *error);
    void releaseMaster();
    void acceptLoop();
    void startWorker(struct soap *context);
    // Joins and removes the workers that match (with the lock held).
    template <typename Predicate>
    void removeWorkers(Predicate predicate);
    std::string soapError() const;

    CSimulator &m_simulator;
    struct soap *m_master = nullptr;
    std::thread m_acceptThread;
    std::atomic<bool> m_stopping{false};
    int m_port = 0;

    mutable std::mutex m_mutex;
    std::list<Worker> m_workers;
    int m_nextConnectionId = 1;
    std::atomic<int> m_accepted{0};
    int m_endedHandshakeFailures = 0;
};
