/*
 * Ties the simulator together: the constructor fills the handler table and hooks the timed parts
 * of the state to the clock, and the server does the listening. Starting, stopping and counting
 * are passed on to the server. The sessions live in the state, not in the server, so stop() and
 * resume() leave them alone and only the two reboot methods clear them.
 */
#include "CSimulator.h"

#include "CSimConnection.h"
#include "CSimContentHandlers.h"
#include "CSimContentManagementHandlers.h"
#include "CSimMaintenanceHandlers.h"
#include "CSimIngestHandlers.h"
#include "CSimInputHandlers.h"
#include "CSimPlayerHandlers.h"
#include "CSimProjectorHandlers.h"
#include "CSimScheduleHandlers.h"
#include "CSimServer.h"
#include "CSimSessionHandlers.h"
#include "CSimSettingsHandlers.h"
#include "CSimStatusHandlers.h"
#include "CSimStorageHandlers.h"
#include "CSimTimedAreas.h"
#include "CSimVersionHandlers.h"

// The server is declared last, so the members it reaches through *this are built before it and
// destroyed after it.
CSimulator::CSimulator(const CSimulatorConfig &config) : m_config(config), m_server(new CSimServer(*this))
{
    CSimSessionHandlers::registerIn(m_handlers);
    CSimVersionHandlers::registerIn(m_handlers);
    CSimStatusHandlers::registerIn(m_handlers);
    CSimPlayerHandlers::registerIn(m_handlers);
    CSimStorageHandlers::registerIn(m_handlers);
    CSimSettingsHandlers::registerIn(m_handlers);
    CSimMaintenanceHandlers::registerIn(m_handlers);
    CSimContentHandlers::registerIn(m_handlers);
    CSimContentManagementHandlers::registerIn(m_handlers);
    CSimIngestHandlers::registerIn(m_handlers);
    CSimProjectorHandlers::registerIn(m_handlers);
    CSimScheduleHandlers::registerIn(m_handlers);
    CSimInputHandlers::registerIn(m_handlers);
    // Ingest jobs, parses, output pulses and stream detections move with
    // the clock, also between requests.
    m_clock.addListener([this](std::int64_t nowMs) {
        m_state.access([nowMs](CSimStateData &data) { CSimTimedAreas::update(data, nowMs); });
    });
}

CSimulator::~CSimulator()
{
    // Ends the serving threads while the state, the log and the handlers still exist.
    stop();
}

bool CSimulator::start(std::string *error)
{
    return m_server->start(m_config, error);
}

void CSimulator::stop()
{
    m_server->stop();
}

bool CSimulator::resume(std::string *error)
{
    CSimulatorConfig config = m_config;
    // The port is 0 as long as none has been listened on; then the configured one is used, as in
    // start().
    if (m_server->port() != 0)
        config.port = m_server->port();
    return m_server->start(config, error);
}

bool CSimulator::isRunning() const
{
    return m_server->isRunning();
}

int CSimulator::port() const
{
    return m_server->port();
}

void CSimulator::dropIdleConnections()
{
    m_server->dropConnections(true);
}

void CSimulator::reboot()
{
    // Waits for the connections to end, so the requests on them are over before the sessions are
    // cleared.
    m_server->dropConnections(false);
    m_state.access([](CSimStateData &data) { data.sessions.clear(); });
}

void CSimulator::rebootAfterAnswer(CSimConnection &requester)
{
    // Runs on the requester's own thread, which cannot wait for itself to end; hence the mark on
    // the requester and the variant that drops the others without waiting.
    requester.closeAfterRequest();
    m_server->dropConnectionsExcept(requester.id());
    m_state.access([](CSimStateData &data) { data.sessions.clear(); });
}

int CSimulator::acceptedConnections() const
{
    return m_server->acceptedConnections();
}

int CSimulator::failedHandshakes() const
{
    return m_server->failedHandshakes();
}

int CSimulator::openConnections() const
{
    return m_server->openConnections();
}
