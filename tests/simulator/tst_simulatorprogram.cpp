/*
 * Runs the simulator as a child process and judges it from outside, by its exit code, its two
 * output streams and its answers to a SOAP client. Tests that need a serving program wait in
 * listeningPort, which finds the port and hands back the output consumed on the way; they append
 * the rest to the same buffer after the process has ended. The tests of a bad set-up skip that
 * step and wait for the program to give up by itself. The password file has one fixed path in the
 * sandbox directory, so each write replaces the content of the one before.
 */
#include "PendrelTestMain.h"
#include "SimTestClient.h"
#include "SimTestServer.h"

#include <QProcess>
#include <QRegularExpression>

#include <csignal>

// The program pendrel-simulator: its options, the port it prints, its
// request printing and a clean stop on SIGINT and SIGTERM.

namespace {
const QString Program = PENDREL_SIMULATOR_PROGRAM;

QStringList pkiOptions()
{
    return {"--cert", QString::fromStdString(SimTestServer::pkiFile("server.pem")), "--key",
            QString::fromStdString(SimTestServer::pkiFile("server.key"))};
}

// Returns an empty string if the file cannot be opened. The file is closed, and so flushed, when
// the local QFile goes out of scope, before a caller can start the process that reads it.
QString writePasswordFile(const QByteArray &content)
{
    const QString path = PendrelTest::sandboxDirectory() + "/monitor-password";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(content);
    return path;
}

// Reads the standard output until the listening line; its port, or 0.
int listeningPort(QProcess &process, QByteArray &output)
{
    static const QRegularExpression line("listening on https://127\\.0\\.0\\.1:(\\d+)\\n");
    // At most 100 rounds of up to 100 ms, so a silent program is given up after about ten seconds.
    for (int i = 0; i < 100; ++i) {
        const QRegularExpressionMatch match = line.match(QString::fromUtf8(output));
        if (match.hasMatch())
            return match.captured(1).toInt();
        // A wait that merely timed out leads to another round. Only a process that is no longer
        // running ends the search early, and data that came just before its exit is still read,
        // because the wait then succeeds.
        if (!process.waitForReadyRead(100) && process.state() != QProcess::Running)
            return 0;
        // Reading takes the bytes out of the process object, so they are kept in the caller's
        // buffer for its later checks and failure messages.
        output += process.readAllStandardOutput();
    }
    return 0;
}
} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table for its
// namesake, which then runs once per row.
class TestSimulatorProgram : public QObject
{
    Q_OBJECT
private slots:
    void servesUntilStopped_data()
    {
        QTest::addColumn<int>("stopSignal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void servesUntilStopped()
    {
        QFETCH(int, stopSignal);
        // The file ends in a line break but the login below sends the password without one, so the
        // program has to strip it.
        const QString passwordFile = writePasswordFile("Progmon4321\n");
        QVERIFY(!passwordFile.isEmpty());
        QProcess process;
        // Port 0 lets the system pick a free port, so the test cannot collide with another server;
        // the real number is known only from the output.
        process.start(Program, pkiOptions() + QStringList{"--port", "0", "--monitor-password-file", passwordFile,
                                                          "--seed", PENDREL_SIMULATOR_DATA_DIR "/demo-seed.json",
                                                          "--api-version", "1.1", "--session-mode", "connection",
                                                          "--time-scale", "60", "--log-requests"});
        QVERIFY(process.waitForStarted());
        QByteArray output;
        const int port = listeningPort(process, output);
        QVERIFY2(port > 0, output.constData());

        SimTestClient client(port);
        QCOMPARE(client.login("Monitor", "Progmon4321").result, 0u);
        QCOMPARE(client.login("projectionist", "demo-projection").result, 0u);
        _ns1__GetVersionResponse version;
        QCOMPARE(client.getVersion(version).status, SOAP_OK);
        // The version is a pointer that may be null; the check leaves the test before the next
        // line would dereference it.
        QVERIFY(version.apiVersion);
        QCOMPARE(version.apiVersion->Minor, 1u);
        // The session stays with its connection.
        client.disconnect();
        // Logging out needs a new connection, and with the session mode "connection" the login
        // does not carry over to it.
        QCOMPARE(client.logout().result, CSimResultCodes::value(SimResult::NotLoggedIn));

        ::kill(process.processId(), stopSignal);
        // On a timeout the test returns here, and the destructor of QProcess kills the child, so
        // no simulator is left behind.
        QVERIFY(process.waitForFinished(5000));
        // A process killed by the signal itself would be reported as a crash; a normal exit shows
        // that the program caught the signal and returned.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        output += process.readAllStandardOutput();
        QVERIFY(output.contains("Login user=- result=0"));
        QVERIFY(output.contains("<ns1:password>***</ns1:password>"));
        // The requests of both logins were printed by now, so this covers the password from the
        // file as well as the other user's.
        QVERIFY(!output.contains("Progmon4321"));
        QVERIFY(!output.contains("demo-projection"));
        QVERIFY(output.contains("stopping"));
    }

    // A background job of a script starts with SIGINT ignored; the simulator
    // keeps it so and stops on SIGTERM only.
    void keepsAnIgnoredInterrupt()
    {
        QProcess process;
        // Must be set before start(): it runs in the child between fork and exec. An ignored
        // signal stays ignored across exec, whereas a handler would be reset to the default.
        process.setChildProcessModifier([] { ::signal(SIGINT, SIG_IGN); });
        process.start(Program, pkiOptions() + QStringList{"--port", "0"});
        QVERIFY(process.waitForStarted());
        QByteArray output;
        QVERIFY2(listeningPort(process, output) > 0, output.constData());

        ::kill(process.processId(), SIGINT);
        ::kill(process.processId(), SIGTERM);
        QVERIFY(process.waitForFinished(5000));
        QCOMPARE(process.exitCode(), 0);
        output += process.readAllStandardOutput();
        // Both signals were sent back to back, so the name in the message tells which one the
        // program acted on.
        QVERIFY2(output.contains("stopping on SIGTERM"), output.constData());
    }

    // Exit code 2 stands for a command line that is refused, 1 for well-formed options that name a
    // file the program cannot use.
    void refusesBadSetUp_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        const QStringList pki = pkiOptions();
        QTest::newRow("no certificate") << QStringList{"--port", "0"} << 2 << "--cert and --key are required";
        // Ports end at 65535. The certificate options are valid here, so the port is the only
        // thing to complain about.
        QTest::newRow("bad port") << pki + QStringList{"--port", "70000"} << 2 << "--port";
        QTest::newRow("bad version") << pki + QStringList{"--api-version", "2"} << 2 << "--api-version";
        QTest::newRow("bad session mode") << pki + QStringList{"--session-mode", "forever"} << 2 << "--session-mode";
        QTest::newRow("bad time scale") << pki + QStringList{"--time-scale", "0"} << 2 << "--time-scale";
        QTest::newRow("unknown option") << pki + QStringList{"--verbose"} << 2 << "verbose";
        QTest::newRow("missing password file")
            << pki + QStringList{"--port", "0", "--monitor-password-file", "/nonexistent/password"} << 1
            << "/nonexistent/password";
        QTest::newRow("bad seed") << pki + QStringList{"--port", "0", "--seed", "/nonexistent/seed.json"} << 1
                                  << "/nonexistent/seed.json";
        QTest::newRow("bad certificate")
            << QStringList{"--port", "0", "--cert", "/nonexistent.pem", "--key", "/nonexistent.key"} << 1
            << "cannot load the certificate";
    }

    void refusesBadSetUp()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QProcess process;
        process.start(Program, arguments);
        // A program that wrongly accepts its arguments would go on serving, so the test fails here
        // after five seconds instead of hanging.
        QVERIFY(process.waitForFinished(5000));
        QCOMPARE(process.exitCode(), exitCode);
        const QString errors = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(errors.contains(message), qPrintable(errors));
    }

    void emptyPasswordFileIsRefused()
    {
        // Only a line break, so nothing is left once it is stripped. The file exists, which makes
        // this a different case from the missing file above.
        const QString passwordFile = writePasswordFile("\n");
        QProcess process;
        process.start(Program, pkiOptions() + QStringList{"--port", "0", "--monitor-password-file", passwordFile});
        QVERIFY(process.waitForFinished(5000));
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(process.readAllStandardError().contains("is empty"));
    }
};

PENDREL_TEST_MAIN(TestSimulatorProgram)
#include "tst_simulatorprogram.moc"
