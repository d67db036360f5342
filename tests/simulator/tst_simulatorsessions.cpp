/*
 * Runs a simulator server inside the test process, sends it SOAP requests over real connections,
 * and then looks at the server's own state to see which sessions exist. Most tests build a server,
 * check that it started, connect one or two clients, and compare both the answers and the session
 * list. The two sides are linked only by the port and by locked access to the simulator state.
 * Counters of open and accepted connections, together with the request log, show when a client has
 * reconnected and under which user a request ran.
 */
#include "PendrelTestMain.h"
#include "SimTestClient.h"
#include "SimTestServer.h"
#include "StdStringMetaType.h"

// Logins and sessions: refusals, a second session, logout, and how a session
// lives on (or not) when its connection drops.

namespace {
// Kept as plain numbers because the answers carry the result as an unsigned int; a result of 0
// stands for success throughout these tests.
const unsigned int LoginFailed = CSimResultCodes::value(SimResult::LoginFailed);
const unsigned int NotLoggedIn = CSimResultCodes::value(SimResult::NotLoggedIn);
const unsigned int SessionInUse = CSimResultCodes::value(SimResult::SessionInUse);

// The lambda returns by value, so the caller gets a copy of the list taken inside access() and can
// examine it while the server threads go on changing the original.
std::vector<CSimSession> sessionsOf(CSimulator &sim)
{
    return sim.state().access([](const CSimStateData &data) { return data.sessions.sessions(); });
}
} // namespace

class TestSimulatorSessions : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives the credentials and the expected result code. The successes are written 0u
    // because Qt Test checks the type of each value against its column, and a plain 0 is an int,
    // not a uint.
    void loginOutcome_data()
    {
        QTest::addColumn<std::string>("user");
        QTest::addColumn<std::string>("password");
        QTest::addColumn<uint>("result");
        QTest::newRow("monitor") << std::string("Monitor") << SimTestServer::MonitorPassword << 0u;
        QTest::newRow("operator") << std::string("alice") << SimTestServer::AlicePassword << 0u;
        QTest::newRow("wrong password") << std::string("alice") << std::string("alice-secreT") << LoginFailed;
        QTest::newRow("password prefix") << std::string("alice") << std::string("alice") << LoginFailed;
        QTest::newRow("empty password") << std::string("alice") << std::string() << LoginFailed;
        QTest::newRow("unknown user") << std::string("mallory") << SimTestServer::AlicePassword << LoginFailed;
        QTest::newRow("name differs in case") << std::string("Alice") << SimTestServer::AlicePassword << LoginFailed;
        QTest::newRow("another user's password") << std::string("bob") << SimTestServer::AlicePassword << LoginFailed;
    }

    void loginOutcome()
    {
        QFETCH(std::string, user);
        QFETCH(std::string, password);
        QFETCH(uint, result);
        SimTestServer server;
        // QVERIFY2 returns from the test on failure, so no client is built for a server that is
        // not listening.
        QVERIFY2(server.started(), server.error().c_str());
        SimTestClient client(server.port());

        const SimTestClient::Answer answer = client.login(user, password);
        // A refused login is still a complete SOAP answer: the call status is SOAP_OK in every
        // row, and the refusal shows only in the result code.
        QCOMPARE(answer.status, SOAP_OK);
        QCOMPARE(answer.result, result);
        const auto sessions = sessionsOf(server.sim);
        // The size is compared before sessions[0] is read; a mismatch ends the test here, so the
        // index cannot go past the end.
        QCOMPARE(sessions.size(), std::size_t(result == 0 ? 1 : 0));
        if (result == 0)
            QCOMPARE(sessions[0].userName, user);
    }

    // Starts a CSimulator directly from the shared configuration, not through SimTestServer.
    // Monitor then has no password that could match, so both an empty password and the one that
    // works in the other tests must be refused.
    void monitorWithoutPasswordCannotLogIn()
    {
        CSimulator sim(SimTestServer::config());
        std::string error;
        QVERIFY2(sim.start(&error), error.c_str());
        SimTestClient client(sim.port());
        QCOMPARE(client.login("Monitor", "").result, LoginFailed);
        QCOMPARE(client.login("Monitor", SimTestServer::MonitorPassword).result, LoginFailed);
    }

    // A failed login on a connection that already has a session must change nothing: after alice's
    // wrong password the one session is still Monitor's.
    void refusedLoginKeepsTheCurrentSession()
    {
        SimTestServer server;
        QVERIFY2(server.started(), server.error().c_str());
        SimTestClient client(server.port());
        QCOMPARE(client.login("Monitor", SimTestServer::MonitorPassword).result, 0u);
        QCOMPARE(client.login("alice", "wrong").result, LoginFailed);
        const auto sessions = sessionsOf(server.sim);
        QCOMPARE(sessions.size(), std::size_t(1));
        QCOMPARE(sessions[0].userName, std::string("Monitor"));
    }

    // Three logins on one connection must leave one session. The last two are both alice, an
    // operator who may hold just one session, yet the repeat is accepted because it replaces the
    // connection's own session and does not add a second.
    void loginOnTheSameConnectionReplacesTheSession()
    {
        SimTestServer server;
        QVERIFY2(server.started(), server.error().c_str());
        SimTestClient client(server.port());
        QCOMPARE(client.login("Monitor", SimTestServer::MonitorPassword).result, 0u);
        QCOMPARE(client.login("alice", SimTestServer::AlicePassword, "console-7").result, 0u);
        QCOMPARE(client.login("alice", SimTestServer::AlicePassword).result, 0u);

        const auto sessions = sessionsOf(server.sim);
        QCOMPARE(sessions.size(), std::size_t(1));
        QCOMPARE(sessions[0].userName, std::string("alice"));
        QCOMPARE(sessions[0].role, ns1__UserRole__Projection);
        // The third login gave no session info, so the text console-7 from the second must be gone
        // and the client's address stands in its place.
        QCOMPARE(sessions[0].sessionInfo, std::string("127.0.0.1"));
    }

    void secondSession_data()
    {
        QTest::addColumn<std::string>("user");
        QTest::addColumn<std::string>("password");
        QTest::addColumn<uint>("secondResult");
        // The same credentials are used by both clients, so the second result depends only on
        // whether the account may have several sessions at once.
        QTest::newRow("operator: refused") << std::string("alice") << SimTestServer::AlicePassword << SessionInUse;
        QTest::newRow("monitor: any number") << std::string("Monitor") << SimTestServer::MonitorPassword << 0u;
    }

    // Two clients at once: each has its own connection, hence its own session.
    void secondSession()
    {
        QFETCH(std::string, user);
        QFETCH(std::string, password);
        QFETCH(uint, secondResult);
        SimTestServer server;
        QVERIFY2(server.started(), server.error().c_str());
        SimTestClient first(server.port());
        SimTestClient second(server.port());

        QCOMPARE(first.login(user, password).result, 0u);
        QCOMPARE(second.login(user, password).result, secondResult);
        // An accepted second login makes two sessions; a refused one leaves the first client's
        // session alone, so one.
        QCOMPARE(sessionsOf(server.sim).size(), std::size_t(secondResult == 0 ? 2 : 1));
        // The refused client stays without a session; the first keeps its own.
        QCOMPARE(second.logout().result, secondResult == 0 ? 0u : NotLoggedIn);
        QCOMPARE(first.logout().result, 0u);
    }

    // Logout is tried in all three situations: before a login, with a session, and again after the
    // session has ended. Only the middle one succeeds, so a repeated logout is an error and not a
    // silent success.
    void logoutEndsTheSession()
    {
        SimTestServer server;
        QVERIFY2(server.started(), server.error().c_str());
        SimTestClient client(server.port());
        QCOMPARE(client.logout().result, NotLoggedIn);
        QCOMPARE(client.login("bob", SimTestServer::BobPassword).result, 0u);
        QCOMPARE(client.logout().result, 0u);
        QCOMPARE(client.logout().result, NotLoggedIn);
        QVERIFY(sessionsOf(server.sim).empty());
        // The version needs no session.
        QCOMPARE(client.getVersion().result, 0u);
    }

    void sessionAfterTheConnectionDrops_data()
    {
        // The mode travels as an int, which Qt Test can store without registering the enum, and is
        // cast back in the test.
        QTest::addColumn<int>("mode");
        QTest::addColumn<uint>("logoutResult");
        QTest::newRow("per client: taken over") << int(SimSessionMode::PerClient) << 0u;
        QTest::newRow("per connection: ended") << int(SimSessionMode::PerConnection) << NotLoggedIn;
    }

    void sessionAfterTheConnectionDrops()
    {
        QFETCH(int, mode);
        QFETCH(uint, logoutResult);
        SimTestServer server;
        QVERIFY2(server.started(), server.error().c_str());
        // Set before the client logs in, so that the session is created and dropped under the same
        // mode.
        server.sim.state().access([&](CSimStateData &data) { data.sessions.setMode(SimSessionMode(mode)); });
        SimTestClient client(server.port());
        QCOMPARE(client.login("alice", SimTestServer::AlicePassword).result, 0u);

        client.disconnect();
        // The server's thread notices the close some time later, so the count is polled. Going on
        // at once would test the other case, where the old connection still counts as open.
        QTRY_COMPARE(server.sim.openConnections(), 0);
        // The client connects again for this call, which makes two accepted connections in all.
        // Per client, the new connection inherits alice's session and the logout succeeds; per
        // connection, there is nothing left to log out.
        QCOMPARE(client.logout().result, logoutResult);
        QCOMPARE(server.sim.acceptedConnections(), 2);
        const auto logouts = server.sim.requestLog().entriesFor("Logout");
        QCOMPARE(logouts.size(), std::size_t(1));
        // The log names the user the request ran as, so an empty name confirms that the second
        // connection had no session.
        QCOMPARE(logouts[0].user, std::string(logoutResult == 0 ? "alice" : ""));
    }

    // The user column is whom the next request should run as. An empty name means no session, and
    // the test derives the expected result and the session count from it.
    void sessionOfAConnectionTheClientClosedBeforeItsThreadNotices_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<std::string>("user");
        QTest::newRow("per client: taken over") << int(SimSessionMode::PerClient) << std::string("alice");
        QTest::newRow("per connection: ended") << int(SimSessionMode::PerConnection) << std::string();
    }

    // The client closes its connection and opens the next one at once: the
    // next request finds the session as it would once the old connection's
    // thread had seen the close, however late that thread sees it. Here it
    // waits in the answer gate with a request of its own, and sees nothing.
    void sessionOfAConnectionTheClientClosedBeforeItsThreadNotices()
    {
        QFETCH(int, mode);
        QFETCH(std::string, user);
        SimTestServer server;
        QVERIFY2(server.started(), server.error().c_str());
        server.sim.state().access([&](CSimStateData &data) { data.sessions.setMode(SimSessionMode(mode)); });
        SimTestClient client(server.port());
        QCOMPARE(client.login("alice", SimTestServer::AlicePassword).result, 0u);
        // The hold has to be in place before the request is sent, or the answer could go out at
        // once and leave the thread free to see the close.
        QVERIFY(server.sim.faults().add("GetVersion", CSimFault::hold()));
        _ns1__GetVersion held;
        // Only the sending half of the call is used. A full call would wait for an answer that is
        // being held, and the test would block itself.
        QCOMPARE(soap_send___ns1__GetVersion(client.soap(), client.endpoint().c_str(), nullptr, &held), SOAP_OK);
        // Waits until the request has reached the gate. Disconnecting earlier could let the thread
        // see the close while still reading.
        QTRY_COMPARE(server.sim.faults().held("GetVersion"), std::size_t(1));

        client.disconnect();
        // Still 1 although the client has closed its side: the old thread is stuck in the gate. A
        // plain comparison is enough, as nothing can lower the count until the release below.
        QCOMPARE(server.sim.openConnections(), 1);
        const unsigned int expected = user.empty() ? NotLoggedIn : 0u;
        // This call opens the second connection while the first one is still counted.
        QCOMPARE(currentUser(client), expected);
        QCOMPARE(server.sim.acceptedConnections(), 2);
        QCOMPARE(sessionsOf(server.sim).size(), std::size_t(user.empty() ? 0 : 1));
        const auto asked = server.sim.requestLog().entriesFor("GetCurrentUser");
        QCOMPARE(asked.size(), std::size_t(1));
        QCOMPARE(asked[0].user, user);

        // The old connection's thread sees the close at last: the session
        // stays where it is.
        QCOMPARE(server.sim.faults().release("GetVersion"), std::size_t(1));
        // The held connection ends after the release, so the count falls back to the client's new
        // connection. The checks after it make sure that this late clean-up does not take the
        // session away from its new owner.
        QTRY_COMPARE(server.sim.openConnections(), 1);
        QCOMPARE(currentUser(client), expected);
        QCOMPARE(sessionsOf(server.sim).size(), std::size_t(user.empty() ? 0 : 1));
    }

    // The counterpart of the takeover: both clients run on the same host, but the first one's
    // connection is still open, so the second must not inherit its session. The first logout then
    // succeeds because the session was left alone.
    void sessionIsNotTakenOverWhileItsConnectionLives()
    {
        SimTestServer server;
        QVERIFY2(server.started(), server.error().c_str());
        SimTestClient first(server.port());
        SimTestClient second(server.port());
        QCOMPARE(first.login("alice", SimTestServer::AlicePassword).result, 0u);
        QCOMPARE(second.logout().result, NotLoggedIn);
        QCOMPARE(first.logout().result, 0u);
    }

    void usersAndSessionsAreListed()
    {
        SimTestServer server;
        QVERIFY2(server.started(), server.error().c_str());
        SimTestClient monitor(server.port());
        SimTestClient operatorClient(server.port());

        _ns1__GetCurrentUser currentRequest;
        _ns1__GetCurrentUserResponse current;
        QCOMPARE(monitor.call(&soap_call___ns1__GetCurrentUser, currentRequest, current), SOAP_OK);
        QCOMPARE(current.GetCurrentUserResult, NotLoggedIn);
        // Without a session the answer has a result code but no user element, so callers must
        // check the pointer before using it.
        QVERIFY(!current.user);

        QCOMPARE(monitor.login("Monitor", SimTestServer::MonitorPassword).result, 0u);
        QCOMPARE(operatorClient.login("bob", SimTestServer::BobPassword, "desk-2").result, 0u);
        // The response object is used a second time, so the result and the user checked below must
        // come from this call and replace those of the refused one.
        QCOMPARE(operatorClient.call(&soap_call___ns1__GetCurrentUser, currentRequest, current), SOAP_OK);
        QCOMPARE(current.GetCurrentUserResult, 0u);
        QVERIFY(current.user);
        QCOMPARE(current.user->Name, std::string("bob"));
        QCOMPARE(current.user->Role, ns1__UserRole__Administrator);
        QCOMPARE(current.user->SessionInfo, std::string("desk-2"));

        _ns1__GetCurrentSessions sessionsRequest;
        _ns1__GetCurrentSessionsResponse sessions;
        QCOMPARE(monitor.call(&soap_call___ns1__GetCurrentSessions, sessionsRequest, sessions), SOAP_OK);
        QVERIFY(sessions.list);
        QCOMPARE(sessions.list->UserInformation.size(), std::size_t(2));
        // Entries are compared by index, so the order is part of the expectation: Monitor logged
        // in first, then bob.
        QCOMPARE(sessions.list->UserInformation[0]->Name, std::string("Monitor"));
        QCOMPARE(sessions.list->UserInformation[1]->Name, std::string("bob"));

        _ns1__GetUserList usersRequest;
        _ns1__GetUserListResponse users;
        QCOMPARE(monitor.call(&soap_call___ns1__GetUserList, usersRequest, users), SOAP_OK);
        QVERIFY(users.list);
        // The user list covers accounts, not sessions: alice is in it although she has not logged
        // in here.
        QCOMPARE(users.list->UserInformation.size(), std::size_t(3));
        QCOMPARE(users.list->UserInformation[1]->Name, std::string("alice"));
        QCOMPARE(users.list->UserInformation[1]->Role, ns1__UserRole__Projection);
        // No password travels in an answer.
        const auto entries = server.sim.requestLog().entries();
        QVERIFY(entries.back().body.find(SimTestServer::AlicePassword) == std::string::npos);
    }

    void rebootEndsSessionsAndConnections()
    {
        SimTestServer server;
        QVERIFY2(server.started(), server.error().c_str());
        SimTestClient client(server.port());
        QCOMPARE(client.login("alice", SimTestServer::AlicePassword).result, 0u);

        server.sim.reboot();
        // Compared without polling: by the time reboot() returns, the connections must already be
        // closed.
        QCOMPARE(server.sim.openConnections(), 0);
        QVERIFY(sessionsOf(server.sim).empty());
        // The client reconnects for this call and finds no session, whatever the session mode
        // would otherwise have kept. The login that follows shows that alice's single session is
        // free again.
        QCOMPARE(client.logout().result, NotLoggedIn);
        QCOMPARE(server.sim.acceptedConnections(), 2);
        QCOMPARE(client.login("alice", SimTestServer::AlicePassword).result, 0u);
    }

    // A role changed while the user is logged in: the next main status
    // reports it, and the user directory keeps it for the next login.
    void roleChangeReachesTheNextMainStatus()
    {
        SimTestServer server;
        QVERIFY2(server.started(), server.error().c_str());
        SimTestClient client(server.port());
        QCOMPARE(client.login("alice", SimTestServer::AlicePassword).result, 0u);
        QCOMPARE(currentRole(client), ns1__UserRole__Projection);

        // changeUserRole() reports whether the user exists: true for alice here, false for mallory
        // below.
        QVERIFY(server.sim.state().access(
            [](CSimStateData &data) { return data.changeUserRole("alice", ns1__UserRole__ShowManager); }));
        QCOMPARE(currentRole(client), ns1__UserRole__ShowManager);
        QVERIFY(!server.sim.state().access(
            [](CSimStateData &data) { return data.changeUserRole("mallory", ns1__UserRole__Administrator); }));
        // Looks in the user directory itself, since the main status above only shows what the
        // running session reports.
        QCOMPARE(server.sim.state().access([](const CSimStateData &data) { return data.users.find("alice")->role; }),
                 ns1__UserRole__ShowManager);
    }

    // After stop() the server listens again on the same port; sessions stay.
    void resumeListensOnTheSamePort()
    {
        SimTestServer server;
        QVERIFY2(server.started(), server.error().c_str());
        const int port = server.port();
        {
            // The inner scope ends this client before the server stops, while its login stays
            // behind in the simulator's state.
            SimTestClient client(port);
            QCOMPARE(client.login("alice", SimTestServer::AlicePassword).result, 0u);
        }
        server.sim.stop();
        QVERIFY(!server.sim.isRunning());
        std::string error;
        QVERIFY2(server.sim.resume(&error), error.c_str());
        QCOMPARE(server.port(), port);
        SimTestClient client(port);
        QCOMPARE(client.getVersion().status, SOAP_OK);
        // The one session is the login made before the stop; the new client has only asked for the
        // version, which needs none.
        QCOMPARE(sessionsOf(server.sim).size(), std::size_t(1));
    }

private:
    // The result of GetCurrentUser.
    static unsigned int currentUser(SimTestClient &client)
    {
        _ns1__GetCurrentUser request;
        _ns1__GetCurrentUserResponse response;
        // A failed call is reported as 1, a number that is not in the table of result codes, so it
        // cannot pass for success or for NotLoggedIn.
        if (client.call(&soap_call___ns1__GetCurrentUser, request, response) != SOAP_OK)
            return 1;
        return response.GetCurrentUserResult;
    }

    // Reads the role from the main status and not from GetCurrentUser, because that is where a
    // role change has to show up. Anonymous is returned when the call fails or names no user; no
    // test expects that role, so a failure appears as a mismatch.
    static ns1__UserRole currentRole(SimTestClient &client)
    {
        _ns1__GetMainStatus request;
        _ns1__GetMainStatusResponse response;
        if (client.call(soap_call___ns1__GetMainStatus, request, response) != SOAP_OK || !response.status
            || !response.status->CurrentUser)
            return ns1__UserRole__Anonymous;
        return response.status->CurrentUser->Role;
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after
// it.
PENDREL_TEST_MAIN(TestSimulatorSessions)
#include "tst_simulatorsessions.moc"
