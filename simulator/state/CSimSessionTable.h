#pragma once

#include "CSimClient.h"
#include "CSimResultCodes.h"
#include "CSimSession.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

class CSimUserDirectory;

// How long a session lives: by default it outlives a dropped keep-alive
// connection, and the next connection from the same client address takes it
// over; tied to the connection, it ends with it.
enum class SimSessionMode { PerClient, PerConnection };

// The logged-in sessions. No token travels in the messages, so a session is
// found by the connection a request arrives on.
class CSimSessionTable
{
public:
    void setMode(SimSessionMode mode) { m_mode = mode; }
    SimSessionMode mode() const { return m_mode; }

    // The session the client works in, or null. A connection without a
    // session takes over (per client) the most recently used detached session
    // of its address. Marks the session used at nowMs.
    CSimSession *sessionOf(const CSimClient &client, std::int64_t nowMs);

    // Logs the user in on the client's connection. A success replaces the
    // client's previous session; a refusal leaves it as it was. A wrong
    // password and an unknown user get the same code; a user other than the
    // monitoring account that already has a session elsewhere is refused.
    SimResult login(const CSimUserDirectory &users, const CSimClient &client, const std::string &userName,
                    const std::string &password, const std::string &sessionInfo, std::int64_t nowMs);
    // Ends the client's session.
    SimResult logout(const CSimClient &client, std::int64_t nowMs);

    // The connection has closed: its session is detached or ended (mode).
    void connectionClosed(int connectionId);
    void clear() { m_sessions.clear(); }
    // The user's sessions take the role (its role was changed meanwhile).
    void setRoleOf(const std::string &userName, ns1__UserRole role);

    const std::vector<CSimSession> &sessions() const { return m_sessions; }

private:
    void remove(int sessionId);
    template <typename Predicate>
    void removeIf(Predicate predicate)
    {
        m_sessions.erase(std::remove_if(m_sessions.begin(), m_sessions.end(), predicate), m_sessions.end());
    }

    SimSessionMode m_mode = SimSessionMode::PerClient;
    std::vector<CSimSession> m_sessions;
    int m_nextId = 1;
};
