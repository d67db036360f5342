/*
 * Starts a simulator server inside the test process, plants a fault rule for a named operation and
 * calls that operation through a gSOAP client. What the client got is then compared with the
 * server's request log, rule count, connection counters or session state. A rule has to be added
 * before the call it should hit, because the server takes it when the request is dispatched. Tests
 * that hold a request make the call on a second thread, wait until the injector reports it as
 * held, and only then release it or stop the server.
 */
#include "PendrelTestMain.h"
#include "CSimCannedBody.h"
#include "SimTestClient.h"
#include "SimTestServer.h"

#include <QElapsedTimer>

#include <climits>
#include <thread>

// Fault injection: every way to misbehave can be set up from a test and is
// seen by a client and in the request log.

Q_DECLARE_METATYPE(CSimFault)

namespace {
// Any non-zero gSOAP status.
constexpr int AnyFailure = INT_MIN;

// Returns the XML of one list entry, a Title nested in CplInformation, which the huge list row
// repeats.
std::string cplItem(const std::string &title)
{
    return CSimCannedBody::element("CplInformation", CSimCannedBody::element("Title", title));
}
} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row on a fresh server.
class TestSimulatorFaults : public QObject
{
    Q_OBJECT
private slots:
    void faultOnVersion_data()
    {
        // Qt Test checks the type of each streamed value against its column, so results are
        // written 0u, not 0. The column names are the ones QFETCH looks up.
        QTest::addColumn<CSimFault>("fault");
        QTest::addColumn<int>("status");
        QTest::addColumn<uint>("result");
        QTest::addColumn<bool>("hasVersion");

        const std::string op = "GetVersion";
        QTest::newRow("delay") << CSimFault::delay(50) << SOAP_OK << 0u << true;
        QTest::newRow("close before answer") << CSimFault::closeBeforeAnswer() << AnyFailure << 0u << false;
        // The offset counts bytes sent before the close: 20 ends inside the HTTP header, while 300
        // in the next row ends inside the content. The latter holds only while the whole answer is
        // longer than 300 bytes; a shorter one would arrive complete and the call would succeed.
        QTest::newRow("close within the header") << CSimFault::closeAfterBytes(20) << AnyFailure << 0u << false;
        QTest::newRow("close within the content") << CSimFault::closeAfterBytes(300) << AnyFailure << 0u << false;
        QTest::newRow("HTTP 404") << CSimFault::httpStatusOnly(404) << 404 << 0u << false;
        // SOAP faults travel with status 500, so gSOAP goes on to read a body after it, unlike
        // after a 404. The row therefore asks for some failure rather than for 500 itself.
        QTest::newRow("HTTP 500 without SOAP") << CSimFault::httpStatusOnly(500) << AnyFailure << 0u << false;
        QTest::newRow("SOAP fault Receiver") << CSimFault::soapFault() << int(SOAP_SVR_FAULT) << 0u << false;
        QTest::newRow("SOAP fault Sender") << CSimFault::soapFault(true) << int(SOAP_CLI_FAULT) << 0u << false;
        QTest::newRow("malformed XML") << CSimFault::rawBody(CSimCannedBody::malformedXml(op)) << AnyFailure << 0u
                                       << false;
        // Neither the response nor a fault: gSOAP reports the HTTP status.
        QTest::newRow("wrong element") << CSimFault::rawBody(CSimCannedBody::wrongElement(op))
                                       << 200 << 0u << false;
        // An answer without its result element still parses, and the result then reads as 0, the
        // same as success. The missing apiVersion is the only sign, so a caller must test that
        // pointer even after status SOAP_OK and result 0.
        QTest::newRow("missing result") << CSimFault::rawBody(CSimCannedBody::missingResult(op)) << SOAP_OK << 0u
                                        << false;
        QTest::newRow("nil record") << CSimFault::rawBody(CSimCannedBody::nilRecord(op, "apiVersion")) << SOAP_OK
                                    << 0u << false;
        // Puts the text "one" at apiVersion/Major, where a number belongs, so parsing the answer
        // stops with SOAP_TYPE.
        QTest::newRow("number that is not one")
            << CSimFault::rawBody(CSimCannedBody::valueAt(op, {"apiVersion", "Major"}, "one")) << int(SOAP_TYPE)
            << 0u << false;
        // The call itself succeeds and carries code 205, but no version record comes with it.
        QTest::newRow("result override") << CSimFault::result(205) << SOAP_OK << 205u << false;
    }

    // Calls GetVersion twice under a rule that is good for one call. The first call must show the
    // row's outcome, the second a normal answer from the same client, even where the first one
    // lost its connection.
    void faultOnVersion()
    {
        QFETCH(CSimFault, fault);
        QFETCH(int, status);
        QFETCH(uint, result);
        QFETCH(bool, hasVersion);
        SimTestServer server;
        QVERIFY2(server.started(), server.error().c_str());
        QVERIFY(server.sim.faults().add("GetVersion", fault));
        SimTestClient client(server.port());

        _ns1__GetVersionResponse response;
        const SimTestClient::Answer answer = client.getVersion(response);
        if (status == AnyFailure)
            QVERIFY(answer.status != SOAP_OK);
        else
            QCOMPARE(answer.status, status);
        // After a failed call there is no answer to look at, so the result and hasVersion columns
        // of the failing rows are not compared.
        if (answer.status == SOAP_OK) {
            QCOMPARE(answer.result, result);
            QCOMPARE(response.apiVersion != nullptr, hasVersion);
        }
        // Read before the second call, which would add another GetVersion entry. The check does
        // not wait, so it relies on the entry being written before the client sees the answer or
        // the close.
        const auto entries = server.sim.requestLog().entriesFor("GetVersion");
        QCOMPARE(entries.size(), std::size_t(1));
        QCOMPARE(entries[0].fault, fault.describe());
        // One call only: the next one is answered normally.
        _ns1__GetVersionResponse normal;
        QCOMPARE(client.getVersion(normal).status, SOAP_OK);
        QVERIFY(normal.apiVersion);
        QCOMPARE(server.sim.faults().pending(), std::size_t(0));
    }

    void cannedListBodies_data()
    {
        QTest::addColumn<std::string>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("nilItems");
        const std::string op = "GetCplList";
        // The client reads a composition's state it does not know (a later
        // server's) as unrecognised; a player state stays refused.
        QTest::newRow("unknown enumeration name")
            << CSimCannedBody::valueAt(op, {"list", "CplInformation", "State"}, "Exploded") << int(SOAP_OK) << 1 << 0;
        // Nil items are not skipped: three of them give a list of size 3 holding three null
        // pointers. Code that walks the list must test each entry.
        QTest::newRow("nil list items") << CSimCannedBody::nilListItems(op, "list", "CplInformation", 3) << SOAP_OK
                                        << 3 << 3;
        QTest::newRow("huge list") << CSimCannedBody::hugeList(op, "list", cplItem("Feature"), 20000) << SOAP_OK
                                   << 20000 << 0;
    }

    void cannedListBodies()
    {
        QFETCH(std::string, body);
        QFETCH(int, status);
        QFETCH(int, items);
        QFETCH(int, nilItems);
        SimTestServer server;
        QVERIFY2(server.started(), server.error().c_str());
        QVERIFY(server.sim.faults().add("GetCplList", CSimFault::rawBody(body)));
        SimTestClient client(server.port());

        _ns1__GetCplList request;
        _ns1__GetCplListResponse response;
        // Passes the generated gSOAP stub itself and gets the bare gSOAP status back, so the whole
        // response can be examined below.
        QCOMPARE(client.call(&soap_call___ns1__GetCplList, request, response), status);
        if (status != SOAP_OK)
            return;
        QVERIFY(response.list);
        QCOMPARE(int(response.list->CplInformation.size()), items);
        QCOMPARE(int(std::count(response.list->CplInformation.begin(), response.list->CplInformation.end(), nullptr)),
                 nilItems);
    }

    void noAnswerKeepsTheConnectionUntilTheClientLeaves()
    {
        SimTestServer server;
        QVERIFY2(server.started(), server.error().c_str());
        QVERIFY(server.sim.faults().add("Login", CSimFault::noAnswer()));
        SimTestClient client(server.port());
        // The server will not answer, so the client's own timeout is what ends the login.
        client.setTimeout(1);

        QVERIFY(client.login("alice", SimTestServer::AlicePassword).status != SOAP_OK);
        QCOMPARE(server.sim.requestLog().entriesFor("Login").size(), std::size_t(1));
        // The server notices the client's departure in its own time, hence the polling instead of
        // a single comparison.
        QTRY_COMPARE(server.sim.openConnections(), 0);
        // The operation never ran.
        QCOMPARE(client.logout().result, CSimResultCodes::value(SimResult::NotLoggedIn));
    }

    void closeAfterAWholeAnswerClosesTheConnection()
    {
        SimTestServer server;
        QVERIFY2(server.started(), server.error().c_str());
        // The limit is far beyond the size of the answer, so all of it is sent before the
        // connection is closed, and the call succeeds.
        QVERIFY(server.sim.faults().add("GetVersion", CSimFault::closeAfterBytes(100000)));
        SimTestClient client(server.port());
        QCOMPARE(client.getVersion().status, SOAP_OK);
        QTRY_COMPARE(server.sim.openConnections(), 0);
        QCOMPARE(client.getVersion().status, SOAP_OK);
        // One connection for the first call, and a second because the client had to connect again
        // after the close.
        QCOMPARE(server.sim.acceptedConnections(), 2);
    }

    void slowAnswers_data()
    {
        QTest::addColumn<CSimFault>("fault");
        // A lower bound in milliseconds. For the trickle row it follows from the length of the
        // answer: more than 400 bytes at one byte per millisecond take more than 400 ms.
        QTest::addColumn<int>("atLeastMs");
        QTest::newRow("delay") << CSimFault::delay(300) << 300;
        // The answer is well over 400 bytes.
        QTest::newRow("trickle") << CSimFault::trickle(1) << 400;
    }

    void slowAnswers()
    {
        QFETCH(CSimFault, fault);
        QFETCH(int, atLeastMs);
        SimTestServer server;
        QVERIFY2(server.started(), server.error().c_str());
        QVERIFY(server.sim.faults().add("GetVersion", fault));
        SimTestClient client(server.port());
        QElapsedTimer timer;
        timer.start();
        _ns1__GetVersionResponse response;
        QCOMPARE(client.getVersion(response).status, SOAP_OK);
        // There is no upper bound, as a loaded machine may take longer.
        QVERIFY(timer.elapsed() >= atLeastMs);
        QVERIFY(response.apiVersion);
        // A single connection shows that the slow answer arrived on the first attempt, without a
        // reconnect.
        QCOMPARE(server.sim.acceptedConnections(), 1);
    }

    void ruleCountsAndMatching()
    {
        SimTestServer server;
        QVERIFY2(server.started(), server.error().c_str());
        CSimFaultInjector &faults = server.sim.faults();
        // The last argument is the number of calls a rule serves: 2 here, while 0 for Login means
        // no limit. The four GetVersion calls below give 201, 201, then 203 from the rule for any
        // operation, then 0 once that is used up too.
        QVERIFY(faults.add("GetVersion", CSimFault::result(201), 2));
        QVERIFY(faults.add("Login", CSimFault::result(202), 0));
        QVERIFY(faults.addForAny(CSimFault::result(203), 1));
        SimTestClient client(server.port());

        QCOMPARE(client.getVersion().result, 201u);
        QCOMPARE(client.getVersion().result, 201u);
        QCOMPARE(client.getVersion().result, 203u); // the first two are used up
        QCOMPARE(client.getVersion().result, 0u);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(client.login("alice", SimTestServer::AlicePassword).result, 202u);
        // A rule without a limit never runs out, so clearing is what brings the normal login back.
        faults.clear();
        QCOMPARE(client.login("alice", SimTestServer::AlicePassword).result, 0u);
    }

    // Needs no server, since add checks a rule at once: the operation must be known, the result
    // code must be one that can be answered (1 is not), and the count must not be negative. A
    // refused rule leaves nothing pending.
    void badRulesAreRefused()
    {
        CSimFaultInjector faults;
        QVERIFY(!faults.add("NoSuchOperation", CSimFault::delay(1)));
        QVERIFY(!faults.add("Login", CSimFault::result(1)));
        QVERIFY(!faults.add("Login", CSimFault::delay(1), -1));
        QCOMPARE(faults.pending(), std::size_t(0));
    }

    // The answer gate: a held answer waits for the test, released ones run
    // in arrival order, a release with a code refuses without running.
    void heldAnswersWaitForTheirRelease()
    {
        SimTestServer server;
        QVERIFY2(server.started(), server.error().c_str());
        CSimFaultInjector &faults = server.sim.faults();
        QVERIFY(faults.add("GetVersion", CSimFault::hold()));

        SimTestClient::Answer answer;
        // The call blocks until the release, so it needs its own thread. That thread writes
        // answer, which may be read only after join.
        std::thread caller([&] {
            SimTestClient client(server.port());
            answer = client.getVersion();
        });
        // Without this wait the release could come before the request has arrived and would find
        // nothing to let go.
        QTRY_COMPARE(faults.held("GetVersion"), std::size_t(1));
        // A held request is logged only once it has been released.
        QCOMPARE(server.sim.requestLog().count("GetVersion"), std::size_t(0));
        QCOMPARE(faults.release("Login"), std::size_t(0)); // another operation
        QCOMPARE(faults.held("GetVersion"), std::size_t(1));
        QCOMPARE(faults.release("GetVersion"), std::size_t(1));
        caller.join();
        QCOMPARE(answer.status, SOAP_OK);
        QCOMPARE(answer.result, 0u);
        QCOMPARE(faults.held("GetVersion"), std::size_t(0));
        const auto entries = server.sim.requestLog().entriesFor("GetVersion");
        QCOMPARE(entries.size(), std::size_t(1));
        QCOMPARE(entries.front().fault, std::string("hold"));
        // Only the next answer was held.
        SimTestClient client(server.port());
        QCOMPARE(client.getVersion().status, SOAP_OK);
    }

    void releasedAnswersRunInArrivalOrder()
    {
        SimTestServer server;
        QVERIFY2(server.started(), server.error().c_str());
        CSimFaultInjector &faults = server.sim.faults();
        QVERIFY(faults.add("Login", CSimFault::hold(), 2));

        SimTestClient first(server.port());
        SimTestClient second(server.port());
        // These calls open the connections in a known order, so the connection numbers can later
        // tell the two logins apart in the log.
        QCOMPARE(first.getVersion().status, SOAP_OK);  // connection 1
        QCOMPARE(second.getVersion().status, SOAP_OK); // connection 2
        SimTestClient::Answer firstAnswer;
        SimTestClient::Answer secondAnswer;
        std::thread firstCaller([&] { firstAnswer = first.login("alice", SimTestServer::AlicePassword); });
        // The second login starts only when the first is known to be held; otherwise the arrival
        // order would be left to the thread scheduler.
        QTRY_COMPARE(faults.held("Login"), std::size_t(1));
        std::thread secondCaller([&] { secondAnswer = second.login("nobody", "wrong"); });
        QTRY_COMPARE(faults.held("Login"), std::size_t(2));
        QCOMPARE(faults.release("Login"), std::size_t(2));
        firstCaller.join();
        secondCaller.join();
        QCOMPARE(firstAnswer.result, 0u);
        QVERIFY(secondAnswer.result != 0u);
        const auto entries = server.sim.requestLog().entriesFor("Login");
        QCOMPARE(entries.size(), std::size_t(2));
        // The log follows the order in which the logins ran, so the lower connection number must
        // come first.
        QVERIFY(entries[0].connectionId < entries[1].connectionId);
    }

    void aReleaseWithACodeRefusesWithoutRunning()
    {
        SimTestServer server;
        QVERIFY2(server.started(), server.error().c_str());
        CSimFaultInjector &faults = server.sim.faults();
        QVERIFY(faults.add("Login", CSimFault::hold()));
        SimTestClient client(server.port());
        SimTestClient::Answer answer;
        std::thread caller([&] { answer = client.login("alice", SimTestServer::AlicePassword); });
        QTRY_COMPARE(faults.held("Login"), std::size_t(1));
        // A refused code releases nobody: the login stays held, and the next line can still
        // release it with 205.
        QCOMPARE(faults.release("Login", 1u), std::size_t(0)); // 1 is never answered
        QCOMPARE(faults.release("Login", 205u), std::size_t(1));
        caller.join();
        QCOMPARE(answer.status, SOAP_OK);
        QCOMPARE(answer.result, 205u);
        QCOMPARE(server.sim.requestLog().entriesFor("Login").front().resultCode, 205u);
        // The login never ran.
        QCOMPARE(client.logout().result, CSimResultCodes::value(SimResult::NotLoggedIn));
    }

    // A held answer was made on arrival: the login has its session while
    // the answer waits, and the answer comes once released; a release with
    // a code answers that code, the operation having run.
    void aHeldAnswerRanOnArrival_data()
    {
        QTest::addColumn<unsigned int>("code");
        QTest::newRow("released") << 0u;
        QTest::newRow("released with a code") << 205u;
    }
    void aHeldAnswerRanOnArrival()
    {
        QFETCH(unsigned int, code);
        SimTestServer server;
        QVERIFY2(server.started(), server.error().c_str());
        CSimFaultInjector &faults = server.sim.faults();
        // Unlike hold(), which stops a request before its operation runs, holdAnswer() lets the
        // operation run and keeps back only the finished answer.
        QVERIFY(faults.add("Login", CSimFault::holdAnswer()));
        SimTestClient client(server.port());
        SimTestClient::Answer answer;
        std::thread caller([&] { answer = client.login("alice", SimTestServer::AlicePassword); });
        QTRY_COMPARE(faults.held("Login"), std::size_t(1));
        // Looks into the server's state while the client is still waiting. One session proves that
        // the login has already taken effect.
        const std::size_t sessions = server.sim.state().access(
            [](const CSimStateData &data) { return data.sessions.sessions().size(); });
        QCOMPARE(sessions, std::size_t(1));
        QCOMPARE(server.sim.requestLog().count("Login"), std::size_t(0));
        // Code 0 in the table stands for a plain release, which is expressed by passing no code at
        // all.
        QCOMPARE(faults.release("Login", code ? std::optional<unsigned int>(code) : std::nullopt), std::size_t(1));
        caller.join();
        QCOMPARE(answer.status, SOAP_OK);
        QCOMPARE(answer.result, code);
        const auto entries = server.sim.requestLog().entriesFor("Login");
        QCOMPARE(entries.size(), std::size_t(1));
        QCOMPARE(entries.front().fault, std::string("hold the answer"));
    }

    void stoppingLetsHeldRequestsGo()
    {
        SimTestServer server;
        QVERIFY2(server.started(), server.error().c_str());
        QVERIFY(server.sim.faults().add("GetVersion", CSimFault::hold()));
        SimTestClient::Answer answer;
        std::thread caller([&] {
            SimTestClient client(server.port());
            answer = client.getVersion();
        });
        QTRY_COMPARE(server.sim.faults().held("GetVersion"), std::size_t(1));
        // Nothing releases this request, so stop has to come before join, or the caller would wait
        // on. The client sees a failed call, not an answer.
        server.sim.stop();
        caller.join();
        QVERIFY(answer.status != SOAP_OK);
        QCOMPARE(server.sim.faults().held("GetVersion"), std::size_t(0));
    }

    void dropIdleConnectionsSparesBusyOnes()
    {
        SimTestServer server;
        QVERIFY2(server.started(), server.error().c_str());
        SimTestClient idle(server.port());
        QCOMPARE(idle.getVersion().status, SOAP_OK);
        // The delay must outlast the checks made while the Login is being served; if it ended
        // early, that connection would be idle as well.
        QVERIFY(server.sim.faults().add("Login", CSimFault::delay(1000)));

        SimTestClient::Answer busyAnswer;
        std::thread busy([&] {
            SimTestClient client(server.port());
            busyAnswer = client.login("alice", SimTestServer::AlicePassword);
        });
        // The rule is taken when the Login is dispatched: it is then being
        // served (delayed).
        QTRY_COMPARE(server.sim.faults().pending(), std::size_t(0));
        QCOMPARE(server.sim.openConnections(), 2);
        server.sim.dropIdleConnections();
        // Compared without polling, so dropIdleConnections must have updated the count by the time
        // it returns. Of the two connections only the one serving the Login is left.
        QCOMPARE(server.sim.openConnections(), 1);
        busy.join();
        QCOMPARE(busyAnswer.status, SOAP_OK);
        QCOMPARE(busyAnswer.result, 0u);

        // The dropped client connects again on its next call.
        QCOMPARE(idle.getVersion().status, SOAP_OK);
        // The idle client's first connection, the busy client's, and the idle client's second one.
        QCOMPARE(server.sim.acceptedConnections(), 3);
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
PENDREL_TEST_MAIN(TestSimulatorFaults)
#include "tst_simulatorfaults.moc"
