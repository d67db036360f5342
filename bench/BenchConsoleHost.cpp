/*
 * Prepares a closed world for the benchmark children and runs them in it. start() lays out a
 * temporary application directory and starts a seeded simulator; each Child then launches the
 * program again with its environment pointed at that directory and, for the console, its arguments
 * at the simulator's port. The child's standard output is cut into marks as it is read, which
 * happens only inside finish(). So the order is start(), a Child, its onMark() actions, finish(),
 * and the host has to outlive its children's runs.
 */
#include "BenchConsoleHost.h"

#include "CSimSeedLoader.h"
#include "CSimulator.h"
#include "SimTestServer.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

#include <algorithm>

namespace {

// Given to both sides in start(): written to the children's application directory and set in the
// simulator, so the two have to stay the same.
const char *const MonitorPassword = "Benchmon1234";

bool writeOwnerOnly(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(content);
    file.close();
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

const char *const BenchConsoleHost::DemoUser = "projectionist";
const char *const BenchConsoleHost::DemoPassword = "demo-projection";
const char *const BenchConsoleHost::AdminUser = "admin";
const char *const BenchConsoleHost::AdminPassword = "demo-admin";

BenchConsoleHost::BenchConsoleHost(const QString &program)
    : m_program(program)
{
}

BenchConsoleHost::~BenchConsoleHost()
{
    // Null when start() failed before it made the simulator.
    if (m_simulator)
        m_simulator->stop();
}

bool BenchConsoleHost::start()
{
    if (!m_directory.isValid()) {
        m_error = QStringLiteral("no temporary directory");
        return false;
    }
    const QDir root(m_directory.path());
    root.mkpath(QStringLiteral("app/certificate"));
    root.mkpath(QStringLiteral("config"));
    const QString app = root.filePath(QStringLiteral("app"));
    // QFile::copy() does not replace an existing file, so a second start() on the same host ends
    // here with an error.
    if (!QFile::copy(QString::fromStdString(SimTestServer::pkiFile("cacert.pem")), app + "/certificate/cacert.pem")
        || !writeOwnerOnly(app + "/monitor-password", MonitorPassword)
        || !writeOwnerOnly(app + "/user_accessmanagement.xml",
                           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<UserAccess/>\n")) {
        m_error = QStringLiteral("cannot lay out the application directory in ") + app;
        return false;
    }

    m_simulator = std::make_unique<CSimulator>(SimTestServer::config());
    QString seedError;
    const QString seed = QStringLiteral(PENDREL_SIMULATOR_DATA_DIR "/demo-seed.json");
    // Seeded before it starts, so that no client can meet a half-filled simulator.
    if (!CSimSeedLoader::loadFile(seed, m_simulator->state(), &seedError)) {
        m_error = QStringLiteral("seed %1: %2").arg(seed, seedError);
        return false;
    }
    m_simulator->state().access([](CSimStateData &data) { data.users.setMonitorPassword(MonitorPassword); });
    std::string startError;
    if (!m_simulator->start(&startError)) {
        m_error = QString::fromStdString(startError);
        return false;
    }
    return true;
}

QString BenchConsoleHost::platform() const
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return platform;
    // On a display the children draw on it, as the console does there.
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        return QStringLiteral("xcb");
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return QStringLiteral("wayland");
    return QStringLiteral("offscreen");
}

BenchConsoleHost::Child::Child(const BenchConsoleHost &host, const QString &kind, const QStringList &options)
{
    const QDir root(host.m_directory.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), host.platform());
    // HOME and the settings folder lie in the temporary directory too, which keeps the settings of
    // whoever runs the benchmark out of the figures and untouched by them.
    environment.insert(QStringLiteral("HOME"), root.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("PENDREL_APP_DIR"), root.filePath(QStringLiteral("app")));
    m_process.setProcessEnvironment(environment);
    m_process.setWorkingDirectory(root.path());
    // The child's standard error goes straight to the host's, leaving standard output to the
    // marks.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);

    QStringList arguments = {QStringLiteral("--child=") + kind};
    arguments << options;
    if (kind == QLatin1String("console")) {
        const bool userGiven = std::any_of(options.cbegin(), options.cend(), [](const QString &option) {
            return option.startsWith(QLatin1String("--user="));
        });
        // Added as a pair only: options that name a --user= have to bring their --password= as
        // well.
        if (!userGiven)
            arguments << QStringLiteral("--user=") + DemoUser << QStringLiteral("--password=") + DemoPassword;
        // The child does not know these as its own options, so it passes them on to the console's
        // command line. The port is there only after a successful start().
        arguments << QStringLiteral("--host") << QStringLiteral("127.0.0.1") << QStringLiteral("--port")
                  << QString::number(host.m_simulator->port()) << QStringLiteral("--language")
                  << QStringLiteral("en");
    }
    // Started before the process is, so arrival times include its launch and that of a profiler
    // around it.
    m_started.start();
    // A profiler to run the child under (heaptrack, valgrind --tool=massif):
    // its words come before the program's path.
    QStringList wrapper =
        qEnvironmentVariable("PENDREL_BENCH_CHILD_WRAPPER").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (wrapper.isEmpty()) {
        m_process.start(host.m_program, arguments);
        return;
    }
    const QString tool = wrapper.takeFirst();
    // "heaptrack -o /tmp/console" runs heaptrack with -o, /tmp/console, the program and then the
    // child's arguments. The split is at spaces, so no single word can contain one.
    m_process.start(tool, wrapper << host.m_program << arguments);
}

void BenchConsoleHost::Child::readLines()
{
    m_pending += m_process.readAllStandardOutput();
    qsizetype end = 0;
    // Output comes in arbitrary pieces: "bench-mark sho" stays in m_pending until "wn" and its
    // line end follow. The trimming below also drops a mark without a name, since its line then
    // lacks the space that is looked for, so takeFirst() always finds a word.
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_pending.left(end)).trimmed();
        m_pending.remove(0, end + 1);
        if (!line.startsWith(QLatin1String("bench-mark ")))
            continue;
        QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        words.removeFirst();
        const QString mark = words.takeFirst();
        m_values.insert(mark, words);
        m_arrivedMs.insert(mark, double(m_started.nsecsElapsed()) / 1e6);
        // take() removes the action, so a repeated mark replaces its values but does not run it
        // again. The values are stored first, so the action can already read them.
        const std::function<void()> action = m_actions.take(mark);
        if (action)
            action();
    }
}

bool BenchConsoleHost::Child::finish(int timeoutMs, const QStringList &expectedMarks)
{
    QElapsedTimer waiting;
    waiting.start();
    while (m_process.state() != QProcess::NotRunning && waiting.elapsed() < timeoutMs) {
        // Returns as soon as there is output, so actions run soon after their mark; the 100 ms
        // bound how late the time limit is noticed.
        m_process.waitForReadyRead(100);
        readLines();
    }
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
        m_error = QStringLiteral("the child did not end within %1 s").arg(timeoutMs / 1000);
        return false;
    }
    // Picks up what the child wrote just before it ended, after the loop's last read.
    readLines();
    for (const QString &mark : expectedMarks) {
        if (!m_values.contains(mark)) {
            m_error = QStringLiteral("the child did not report \"%1\" (exit code %2)")
                          .arg(mark)
                          .arg(m_process.exitCode());
            return false;
        }
    }
    return true;
}
