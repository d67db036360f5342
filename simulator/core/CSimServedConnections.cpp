/*
 * Lists connections by pointer, without owning them. releaseClosedBeside() keeps the mutex for its
 * whole pass, so a remove() on another thread waits until the pass is over, and letGoOfSession()
 * must not come back to this list.
 */
#include "CSimServedConnections.h"

#include "CSimConnection.h"

#include <algorithm>

void CSimServedConnections::add(CSimConnection &connection)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_connections.push_back(&connection);
}

void CSimServedConnections::remove(CSimConnection &connection)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_connections.erase(std::remove(m_connections.begin(), m_connections.end(), &connection), m_connections.end());
}

void CSimServedConnections::releaseClosedBeside(const CSimConnection &connection)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (CSimConnection *other : m_connections) {
        if (other != &connection && other->client().address == connection.client().address
            && other->clientHasClosed())
            other->letGoOfSession();
    }
}
