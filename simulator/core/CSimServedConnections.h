#pragma once

#include <mutex>
#include <vector>

class CSimConnection;

// The connections being served, each from its serving thread's start to its
// end, so that a request can reach the other connections of its client.
//
// A client that closes a connection and opens the next one at once may send
// its next request before the old connection's thread has seen the close;
// until then the old connection holds the client's session. Before a
// request looks its session up, the connections its client has closed let
// go of theirs, as their end would.
class CSimServedConnections
{
public:
    void add(CSimConnection &connection);
    void remove(CSimConnection &connection);

    // Every other connection of the client of `connection` that the client
    // has closed lets go of its session.
    void releaseClosedBeside(const CSimConnection &connection);

private:
    // A connection stays alive while it is listed: it leaves the list before
    // its serving thread ends.
    std::mutex m_mutex;
    std::vector<CSimConnection *> m_connections;
};
