/*
 * Turns the program's arguments into a server configuration and a set of values held until a
 * simulator exists. parse() must succeed first; the caller then builds the simulator from config()
 * and passes it to apply(), which carries the remaining values into its state and clock. Options
 * are checked one after another, so the first bad one decides the message.
 */
#include "CSimCommandLine.h"

#include "CSimSeedLoader.h"
#include "CSimulator.h"

#include <QCommandLineParser>
#include <QFile>

// Values are stored while they are checked, so after a failure some members already hold new
// values. Use them only when this returns true.
bool CSimCommandLine::parse(const QStringList &arguments, QString *error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Simulates the media server's SOAP service over HTTPS on loopback.");
    parser.addHelpOption();
    const QCommandLineOption port("port", "Port to listen on; 0 picks a free one (printed).", "port",
                                  QString::number(CSimulatorConfig::DefaultPort));
    const QCommandLineOption cert("cert", "Server certificate (PEM).", "file");
    const QCommandLineOption key("key", "Private key of the certificate (PEM, unencrypted).", "file");
    const QCommandLineOption apiVersion("api-version", "Interface version answered: 1.0, 1.1, 1.2 or nil.", "version");
    const QCommandLineOption passwordFile("monitor-password-file",
                                          "File holding the password of the monitoring account Monitor.", "file");
    const QCommandLineOption sessionMode("session-mode",
                                         "client: a session outlives a dropped connection (default); "
                                         "connection: it ends with its connection.",
                                         "mode", "client");
    const QCommandLineOption timeScale("time-scale", "Simulated seconds per real second.", "factor", "1");
    const QCommandLineOption seed("seed", "Seed file (JSON) with users, product information and version.", "file");
    const QCommandLineOption logRequests("log-requests", "Print every request (passwords masked).");
    parser.addOptions({port, cert, key, apiVersion, passwordFile, sessionMode, timeScale, seed, logRequests});
    // Taken before the arguments are read, so the usage text is there on every way out.
    m_helpText = parser.helpText();

    const auto fail = [&](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    // A request for help counts as a failure with an empty message, which main() answers with the
    // usage and exit code 0. It comes before the required options, so --help works without --cert
    // and --key.
    if (parser.isSet("help"))
        return fail(QString());

    bool ok = false;
    m_config.port = parser.value(port).toInt(&ok);
    // Text such as "80a" clears ok, while 70000 converts well and is caught by the range.
    if (!ok || m_config.port < 0 || m_config.port > 65535)
        return fail("--port needs a number from 0 to 65535");
    m_config.certificateFile = parser.value(cert).toStdString();
    m_config.keyFile = parser.value(key).toStdString();
    if (m_config.certificateFile.empty() || m_config.keyFile.empty())
        return fail("--cert and --key are required");
    // Without the option m_apiVersion stays empty, and apply() leaves the state's version alone.
    if (parser.isSet(apiVersion)) {
        m_apiVersion = CSimApiVersion::parse(parser.value(apiVersion).toStdString());
        if (!m_apiVersion)
            return fail("--api-version takes 1.0, 1.1, 1.2 (any <major>.<minor>) or nil");
    }
    const QString mode = parser.value(sessionMode);
    if (mode != "client" && mode != "connection")
        return fail("--session-mode takes client or connection");
    m_sessionMode = mode == "client" ? SimSessionMode::PerClient : SimSessionMode::PerConnection;
    m_timeScale = parser.value(timeScale).toDouble(&ok);
    if (!ok || m_timeScale <= 0)
        return fail("--time-scale needs a positive number");
    m_monitorPasswordFile = parser.value(passwordFile);
    m_seedFile = parser.value(seed);
    m_logRequests = parser.isSet(logRequests);
    return true;
}

bool CSimCommandLine::apply(CSimulator &simulator, QString *error) const
{
    // The seed goes in first, so that a version or password given as an option has the last word.
    if (!m_seedFile.isEmpty() && !CSimSeedLoader::loadFile(m_seedFile, simulator.state(), error))
        return false;
    std::string password;
    // Read before the state is touched below: an unreadable file then changes neither version,
    // session mode nor clock.
    if (!m_monitorPasswordFile.isEmpty() && !readMonitorPassword(password, error))
        return false;
    simulator.state().access([&](CSimStateData &data) {
        if (m_apiVersion)
            data.apiVersion = *m_apiVersion;
        data.sessions.setMode(m_sessionMode);
        if (!m_monitorPasswordFile.isEmpty())
            data.users.setMonitorPassword(password);
    });
    // With a factor of 60, one real second is a simulated minute. No start time is given, so the
    // clock begins at the wall clock's time.
    simulator.clock().setRealTime(m_timeScale);
    return true;
}

bool CSimCommandLine::readMonitorPassword(std::string &password, QString *error) const
{
    QFile file(m_monitorPasswordFile);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QString("cannot read the password file %1: %2").arg(m_monitorPasswordFile, file.errorString());
        return false;
    }
    // The first line is the password; its line end is not part of it.
    QByteArray line = file.readLine();
    // A loop, because a line may end in two characters: "abc\r\n" becomes "abc". Blanks are kept
    // as part of the password.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    // A blank first line is refused even when later lines hold text.
    if (line.isEmpty()) {
        if (error)
            *error = QString("the password file %1 is empty").arg(m_monitorPasswordFile);
        return false;
    }
    password = line.toStdString();
    return true;
}
