/*
 * Logs one operator in and reads back what the simulator logged. If the server did not start, the
 * adapter stays null, so check ready() before calling adapter().
 */
#include "OperatorSession.h"

OperatorSession::OperatorSession()
{
    AdapterTestServer::writeMonitorPasswordFile();
    if (!env.server.started())
        return;
    m_adapter = env.adapter();
    m_ready = m_adapter->login(QStringLiteral("alice"), QString::fromStdString(SimTestServer::AlicePassword))
        == 0;
}

std::vector<std::string> OperatorSession::requestBodies(const std::string &operation)
{
    std::vector<std::string> bodies;
    for (const CSimRequestEntry &entry : env.sim.requestLog().entriesFor(operation))
        bodies.push_back(entry.body);
    return bodies;
}
