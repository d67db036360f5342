/*
 * Keeps the list of logged-in sessions and ties each to a connection. Login and logout both go
 * through sessionOf, which finds the client's session and, per client, may first attach a detached
 * one. A connection id of 0 marks a detached session: connectionClosed sets it and sessionOf looks
 * for it.
 */
#include "CSimSessionTable.h"

#include "CSimUserDirectory.h"

CSimSession *CSimSessionTable::sessionOf(const CSimClient &client, std::int64_t nowMs)
{
    CSimSession *found = nullptr;
    for (CSimSession &session : m_sessions) {
        if (session.connectionId == client.connectionId) {
            found = &session;
            break;
        }
    }
    // Among detached sessions of the address the latest use wins, and on a tie the later entry:
    // with uses at 100, 300 and 300 the third is taken.
    if (!found && m_mode == SimSessionMode::PerClient) {
        for (CSimSession &session : m_sessions) {
            if (session.connectionId == 0 && session.clientAddress == client.address
                && (!found || session.lastUseMs >= found->lastUseMs))
                found = &session;
        }
        if (found)
            found->connectionId = client.connectionId;
    }
    if (found)
        found->lastUseMs = nowMs;
    return found;
}

SimResult CSimSessionTable::login(const CSimUserDirectory &users, const CSimClient &client,
                                  const std::string &userName, const std::string &password,
                                  const std::string &sessionInfo, std::int64_t nowMs)
{
    const CSimUser *user = users.authenticate(userName, password);
    if (!user)
        return SimResult::LoginFailed;

    // Runs after the password check, so a failed login touches no session. Per client, a user
    // returning after a dropped connection gets the old session attached here, and it does not
    // count as in use elsewhere.
    const CSimSession *current = sessionOf(client, nowMs);
    // The id is copied because remove changes the vector and leaves the pointer unusable. Ids
    // start at 1, so 0 can mean no session.
    const int currentId = current ? current->id : 0;
    if (!user->allowsSeveralSessions()) {
        for (const CSimSession &session : m_sessions) {
            if (session.userName == user->name && session.id != currentId)
                return SimResult::SessionInUse;
        }
    }
    if (currentId)
        remove(currentId);

    CSimSession session;
    session.id = m_nextId++;
    session.userName = user->name;
    session.role = user->role;
    session.clientAddress = client.address;
    session.connectionId = client.connectionId;
    session.sessionInfo = sessionInfo.empty() ? client.address : sessionInfo;
    session.loginTimeMs = nowMs;
    session.lastUseMs = nowMs;
    m_sessions.push_back(session);
    return SimResult::Success;
}

SimResult CSimSessionTable::logout(const CSimClient &client, std::int64_t nowMs)
{
    const CSimSession *session = sessionOf(client, nowMs);
    if (!session)
        return SimResult::NotLoggedIn;
    remove(session->id);
    return SimResult::Success;
}

void CSimSessionTable::connectionClosed(int connectionId)
{
    if (m_mode == SimSessionMode::PerConnection) {
        removeIf([&](const CSimSession &s) { return s.connectionId == connectionId; });
        return;
    }
    for (CSimSession &session : m_sessions) {
        if (session.connectionId == connectionId)
            session.connectionId = 0;
    }
}

void CSimSessionTable::remove(int sessionId)
{
    removeIf([&](const CSimSession &s) { return s.id == sessionId; });
}

void CSimSessionTable::setRoleOf(const std::string &userName, ns1__UserRole role)
{
    // Sessions hold a copy of the role made at login, so a change has to be written into each.
    for (CSimSession &session : m_sessions) {
        if (session.userName == userName)
            session.role = role;
    }
}
