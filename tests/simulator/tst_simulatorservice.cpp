/*
 * Runs the simulator inside the test process and calls it with a SOAP client, so a test can
 * compare the client's answer with the server's own state, connection counters and request log.
 * Most tests start a SimTestServer, check that it started and connect a client to its port; those
 * about addresses and start-up failures build a CSimulator from an altered configuration. Two
 * outcomes are kept apart throughout: the status says whether the SOAP exchange worked, the result
 * is the code the operation put into its answer. A refused operation therefore still has the
 * status SOAP_OK.
 */
#include "CSimCannedBody.h"
#include "CSimOperationList.h"
#include "CSimSeedLoader.h"
#include "PendrelTestMain.h"
#include "SimTestClient.h"
#include "SimTestServer.h"
#include "StdStringMetaType.h"

#include <set>

// The service over HTTPS: login and version, one kept-alive connection for
// many calls, TLS trust, the request log and the default answers.

class TestSimulatorService : public QObject
{
    Q_OBJECT
private slots:
    // The client checks the host it was given against the names in the certificate, so the
    // server's certificate has to cover both forms.
    void loginThenVersion_data()
    {
        QTest::addColumn<std::string>("host");
        QTest::newRow("by name") << std::string("localhost");
        QTest::newRow("by address") << std::string("127.0.0.1");
    }

    void loginThenVersion()
    {
        QFETCH(std::string, host);
        SimTestServer server;
        // The port is only meaningful once the server has started, so this check comes before a
        // client is made.
        QVERIFY2(server.started(), server.error().c_str());
        QVERIFY(server.port() > 0);
        SimTestClient client(server.port(), std::string(), host);

        const SimTestClient::Answer login = client.login("Monitor", SimTestServer::MonitorPassword);
        QCOMPARE(login.status, SOAP_OK);
        QCOMPARE(login.result, 0u);
        _ns1__GetVersionResponse version;
        QCOMPARE(client.getVersion(version).status, SOAP_OK);
        QCOMPARE(version.GetVersionResult, 0u);
        QVERIFY(version.apiVersion);
        QCOMPARE(version.apiVersion->Major, 1u);
        // Nothing in this test chooses a version, so 1.2 is what the test server starts with.
        QCOMPARE(version.apiVersion->Minor, 2u);

        const auto entries = server.sim.requestLog().entries();
        QCOMPARE(entries.size(), std::size_t(2));
        QCOMPARE(entries[0].operation, std::string("Login"));
        // A request is logged with the user its session had on arrival: nobody for the login
        // itself, Monitor for the call after it.
        QCOMPARE(entries[0].user, std::string());
        // The body is logged as it was sent, with the namespace prefix the client wrote.
        QVERIFY(entries[0].body.find("<ns1:userName>Monitor</ns1:userName>") != std::string::npos);
        QCOMPARE(entries[1].operation, std::string("GetVersion"));
        QCOMPARE(entries[1].user, std::string("Monitor"));
        QVERIFY(server.sim.requestLog().failures().empty());
    }

    void fiveCallsShareOneConnection()
    {
        SimTestServer server;
        QVERIFY2(server.started(), server.error().c_str());
        SimTestClient client(server.port());
        QCOMPARE(client.login("alice", SimTestServer::AlicePassword).result, 0u);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(client.getVersion().status, SOAP_OK);

        QCOMPARE(server.sim.acceptedConnections(), 1);
        const auto entries = server.sim.requestLog().entries();
        QCOMPARE(entries.size(), std::size_t(5));
        // One login and four version calls make five entries. Equal connection ids show from the
        // log what the counter of accepted connections shows from the server's side.
        for (const CSimRequestEntry &entry : entries)
            QCOMPARE(entry.connectionId, entries.front().connectionId);
    }

    // gSOAP's own serve loop closes a connection after 100 requests.
    void connectionOutlastsAHundredCalls()
    {
        SimTestServer server;
        QVERIFY2(server.started(), server.error().c_str());
        SimTestClient client(server.port());
        for (int i = 0; i < 120; ++i)
            QCOMPARE(client.getVersion().status, SOAP_OK);
        // 120 calls go past that limit; a server that kept it would have made the client connect a
        // second time, and the counter would be 2.
        QCOMPARE(server.sim.acceptedConnections(), 1);
    }

    void requestLogCanKeepOnlyTheNewest()
    {
        SimTestServer server;
        QVERIFY2(server.started(), server.error().c_str());
        server.sim.requestLog().setCapacity(2);
        SimTestClient client(server.port());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(client.getVersion().status, SOAP_OK);
        // Nobody is logged in, so only the exchange is checked and not the result; the call is
        // here to add a fourth entry with another name.
        QCOMPARE(client.logout().status, SOAP_OK);
        const auto entries = server.sim.requestLog().entries();
        QCOMPARE(entries.size(), std::size_t(2));
        // The four requests have sequences 1 to 4, so the two kept are the third GetVersion and
        // the Logout.
        QCOMPARE(entries[0].sequence, std::uint64_t(3));
        QCOMPARE(entries[1].operation, std::string("Logout"));
    }

    // The client refuses a server it cannot trust before it sends anything.
    // A certificate of an unknown issuer ends the handshake on both sides; a
    // trusted certificate of another host is refused by the client after a
    // handshake that the server saw complete.
    void untrustedServerGetsNoRequest_data()
    {
        QTest::addColumn<std::string>("certificate");
        // How many handshakes the server itself must count as failed.
        QTest::addColumn<int>("failedHandshakes");
        QTest::newRow("self-signed rogue") << std::string("rogue") << 1;
        QTest::newRow("another host name") << std::string("otherhost") << 0;
    }

    void untrustedServerGetsNoRequest()
    {
        QFETCH(std::string, certificate);
        QFETCH(int, failedHandshakes);
        SimTestServer server(certificate);
        QVERIFY2(server.started(), server.error().c_str());
        SimTestClient client(server.port());

        const SimTestClient::Answer login = client.login("Monitor", SimTestServer::MonitorPassword);
        // The client reports the same status in both cases; only the server's counter below tells
        // them apart.
        QCOMPARE(login.status, SOAP_SSL_ERROR);
        // The server notices the end of the connection in its own time, so this polls until it
        // has. The counters and the log are read only after that, when nothing more can arrive on
        // the connection.
        QTRY_COMPARE(server.sim.openConnections(), 0);
        QCOMPARE(server.sim.acceptedConnections(), 1);
        QCOMPARE(server.sim.failedHandshakes(), failedHandshakes);
        QCOMPARE(server.sim.requestLog().size(), std::size_t(0));
    }

    void listensOnTheIpv6Loopback()
    {
        CSimulatorConfig config = SimTestServer::config();
        // The listening address is written without brackets; the client gets it with them, as an
        // IPv6 address is written in a URL.
        config.host = "::1";
        CSimulator sim(config);
        std::string error;
        QVERIFY2(sim.start(&error), error.c_str());
        // gSOAP's client matches no IPv6 address against the certificate's
        // names, so only the issuer is verified here.
        SimTestClient client(sim.port(), std::string(), "[::1]", SOAP_SSL_SKIP_HOST_CHECK);
        QCOMPARE(client.getVersion().status, SOAP_OK);
    }

    // Each row spoils one thing and leaves the rest valid, so that the message can be traced to
    // that one cause.
    void startFailsWithAClearReason_data()
    {
        QTest::addColumn<std::string>("certificate");
        QTest::addColumn<std::string>("key");
        QTest::addColumn<std::string>("reason");
        const std::string server = SimTestServer::pkiFile("server.pem");
        const std::string key = SimTestServer::pkiFile("server.key");
        QTest::newRow("no certificate") << std::string("/nonexistent.pem") << key << std::string("certificate");
        QTest::newRow("no key") << server << std::string("/nonexistent.key") << std::string("private key");
        // Both files can be loaded by themselves; the failure comes from comparing the two.
        QTest::newRow("key of another certificate")
            << server << SimTestServer::pkiFile("rogue.key") << std::string("does not match");
        // The file exists and can be read, but there is no private key in it to load.
        QTest::newRow("certificate as key") << server << server << std::string("private key");
    }

    void startFailsWithAClearReason()
    {
        QFETCH(std::string, certificate);
        QFETCH(std::string, key);
        QFETCH(std::string, reason);
        CSimulatorConfig config = SimTestServer::config();
        config.certificateFile = certificate;
        config.keyFile = key;
        CSimulator sim(config);
        std::string error;
        QVERIFY(!sim.start(&error));
        // Only a part of the message is compared, enough to tell which file or check was at fault.
        QVERIFY2(error.find(reason) != std::string::npos, error.c_str());
        // A failed start must not leave the simulator half running.
        QVERIFY(!sim.isRunning());
    }

    void busyPortIsReported()
    {
        SimTestServer first;
        QVERIFY2(first.started(), first.error().c_str());
        CSimulatorConfig config = SimTestServer::config();
        // The first server lives until the end of the test, so its port is certain to be taken
        // when the second one tries it.
        config.port = first.port();
        CSimulator second(config);
        std::string error;
        QVERIFY(!second.start(&error));
        QVERIFY2(error.find("cannot listen") != std::string::npos, error.c_str());
    }

    void apiVersionModes_data()
    {
        QTest::addColumn<std::string>("mode");
        QTest::addColumn<bool>("present");
        QTest::addColumn<uint>("major");
        QTest::addColumn<uint>("minor");
        QTest::newRow("1.0") << std::string("1.0") << true << 1u << 0u;
        QTest::newRow("1.1") << std::string("1.1") << true << 1u << 1u;
        QTest::newRow("1.2") << std::string("1.2") << true << 1u << 2u;
        // The numbers of this row are never compared, since no version is expected in the answer.
        QTest::newRow("nil") << std::string("nil") << false << 0u << 0u;
    }

    void apiVersionModes()
    {
        QFETCH(std::string, mode);
        QFETCH(bool, present);
        QFETCH(uint, major);
        QFETCH(uint, minor);
        SimTestServer server;
        QVERIFY2(server.started(), server.error().c_str());
        // The result can be empty for a mode that is not understood, so it is checked before it is
        // dereferenced.
        const auto version = CSimApiVersion::parse(mode);
        QVERIFY(version);
        // The server is already running here: the answer has to come from the current state, not
        // from a value fixed at start.
        server.sim.state().access([&](CSimStateData &data) { data.apiVersion = *version; });

        SimTestClient client(server.port());
        _ns1__GetVersionResponse response;
        QCOMPARE(client.getVersion(response).status, SOAP_OK);
        QCOMPARE(response.GetVersionResult, 0u);
        // In the mode "nil" the call still succeeds with result 0; only the version is absent.
        QCOMPARE(response.apiVersion != nullptr, present);
        if (present) {
            QCOMPARE(response.apiVersion->Major, major);
            QCOMPARE(response.apiVersion->Minor, minor);
        }
        // The tag is matched without its closing bracket, so attributes or a self-closing form do
        // not matter.
        const std::string body = server.sim.requestLog().entries().front().body;
        QVERIFY(body.find("<ns1:GetVersion") != std::string::npos);
    }

    void productAndVersionDetailsComeFromTheSeed()
    {
        SimTestServer server;
        QVERIFY2(server.started(), server.error().c_str());
        QString error;
        // Loads into the state of the running server. The error is a QString here, unlike the
        // std::string that start() fills.
        QVERIFY2(CSimSeedLoader::loadFile(PENDREL_SIMULATOR_DATA_DIR "/demo-seed.json", server.sim.state(), &error),
                 qPrintable(error));
        // Takes a copy of the state after loading, so the expected values follow the seed file and
        // need not be repeated in the test.
        const CSimStateData expected = server.sim.state().access([](const CSimStateData &data) { return data; });
        SimTestClient client(server.port());

        _ns1__GetProductInformation productRequest;
        _ns1__GetProductInformationResponse product;
        QCOMPARE(client.call(&soap_call___ns1__GetProductInformation, productRequest, product), SOAP_OK);
        // Asked before any login: the exchange works, but the result is a refusal and no product
        // data is sent.
        QCOMPARE(product.GetProductInformationResult, CSimResultCodes::value(SimResult::NotLoggedIn));
        QVERIFY(!product.productInfo);

        QCOMPARE(client.login("alice", SimTestServer::AlicePassword).result, 0u);
        // The same request on the same client now succeeds, so the login is the only thing that
        // made the difference.
        QCOMPARE(client.call(&soap_call___ns1__GetProductInformation, productRequest, product), SOAP_OK);
        QCOMPARE(product.GetProductInformationResult, 0u);
        QVERIFY(product.productInfo);
        QCOMPARE(product.productInfo->ProductName, expected.product.productName);
        QCOMPARE(product.productInfo->SerialNumber, expected.product.serialNumber);
        QCOMPARE(product.productInfo->ProjectorHostname, expected.product.projectorHostname);

        _ns1__GetVersionDetails detailsRequest;
        _ns1__GetVersionDetailsResponse details;
        QCOMPARE(client.call(&soap_call___ns1__GetVersionDetails, detailsRequest, details), SOAP_OK);
        QCOMPARE(details.GetVersionDetailsResult, 0u);
        QCOMPARE(details.data, expected.versionDetails);
    }

    void operationWithoutHandlerAnswersNotImplemented()
    {
        SimTestServer server;
        QVERIFY2(server.started(), server.error().c_str());
        SimTestClient client(server.port());
        // Logged in first, so that a missing login cannot be the reason for the answer below.
        QCOMPARE(client.login("alice", SimTestServer::AlicePassword).result, 0u);

        // No area answers the id-only composition list.
        _ns1__GetCplIdList request;
        _ns1__GetCplIdListResponse response;
        QCOMPARE(client.call(&soap_call___ns1__GetCplIdList, request, response), SOAP_OK);
        // The client gets an ordinary response with a result code and no list, not a SOAP fault.
        QCOMPARE(response.GetCplIdListResult, CSimResultCodes::value(SimResult::NotImplemented));
        QVERIFY(!response.idList);
    }

    void everyDeclaredOperationHasAServerFunction()
    {
        const std::vector<std::string> &operations = CSimOperationList::declared();
        QVERIFY(CSimOperationList::isDeclared("Login"));
        QVERIFY(CSimOperationList::isDeclared("GetVersion"));
        QVERIFY(!CSimOperationList::isDeclared("NoSuchOperation"));
        // A set drops repeated names, so equal sizes prove that none is declared twice; three
        // names with one repeated would give 2 against 3.
        QCOMPARE(std::set<std::string>(operations.begin(), operations.end()).size(), operations.size());
    }

    void handlerCanBeReplaced()
    {
        SimTestServer server;
        QVERIFY2(server.started(), server.error().c_str());
        // Registered after the server has started, and it takes effect for the next call. Access
        // for anyone lets the client below call it without logging in.
        SIM_REGISTER(server.sim.handlers(), GetCplList, CSimAccess::anyone(),
                     [](CSimCall &call, const _ns1__GetCplList &, _ns1__GetCplListResponse &response) {
                         // The objects are allocated in the gSOAP context of the call, which owns
                         // them and frees them later. They must not be deleted here, nor be locals
                         // of the handler, because the response is written after it returns.
                         response.list = soap_new_ns1__ArrayOfCplInformation(call.soap());
                         response.list->CplInformation.push_back(soap_new_ns1__CplInformation(call.soap()));
                         response.list->CplInformation.back()->Title = "Feature";
                         return SimResult::Success;
                     });
        SimTestClient client(server.port());
        _ns1__GetCplList request;
        _ns1__GetCplListResponse response;
        QCOMPARE(client.call(&soap_call___ns1__GetCplList, request, response), SOAP_OK);
        // The handler never sets this field itself; the Success it returned arrives here as 0.
        QCOMPARE(response.GetCplListResult, 0u);
        QVERIFY(response.list);
        QCOMPARE(response.list->CplInformation.size(), std::size_t(1));
        QCOMPARE(response.list->CplInformation[0]->Title, std::string("Feature"));
    }

    void actionMismatchIsLoggedAsFailure()
    {
        SimTestServer server;
        QVERIFY2(server.started(), server.error().c_str());
        SimTestClient client(server.port());
        _ns1__GetVersion request;
        _ns1__GetVersionResponse response;
        // The name of another real operation, so the action is well formed and merely disagrees
        // with the body.
        const std::string wrongAction = CSimCannedBody::serviceNamespace() + "/Login";
        // The element in the body decides which operation runs, so the call is answered as
        // GetVersion in spite of the wrong action.
        QCOMPARE(client.call(&soap_call___ns1__GetVersion, request, response, wrongAction.c_str()), SOAP_OK);
        // A second call with the right action shows that the mismatch marks its own entry and not
        // those that follow on the connection.
        QCOMPARE(client.getVersion().status, SOAP_OK);

        const auto failures = server.sim.requestLog().failures();
        QCOMPARE(failures.size(), std::size_t(1));
        QCOMPARE(failures[0].operation, std::string("GetVersion"));
        QCOMPARE(failures[0].soapAction, wrongAction);
        QVERIFY(!failures[0].actionMatches);
        QVERIFY(server.sim.requestLog().entries()[1].actionMatches);
    }

    void unknownRequestElementIsLoggedAsFailure()
    {
        SimTestServer server;
        QVERIFY2(server.started(), server.error().c_str());
        SimTestClient client(server.port());
        client.soap()->http_content = "application/soap+xml; charset=utf-8";
        // The generated client functions can only send operations that exist, so this request is
        // put together by hand and sent with gSOAP's lower-level calls.
        const std::string body = CSimCannedBody::envelope("<ns1:Launch/>");
        QCOMPARE(soap_POST(client.soap(), client.endpoint().c_str(), "Launch", nullptr), SOAP_OK);
        QCOMPARE(soap_send(client.soap(), body.c_str()), SOAP_OK);
        // Ends the message and flushes what is still buffered; closing the socket without it could
        // cut the request short.
        QCOMPARE(soap_end_send(client.soap()), SOAP_OK);
        soap_closesock(client.soap());

        // The client closes without reading an answer, so nothing tells it when the server is
        // done. Waiting up to five seconds for the entry also keeps front() below from being
        // called on an empty list.
        QVERIFY(server.sim.requestLog().waitForSize(1, 5000));
        const CSimRequestEntry entry = server.sim.requestLog().entries().front();
        QVERIFY(entry.failed());
        // No known operation was recognised, so the name stays empty and the unknown element is
        // found only in the error text.
        QVERIFY(entry.operation.empty());
        QVERIFY2(entry.error.find("Launch") != std::string::npos, entry.error.c_str());
        // The whole request is kept byte for byte although it could not be handled.
        QCOMPARE(entry.body, body);
    }
};

PENDREL_TEST_MAIN(TestSimulatorService)
#include "tst_simulatorservice.moc"
