#pragma once

class CSimulator;

// The simulator's side of the adapter's connections, for tests that check
// what the adapter keeps open. The server's threads own the connections and
// tell of no change, so both wait by asking again; false when connections
// are still open after five seconds.

// Closes the connections that wait for a request. The server marks a
// connection idle only once it waits for the next request, a moment after
// the client has read its answer.
bool dropIdleConnections(CSimulator &sim);

// Waits until the server has ended every connection: after a failure the
// adapter has closed its own, and a broken one may still be sending.
bool waitForConnectionsToEnd(CSimulator &sim);
