#pragma once

#include "SimTestServer.h"

#include <QFileDevice>
#include <QString>

#include <memory>

class CWebServiceProxy;

// The simulator for one adapter test (SimTestServer: the test PKI, the
// monitoring password and the operators "alice" and "bob"), with the
// console's side laid out in the test's application directory: the
// monitoring password file and the endpoint URL.
class AdapterTestServer
{
public:
    explicit AdapterTestServer(const std::string &certificate = "server");

    // "https://<host>:<port>".
    QString url(const QString &host = QStringLiteral("localhost")) const;
    static QString caFile();
    // The test's application directory, with a trailing "/".
    static QString applicationDirectory();
    // Writes the monitoring password file of the application directory.
    static QString writeMonitorPasswordFile(const QByteArray &content = QByteArray::fromStdString(
                                                SimTestServer::MonitorPassword),
                                            QFileDevice::Permissions permissions = QFileDevice::ReadOwner
                                                                                   | QFileDevice::WriteOwner);
    static QString monitorPasswordFile();

    // An adapter in default-user mode for this server; with autoConnect it
    // has connected and logged in as the monitoring user on return.
    std::unique_ptr<CWebServiceProxy> adapter(bool autoConnect = true) const;

    // For a test class's initTestCase(): the test log started, the
    // monitoring password file written, the server started and, unless
    // adapter is null, an adapter logged in as the monitoring user. False
    // when the server did not start or the login failed.
    static bool startForTestCase(std::unique_ptr<AdapterTestServer> &env,
                                 std::unique_ptr<CWebServiceProxy> *adapter = nullptr);

    // Sets the interface version the simulator reports ("1.0", "nil", ...).
    void setApiVersion(const std::string &version);

    SimTestServer server;
    CSimulator &sim;
};

// A started simulator and an adapter logged in as an operator, for test
// classes that open one per test function (open() in init(), close() in
// cleanup()).
struct OperatorSession
{
    // False when the simulator did not start or the login was refused.
    bool open(const QString &user, const std::string &password);
    void close();

    std::unique_ptr<AdapterTestServer> env;
    std::unique_ptr<CWebServiceProxy> adapter;
};
