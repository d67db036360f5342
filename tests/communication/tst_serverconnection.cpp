#include "AdapterTestServer.h"
#include "CApplication.h"
#include "CDeploymentFileFaults.h"
#include "CMainStatus.h"
#include "CPlayerStatus.h"
#include "CRemoteAccessFactory.h"
#include "CSimCannedBody.h"
#include "CUtil.h"
#include "CWebServiceProxy.h"
#include "PendrelTestMain.h"
#include "ServerConnections.h"
#include "StdStringMetaType.h"
#include "StdoutCapture.h"
#include "TestLog.h"
#include "soapsms_USCORE1Soap12Proxy.h"

#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QStringEncoder>

#include <atomic>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

// The adapter against the simulator: the start-up requests, server
// authentication, logins and their fall-back, the version gates, and what
// happens to the connection and the session when the server drops it.

namespace {

std::vector<std::string> operations(const CSimulator &sim)
{
    std::vector<std::string> names;
    for (const CSimRequestEntry &entry : const_cast<CSimulator &>(sim).requestLog().entries())
        names.push_back(entry.operation);
    return names;
}

// The start of the warning line of a server whose TLS connection is refused.
const QString RefusalWarning = QStringLiteral("WARN root <> - CWebServiceProxy: the server ");

const unsigned int LoginFailed = CSimResultCodes::value(SimResult::LoginFailed);
const unsigned int NotLoggedIn = CSimResultCodes::value(SimResult::NotLoggedIn);
const unsigned int NotAllowedForRole = CSimResultCodes::value(SimResult::NotAllowedForRole);
const QString Alice = QStringLiteral("alice");
QString alicePassword()
{
    return QString::fromStdString(SimTestServer::AlicePassword);
}

// A peer on loopback that accepts connections and never says a word.
class SilentPeer
{
public:
    SilentPeer()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) != 0
            || ::listen(m_listener, 4) != 0
            || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
    }
    ~SilentPeer()
    {
        for (int socket : {m_accepted, m_listener}) {
            if (socket >= 0)
                ::close(socket);
        }
    }
    int port() const { return m_port; }
    // Accepts the next connection, waiting at most waitMs for it.
    bool accept(int waitMs)
    {
        if (!readable(m_listener, waitMs))
            return false;
        m_accepted = ::accept(m_listener, nullptr, nullptr);
        return m_accepted >= 0;
    }
    // Whether the accepted connection brought bytes within waitMs.
    bool heard(int waitMs) const { return readable(m_accepted, waitMs); }
    // Whether another connection waits to be accepted.
    bool hasAnotherConnection() const { return readable(m_listener, 0); }

private:
    static bool readable(int socket, int waitMs)
    {
        pollfd descriptor {socket, POLLIN, 0};
        return ::poll(&descriptor, 1, waitMs) == 1;
    }

    int m_listener = -1;
    int m_accepted = -1;
    int m_port = 0;
};

} // namespace

class TestServerConnection : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        PendrelTest::startTestLog();
    }

    void init()
    {
        CUtil::removeSettingOption(QLatin1String(CWebServiceProxy::SKIP_HOST_NAME_CHECK_KEY));
        AdapterTestServer::writeMonitorPasswordFile();
    }

    // The factory connects at once: Login, GetVersion (the version being
    // unknown), GetVersion (the connection's own) and Login again with the
    // stored monitoring user.
    void startUpSendsTheFourRequests()
    {
        AdapterTestServer env;
        QVERIFY2(env.server.started(), env.server.error().c_str());
        CApplication::setApplicationPath(AdapterTestServer::applicationDirectory());
        CRemoteAccessFactory factory(QStringLiteral("localhost"), env.server.port(), AdapterTestServer::caFile());

        const std::vector<std::string> expected = {"Login", "GetVersion", "GetVersion", "Login"};
        QCOMPARE(operations(env.sim), expected);
        for (const CSimRequestEntry &login : env.sim.requestLog().entriesFor("Login")) {
            QVERIFY(login.body.find("<ns1:userName>Monitor</ns1:userName>") != std::string::npos);
            QCOMPARE(login.resultCode, 0u);
        }
        QCOMPARE(env.sim.acceptedConnections(), 1);
        QCOMPARE(factory.getPort(), env.server.port());
        auto *adapter = static_cast<CWebServiceProxy *>(factory.getSmsComHandle());
        QVERIFY(adapter->isLoggedIn());
        QCOMPARE(adapter->apiVersion(), QStringLiteral("1.2"));
    }

    // The chain is always checked; only the host name check can be turned
    // off. A refused server sees no request at all, and the log says why in
    // one warning. The adapter is built from values alone: the settings file
    // says the opposite of the switch it is given, and there is no password
    // file.
    void serverIsAuthenticated_data()
    {
        QTest::addColumn<std::string>("certificate");
        QTest::addColumn<bool>("skipHostCheck");
        QTest::addColumn<bool>("connects");
        // What the warning of a refused server says.
        QTest::addColumn<QString>("reason");
        const QString chain = QStringLiteral("the server's certificate is not signed by the configured CA");
        const QString host = QStringLiteral("host name mismatch");
        QTest::newRow("trusted, right host") << std::string("server") << false << true << QString();
        QTest::newRow("self-signed rogue") << std::string("rogue") << false << false << chain;
        QTest::newRow("trusted, another host") << std::string("otherhost") << false << false << host;
        QTest::newRow("another host, host check off") << std::string("otherhost") << true << true << QString();
        QTest::newRow("rogue, host check off") << std::string("rogue") << true << false << chain;
    }

    void serverIsAuthenticated()
    {
        QFETCH(std::string, certificate);
        QFETCH(bool, skipHostCheck);
        QFETCH(bool, connects);
        QFETCH(QString, reason);
        CUtil::saveSettingOption(QLatin1String(CWebServiceProxy::SKIP_HOST_NAME_CHECK_KEY),
                                 skipHostCheck ? QStringLiteral("false") : QStringLiteral("true"));
        QVERIFY(QFile::remove(AdapterTestServer::monitorPasswordFile()));
        AdapterTestServer env(certificate);
        QVERIFY2(env.server.started(), env.server.error().c_str());
        const qsizetype warningsBefore = PendrelTest::readLogFiles().count(RefusalWarning);

        CAdapterSettings settings;
        settings.skipHostNameCheck = skipHostCheck;
        settings.monitorPassword = QString::fromStdString(SimTestServer::MonitorPassword);
        CWebServiceProxy adapter(env.url(), AdapterTestServer::caFile(), true, QString(), QString(), QString(), settings);

        QCOMPARE(adapter.isLoggedIn(), connects);
        QCOMPARE(adapter.isConnected(), connects);
        QCOMPARE(env.sim.requestLog().count("Login") > 0, connects);
        if (!connects)
            QCOMPARE(env.sim.requestLog().size(), std::size_t(0));
        const QString log = PendrelTest::readLogFiles();
        QCOMPARE(log.count(RefusalWarning), warningsBefore + (connects ? 0 : 1));
        if (!connects) {
            const QString warning = log.mid(log.lastIndexOf(RefusalWarning)).section(QLatin1Char('\n'), 0, 0);
            QVERIFY2(warning.startsWith(RefusalWarning + QStringLiteral("localhost:%1 was refused").arg(env.server.port())),
                     qPrintable(warning));
            QVERIFY2(warning.contains(reason), qPrintable(warning));
        }
    }

    // Without a CA file there is no connection at all, never an unverified one.
    void missingCaFileLeavesTheAdapterUnconnected()
    {
        AdapterTestServer env;
        CWebServiceProxy adapter(env.url(), AdapterTestServer::applicationDirectory() + "certificate/cacert.pem",
                                 true, QString(), QString(), QString(), AdapterTestServer::monitorPasswordFile());

        QVERIFY(!adapter.isConnected());
        QCOMPARE(adapter.autoConnect(), 1);
        QCOMPARE(adapter.getMainStatus(nullptr), 1);
        QCOMPARE(env.sim.requestLog().size(), std::size_t(0));
        QCOMPARE(env.sim.acceptedConnections(), 0);
        QVERIFY(PendrelTest::readLogFiles().contains(QStringLiteral("initSoapSsl failed")));
    }

    // A CA file that cannot serve is named in the log with the reason, and
    // nothing is sent.
    void caFileFaultIsNamed_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no file
        QTest::addColumn<QString>("reason");
        // What the login page is told.
        QTest::addColumn<int>("kind");
        QFile trusted(AdapterTestServer::caFile());
        QVERIFY(trusted.open(QIODevice::ReadOnly));
        const QByteArray pem = trusted.readAll();
        const qsizetype begin = pem.indexOf("-----\n") + 6;
        const QByteArray der = QByteArray::fromBase64(pem.mid(begin, pem.indexOf("-----END") - begin));
        QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        using Reason = CDeploymentFileFaults::Reason;
        QTest::newRow("missing") << QByteArray() << QStringLiteral("it does not exist") << int(Reason::Missing);
        QTest::newRow("empty") << QByteArray("") << QStringLiteral("it is empty") << int(Reason::Empty);
        QTest::newRow("not PEM") << QByteArray("this is no certificate\n")
                                 << QStringLiteral("it is not PEM: it holds no certificate between")
                                 << int(Reason::NotPem);
        QTest::newRow("PEM cut short") << pem.left(pem.size() / 2)
                                       << QStringLiteral("it is not PEM: it holds no certificate between")
                                       << int(Reason::NotPem);
        QTest::newRow("UTF-16") << QByteArray(utf16.encode(QString::fromLatin1(pem)))
                                << QStringLiteral("it is not UTF-8 text (it is UTF-16)")
                                << int(Reason::Utf16);
        QTest::newRow("DER") << der << QStringLiteral("it is not PEM: it holds a certificate in DER form")
                             << int(Reason::NotPem);
    }
    void caFileFaultIsNamed()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QFETCH(int, kind);
        const QString path = AdapterTestServer::applicationDirectory() + QStringLiteral("odd-ca.pem");
        QFile::remove(path);
        if (!content.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(content), content.size());
        }
        const auto removeFile = qScopeGuard([&] { QFile::remove(path); });
        AdapterTestServer env;
        QVERIFY2(env.server.started(), env.server.error().c_str());
        const qsizetype logStart = PendrelTest::readLogFiles().size();
        CWebServiceProxy adapter(env.url(), path, true, QString(), QString(), QString(),
                                 AdapterTestServer::monitorPasswordFile());
        QVERIFY(!adapter.isConnected());
        QCOMPARE(env.sim.acceptedConnections(), 0);
        const QString log = PendrelTest::readLogFiles().mid(logStart);
        QVERIFY2(log.contains(QStringLiteral("ERROR root <> - CWebServiceProxy: the CA file %1 is not read - %2")
                                  .arg(path, reason)),
                 qPrintable(log));
        const QList<CDeploymentFileFaults::Fault> faults = CDeploymentFileFaults::current();
        QVERIFY(!faults.isEmpty());
        QCOMPARE(int(faults.first().file), int(CDeploymentFileFaults::File::CaFile));
        QCOMPARE(faults.first().path, path);
        QCOMPARE(int(faults.first().reason), kind);
        // A CA file that serves clears the fault.
        CWebServiceProxy trusted(env.url(), AdapterTestServer::caFile(), true, QString(), QString(), QString(),
                                 AdapterTestServer::monitorPasswordFile());
        QVERIFY(trusted.isConnected());
        for (const CDeploymentFileFaults::Fault &fault : CDeploymentFileFaults::current())
            QVERIFY(fault.file != CDeploymentFileFaults::File::CaFile);
    }

    // The endpoint is built from a valid host and port only.
    void badHostOrPortSendsNothing_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port"); // -1: the server's
        QTest::newRow("path in the host") << QStringLiteral("localhost/evil") << -1;
        QTest::newRow("user in the host") << QStringLiteral("user@localhost") << -1;
        QTest::newRow("port 0") << QStringLiteral("localhost") << 0;
        QTest::newRow("port 70000") << QStringLiteral("localhost") << 70000;
    }

    void badHostOrPortSendsNothing()
    {
        QFETCH(QString, host);
        QFETCH(int, port);
        AdapterTestServer env;
        auto adapter = env.adapter(false);
        QVERIFY(!adapter->connectToServer(host, port < 0 ? env.server.port() : port));
        QVERIFY(!adapter->isConnected());
        QCOMPARE(env.sim.requestLog().size(), std::size_t(0));
    }

    // A refused operator login returns the server's code, and the console
    // stays logged in as the monitoring user.
    void refusedOperatorFallsBackToMonitor()
    {
        AdapterTestServer env;
        auto adapter = env.adapter();
        env.sim.requestLog().clear();

        QCOMPARE(adapter->login(Alice, QStringLiteral("wrong")), int(LoginFailed));

        const auto logins = env.sim.requestLog().entriesFor("Login");
        QCOMPARE(logins.size(), std::size_t(2));
        QVERIFY(logins[0].body.find("<ns1:userName>alice</ns1:userName>") != std::string::npos);
        QVERIFY(logins[1].body.find("<ns1:userName>Monitor</ns1:userName>") != std::string::npos);
        QCOMPARE(logins[1].resultCode, 0u);
        QVERIFY(adapter->isLoggedIn());
        CMainStatus status;
        QCOMPARE(adapter->getMainStatus(&status), 0);
        QCOMPARE(status.getCurrentUser().getName(), QStringLiteral("Monitor"));
    }

    // A refused monitoring login is not retried.
    void refusedMonitorIsNotRetried()
    {
        AdapterTestServer env;
        AdapterTestServer::writeMonitorPasswordFile("Wrongpw0000");
        auto adapter = env.adapter();

        const std::vector<std::string> expected = {"Login", "GetVersion", "GetVersion"};
        QCOMPARE(operations(env.sim), expected);
        QVERIFY(!adapter->isLoggedIn());
    }

    // Without the deployment's password file (or with one others can read,
    // or one in UTF-16) the monitoring login is skipped, and the log says
    // why; an operator can still log in. No password of a file in UTF-16 is
    // sent: it would be other characters than the ones typed.
    void withoutMonitorPasswordOnlyOperatorsLogIn_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no file
        QTest::addColumn<int>("permissions");
        QTest::addColumn<QString>("told");
        const QByteArray password = QByteArray::fromStdString(SimTestServer::MonitorPassword);
        const int owner = int(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QTest::newRow("no file") << QByteArray() << owner << QStringLiteral("- it does not exist -");
        QTest::newRow("file readable by others") << password << int(owner | QFileDevice::ReadOther)
                                                 << QStringLiteral("is open to the group or to others");
        QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        QTest::newRow("file in UTF-16") << QByteArray(utf16.encode(QString::fromLatin1(password + "\r\n"))) << owner
                                        << QStringLiteral("is not used - it is not UTF-8 text (it is UTF-16)");
    }

    void withoutMonitorPasswordOnlyOperatorsLogIn()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, permissions);
        QFETCH(QString, told);
        QFile::remove(AdapterTestServer::monitorPasswordFile());
        if (!content.isNull())
            AdapterTestServer::writeMonitorPasswordFile(content, QFileDevice::Permissions(permissions));
        const qsizetype logStart = PendrelTest::readLogFiles().size();
        AdapterTestServer env;
        auto adapter = env.adapter();

        const std::vector<std::string> expected = {"GetVersion"};
        QCOMPARE(operations(env.sim), expected);
        QVERIFY(!adapter->isLoggedIn());
        const QString log = PendrelTest::readLogFiles().mid(logStart);
        QVERIFY(log.contains(QStringLiteral("the monitoring login is skipped")));
        QVERIFY2(log.contains(AdapterTestServer::monitorPasswordFile() + QLatin1Char(' ') + told), qPrintable(log));
        QCOMPARE(adapter->login(Alice, alicePassword()), 0);
        QVERIFY(adapter->isLoggedIn());
    }

    // The password leaves with the operator: an automatic reconnection after
    // a logout would send none.
    void logoutClearsThePassword()
    {
        AdapterTestServer env;
        CWebServiceProxy adapter(env.url(), AdapterTestServer::caFile(), false, Alice, alicePassword(), QString());
        QVERIFY(adapter.connectToServer(env.url()));
        QCOMPARE(adapter.login(Alice, alicePassword()), 0);
        QCOMPARE(adapter.logout(), 0);
        QVERIFY(!adapter.isLoggedIn());

        env.sim.requestLog().clear();
        QCOMPARE(adapter.autoConnect(), int(LoginFailed));
        const auto logins = env.sim.requestLog().entriesFor("Login");
        QCOMPARE(logins.size(), std::size_t(1));
        QVERIFY(logins[0].body.find(SimTestServer::AlicePassword) == std::string::npos);
        QVERIFY(logins[0].body.find("<ns1:userName>alice") == std::string::npos);
    }

    // In default-user mode a logout returns to the monitoring user.
    void logoutReturnsToMonitor()
    {
        AdapterTestServer env;
        auto adapter = env.adapter();
        QCOMPARE(adapter->login(QStringLiteral("bob"), QString::fromStdString(SimTestServer::BobPassword)), 0);
        env.sim.requestLog().clear();

        QCOMPARE(adapter->logout(), 0);

        const std::vector<std::string> expected = {"Logout", "Login"};
        QCOMPARE(operations(env.sim), expected);
        QVERIFY(env.sim.requestLog().entriesFor("Login")[0].body.find("Monitor") != std::string::npos);
        QVERIFY(adapter->isLoggedIn());
    }

    // The interface version picks the message forms: the player mode from
    // PlayerMode2 / Mode2 from 1.1 on, ChangeMode2 from 1.1 on, the
    // file-system state from 1.2 on; an unknown version keeps the older ones.
    void versionGatesChooseTheMessages_data()
    {
        QTest::addColumn<std::string>("version");
        QTest::addColumn<QString>("adapterVersion");
        QTest::addColumn<bool>("modes2");
        QTest::addColumn<bool>("fileSystemState");
        QTest::newRow("1.0") << std::string("1.0") << QStringLiteral("1.0") << false << false;
        QTest::newRow("1.1") << std::string("1.1") << QStringLiteral("1.1") << true << false;
        QTest::newRow("1.2") << std::string("1.2") << QStringLiteral("1.2") << true << true;
        QTest::newRow("no version") << std::string("nil") << QString() << false << false;
    }

    void versionGatesChooseTheMessages()
    {
        QFETCH(std::string, version);
        QFETCH(QString, adapterVersion);
        QFETCH(bool, modes2);
        QFETCH(bool, fileSystemState);
        AdapterTestServer env;
        env.setApiVersion(version);
        env.sim.state().access([](CSimStateData &data) {
            data.player.changeMode(ns1__PlayerMode2__Slave, 0);
            data.mainStatus.fileSystemState = ns1__FileSystemState__FileSystemCheckRunning;
        });
        auto adapter = env.adapter();
        QCOMPARE(adapter->apiVersion(), adapterVersion);
        QVERIFY(adapter->isLoggedIn());

        CMainStatus mainStatus;
        mainStatus.setFileSystemState(FileSystemState::NotAvailable);
        QCOMPARE(adapter->getMainStatus(&mainStatus), 0);
        const PlayerMode expectedMode = modes2 ? PlayerMode::Slave : PlayerMode::Manual;
        QCOMPARE(mainStatus.getPlayerMode(), expectedMode);
        QCOMPARE(mainStatus.getFileSystemState(),
                 fileSystemState ? FileSystemState::FileSystemCheckRunning : FileSystemState::NotAvailable);
        CPlayerStatus playerStatus;
        QCOMPARE(adapter->getPlayerStatus(&playerStatus), 0);
        QCOMPARE(playerStatus.getMode(), expectedMode);

        QCOMPARE(adapter->login(Alice, alicePassword()), 0);
        env.sim.requestLog().clear();
        QCOMPARE(adapter->changeMode(PlayerMode::Slave), 0);
        if (modes2) {
            QCOMPARE(env.sim.requestLog().count("ChangeMode2"), std::size_t(1));
        } else {
            const auto sent = env.sim.requestLog().entriesFor("ChangeMode");
            QCOMPARE(sent.size(), std::size_t(1));
            QVERIFY(sent[0].body.find("<ns1:newMode>Manual</ns1:newMode>") != std::string::npos);
        }
    }

    // After the server closes an idle kept-alive connection the next call
    // opens a new one and succeeds; the session follows the client.
    void droppedIdleConnectionIsReplaced()
    {
        AdapterTestServer env;
        auto adapter = env.adapter();
        QCOMPARE(env.sim.acceptedConnections(), 1);

        QVERIFY(dropIdleConnections(env.sim));
        CMainStatus status;
        QCOMPARE(adapter->getMainStatus(&status), 0);

        QCOMPARE(env.sim.acceptedConnections(), 2);
        QCOMPARE(status.getCurrentUser().getName(), QStringLiteral("Monitor"));
        QCOMPARE(env.sim.requestLog().count("Login"), std::size_t(2));
    }

    // A server may close a kept-alive connection right after its answer
    // without announcing it. The next request, an action that must never be
    // carried out twice, goes on a new connection in the same session, and
    // the server receives every request exactly once.
    void connectionClosedAfterAnswerIsReplaced()
    {
        AdapterTestServer env;
        auto adapter = env.adapter();
        env.sim.requestLog().clear();
        const int connectionsBefore = env.sim.acceptedConnections();
        QVERIFY(env.sim.faults().add("GetMainStatus", CSimFault::closeAfterAnswer()));

        CMainStatus status;
        QCOMPARE(adapter->getMainStatus(&status), 0);
        QVERIFY(waitForConnectionsToEnd(env.sim));
        QCOMPARE(adapter->play(), int(NotAllowedForRole));
        QCOMPARE(adapter->getMainStatus(&status), 0);

        QCOMPARE(env.sim.acceptedConnections(), connectionsBefore + 1);
        QCOMPARE(operations(env.sim), (std::vector<std::string> {"GetMainStatus", "Play", "GetMainStatus"}));
        const std::vector<CSimRequestEntry> sent = env.sim.requestLog().entries();
        QCOMPARE(sent[1].user, std::string("Monitor"));
        QVERIFY(sent[1].connectionId != sent[0].connectionId);
    }

    // gSOAP gathers each text of an answer in its look-aside buffer, which
    // the adapter keeps from one request to the next; one grown by a long
    // text (a document carried as text: a name that long is refused) is
    // freed at the latest with the next main status, and the next answers
    // read as before.
    void longTextBufferIsNotKeptAfterItsAnswer()
    {
        AdapterTestServer env;
        auto adapter = env.adapter();
        const std::string longText(256 * 1024, 'n');
        QVERIFY(env.sim.faults().add("GetVersionDetails", CSimFault::rawBody(CSimCannedBody::valueAt(
                                                              "GetVersionDetails", {"data"}, longText))));
        QString details;
        QCOMPARE(adapter->getVersionDetails(details), 0);
        QCOMPARE(details, QString::fromStdString(longText));
        CMainStatus status;
        QCOMPARE(adapter->getMainStatus(&status), 0);
        QVERIFY(adapter->soapProxy());
        QVERIFY2(adapter->soapProxy()->soap->lablen < longText.size(),
                 qPrintable(QString::number(adapter->soapProxy()->soap->lablen)));
        for (int request = 0; request < 3; ++request) {
            status = CMainStatus();
            QCOMPARE(adapter->getMainStatus(&status), 0);
            QCOMPARE(status.getAuditoriumName(), QStringLiteral("Auditorium 1"));
        }
    }

    // Time-outs set by the caller still hold after the adapter connects anew.
    void timeOutsSurviveANewConnection()
    {
        AdapterTestServer env;
        auto adapter = env.adapter();
        adapter->setTimeOut(3, 4);
        QVERIFY(adapter->connectToServer(env.url()));
        QVERIFY(adapter->soapProxy());
        QCOMPARE(adapter->soapProxy()->soap->recv_timeout, 3);
        QCOMPARE(adapter->soapProxy()->soap->send_timeout, 4);
        QCOMPARE(adapter->soapProxy()->soap->transfer_timeout, CWebServiceProxy::TRANSFER_TIMEOUT_FACTOR * 4);
    }

    // With sessions bound to the connection, a dropped connection ends the
    // operator's session: requests get the server's refusal, the adapter
    // logs nobody in again, and a failed connection check marks it logged
    // out.
    void lostSessionIsNotReplacedBehindTheOperatorsBack()
    {
        AdapterTestServer env;
        env.sim.state().access([](CSimStateData &data) { data.sessions.setMode(SimSessionMode::PerConnection); });
        auto adapter = env.adapter();
        QCOMPARE(adapter->login(Alice, alicePassword()), 0);
        env.sim.requestLog().clear();

        QVERIFY(dropIdleConnections(env.sim));
        CPlayerStatus status;
        QCOMPARE(adapter->getPlayerStatus(&status), int(NotLoggedIn));
        QCOMPARE(adapter->play(), int(NotLoggedIn));
        QVERIFY(adapter->isConnected());

        env.sim.stop();
        QVERIFY(!adapter->isConnected());
        QVERIFY(!adapter->isLoggedIn());
        QCOMPARE(env.sim.requestLog().count("Login"), std::size_t(0));
    }

    // A server that accepts the connection and never answers the TLS
    // handshake (a paused process, a hung service) holds a new connection
    // for the connect time-out. Breaking the calls off from another thread
    // ends the handshake at once, as it ends the wait for an answer, and
    // nothing goes out before the calls are allowed again.
    void brokenOffHandshakeEndsAtOnce()
    {
        AdapterTestServer env;
        auto adapter = env.adapter();
        SilentPeer silentPeer;
        QVERIFY(silentPeer.port() > 0);
        std::atomic<bool> connected {true};
        std::atomic<bool> ended {false};
        std::thread requests([&] {
            connected.store(
                adapter->connectToServer(QStringLiteral("https://127.0.0.1:%1").arg(silentPeer.port())));
            ended.store(true);
        });
        const auto join = qScopeGuard([&] { requests.join(); });
        QVERIFY(silentPeer.accept(4000));
        // The console's hello has arrived: the handshake waits for the peer.
        QVERIFY(silentPeer.heard(4000));
        QVERIFY(!ended.load());

        QElapsedTimer brokenOff;
        brokenOff.start();
        adapter->abortCalls();
        // Far below the connect time-out that ends the handshake otherwise.
        const qint64 boundMs = CWebServiceProxy::CONNECT_TIMEOUT * 1000 / 2;
        QTRY_VERIFY_WITH_TIMEOUT(ended.load(), int(boundMs));
        QVERIFY2(brokenOff.elapsed() < boundMs, qPrintable(QString::number(brokenOff.elapsed())));
        QVERIFY(!connected.load());
        // No other connection was tried while the calls were broken off.
        QVERIFY(!silentPeer.hasAnotherConnection());

        adapter->allowCalls();
        QVERIFY(adapter->connectToServer(env.url()));
    }

    // No password reaches the log or the standard output, whatever happens
    // to the logins.
    void passwordsAreNeverPrinted()
    {
        const QByteArray wrong = "Wr0ng-Secret-42";
        StdoutCapture capture;
        {
            AdapterTestServer env;
            auto adapter = env.adapter();
            adapter->login(Alice, alicePassword());
            adapter->logout();
            adapter->login(Alice, QString::fromLatin1(wrong));
            env.sim.faults().add("Login", CSimFault::soapFault());
            adapter->login(Alice, alicePassword());
        }
        const QByteArray printed = capture.text();

        QVERIFY(PendrelTest::readLogFiles().contains(QStringLiteral("CWebServiceProxy::login() called")));
        for (const QByteArray &secret : {QByteArray::fromStdString(SimTestServer::MonitorPassword),
                                         QByteArray::fromStdString(SimTestServer::AlicePassword), wrong}) {
            QVERIFY2(!printed.contains(secret), secret.constData());
            QVERIFY2(PendrelTest::isAbsentFromLog(QString::fromLatin1(secret)), secret.constData());
        }
    }
};

PENDREL_TEST_MAIN(TestServerConnection)
#include "tst_serverconnection.moc"
