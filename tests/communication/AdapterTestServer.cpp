/*
 * Sets up both sides of an adapter test: the simulator, and the files and adapter that the console
 * needs to talk to it. startForTestCase() does it for a whole test class, and
 * OperatorSession::open() for one test function. Both report a server that did not start or a
 * login that failed by returning false.
 */
#include "AdapterTestServer.h"

#include "TestLog.h"

#include "CWebServiceProxy.h"

#include <QDir>
#include <QFile>

// sim is bound to a member of server, so server has to stay declared before it.
AdapterTestServer::AdapterTestServer(const std::string &certificate) : server(certificate), sim(server.sim)
{
}

QString AdapterTestServer::url(const QString &host) const
{
    return QStringLiteral("https://%1:%2").arg(host).arg(server.port());
}

QString AdapterTestServer::caFile()
{
    return QString::fromStdString(SimTestServer::pkiFile("cacert.pem"));
}

QString AdapterTestServer::applicationDirectory()
{
    const QString directory = QString::fromLocal8Bit(qgetenv("PENDREL_APP_DIR"));
    QDir().mkpath(directory);
    return directory + QLatin1Char('/');
}

QString AdapterTestServer::monitorPasswordFile()
{
    return applicationDirectory() + QStringLiteral("monitor-password");
}

bool AdapterTestServer::startForTestCase(std::unique_ptr<AdapterTestServer> &env,
                                         std::unique_ptr<CWebServiceProxy> *adapter)
{
    PendrelTest::startTestLog();
    // Has to come before adapter() below, which logs in with the password from this file.
    writeMonitorPasswordFile();
    env = std::make_unique<AdapterTestServer>();
    if (!env->server.started()) {
        qWarning("the simulator did not start: %s", env->server.error().c_str());
        return false;
    }
    if (!adapter)
        return true;
    *adapter = env->adapter();
    return (*adapter)->isLoggedIn();
}

QString AdapterTestServer::writeMonitorPasswordFile(const QByteArray &content, QFileDevice::Permissions permissions)
{
    const QString path = monitorPasswordFile();
    QFile file(path);
    // A file left from an earlier call may have permissions that forbid writing; removing it first
    // lets the new one be opened.
    file.remove();
    if (file.open(QIODevice::WriteOnly)) {
        file.write(content);
        file.close();
    }
    file.setPermissions(permissions);
    return path;
}

std::unique_ptr<CWebServiceProxy> AdapterTestServer::adapter(bool autoConnect) const
{
    return std::make_unique<CWebServiceProxy>(url(), caFile(), autoConnect, QString(), QString(), QString(),
                                              monitorPasswordFile());
}

void AdapterTestServer::setApiVersion(const std::string &version)
{
    const CSimApiVersion parsed = *CSimApiVersion::parse(version);
    sim.state().access([&](CSimStateData &data) { data.apiVersion = parsed; });
}

bool OperatorSession::open(const QString &user, const std::string &password)
{
    env = std::make_unique<AdapterTestServer>();
    if (!env->server.started())
        return false;
    adapter = env->adapter();
    return adapter->login(user, QString::fromStdString(password)) == 0;
}

void OperatorSession::close()
{
    // The adapter goes first, while the server it is connected to still exists.
    adapter.reset();
    env.reset();
}
