// The console's own process stopped by SIGTERM (a probe program: the start
// routine raising the signal in itself once its window shows): it ends,
// with the exit code of a quit and, last in its log, the line that says
// how it ended. With the command worker held where breaking its request
// off does not reach, or the quit's write of the access file or of the
// window's place held in its rename by a disk that stopped answering, the
// process ends at the stop's bound without it, and the stop's line says
// what was cut. With the start held for good before the window's loop
// turns, the process ends at the stop's bound all the same, and says so.
#include "PendrelTestMain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

namespace {

// One run of the probe, with a home of its own.
struct ProbeRun
{
    bool ended = false;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    int exitCode = -1;
    // What it wrote to its standard error.
    QString errors;
    // Its log's lines; empty when it wrote none.
    QStringList logLines;
};

// Runs the probe with these settings of its environment, and waits long
// enough for a loaded sanitizer build's start: a run that waits for its
// held worker never ends, and is killed.
ProbeRun runProbe(const QMap<QString, QString> &settings)
{
    ProbeRun run;
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/pendrel-stopexit-XXXXXX"));
    if (!home.isValid() || !QDir(home.path()).mkpath(QStringLiteral("app"))
        || !QDir(home.path()).mkpath(QStringLiteral("config")))
        return run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("PENDREL_APP_DIR"), home.filePath(QStringLiteral("app")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (auto setting = settings.cbegin(); setting != settings.cend(); ++setting)
        environment.insert(setting.key(), setting.value());

    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.setWorkingDirectory(home.path());
    probe.start(QStringLiteral(PENDREL_STOPPROBE), QStringList());
    if (!probe.waitForStarted())
        return run;
    run.ended = probe.waitForFinished(120000);
    if (!run.ended) {
        probe.kill();
        probe.waitForFinished();
    }
    run.exitStatus = probe.exitStatus();
    run.exitCode = probe.exitCode();
    run.errors = QString::fromUtf8(probe.readAllStandardError());
    // Shown with the test's own output, as the probe's own would be.
    std::fputs(run.errors.toLocal8Bit().constData(), stderr);
    QFile log(home.filePath(QStringLiteral("pendrel.log")));
    if (log.open(QIODevice::ReadOnly))
        run.logLines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return run;
}

} // namespace

class TestStopExit : public QObject
{
    Q_OBJECT
private slots:
    void stopEndsTheProcess_data();
    void stopEndsTheProcess();
    void anEndFromWithinTheLoopEndsAtOnce();
    void aStopWhileTheStartIsHeldEndsTheConsole_data();
    void aStopWhileTheStartIsHeldEndsTheConsole();
    void aStopWhileTheEndIsHeldEndsTheConsole();
};

void TestStopExit::stopEndsTheProcess_data()
{
    QTest::addColumn<bool>("holdWorker");
    // The quit's file held in its rename ("access", "place"), the start's
    // held before its sync ("start"), or none.
    QTest::addColumn<QString>("holdFile");
    QTest::addColumn<QString>("stopLine");
    // Said last, when the process ends at once without the objects' ends.
    QTest::addColumn<QString>("lastLine");
    const QString nothing = QStringLiteral("INFO root <> - SIGTERM received: the console quits - nothing was unsaved");
    const QString start = QStringLiteral("WARN root <> - SIGTERM received: the console quits - ");
    const QString perhaps = QStringLiteral(" perhaps not written: its file was taking the old one's place and holds "
                                           "the old content or the new, whole");
    const QString ends = QStringLiteral("WARN root <> - The console ends without waiting for ");
    QTest::newRow("nothing left running") << false << QString() << nothing << QString();
    QTest::newRow("the command worker held")
        << true << QString() << nothing << ends + QStringLiteral("the server request still running");
    QTest::newRow("the access file's rename held")
        << false << QStringLiteral("access")
        << start + QStringLiteral("the access file") + perhaps
            + QStringLiteral("; the window's place not written within the stop's bound, its file stays as it was")
        << ends + QStringLiteral("the write of the access file and the write of the window's place still running");
    QTest::newRow("the window place's rename held")
        << false << QStringLiteral("place") << start + QStringLiteral("the window's place") + perhaps
        << ends + QStringLiteral("the write of the window's place still running");
    // The start goes on without it: the window shows, and every later
    // save of the file waits behind it until the stop calls them off.
    const QString notWithin = QStringLiteral(" not written within the stop's bound, its file stays as it was");
    QTest::newRow("the start's write of its settings held")
        << false << QStringLiteral("start")
        << start + QStringLiteral("the start's settings") + notWithin + QStringLiteral("; the ingest settings")
            + notWithin + QStringLiteral("; the window's place") + notWithin
        << ends
            + QStringLiteral("the write of the window's place and the write of the start's settings and the write "
                             "of the ingest settings still running");
}

void TestStopExit::stopEndsTheProcess()
{
    QFETCH(bool, holdWorker);
    QFETCH(QString, holdFile);
    QFETCH(QString, stopLine);
    QFETCH(QString, lastLine);
    const ProbeRun run = runProbe(
        {{QStringLiteral("PENDREL_STOP_PROBE_HOLD"), holdWorker ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("PENDREL_STOP_PROBE_HOLD_FILE"), holdFile}});
    QVERIFY2(run.ended, "the console did not end");
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
    const QStringList &lines = run.logLines;
    QVERIFY(!lines.isEmpty());
    const QStringList stops = lines.filter(QStringLiteral("SIGTERM received: the console quits"));
    QCOMPARE(stops.size(), 1);
    QVERIFY2(stops.first().endsWith(stopLine), qPrintable(stops.first()));
    const QStringList leftRunning = lines.filter(QStringLiteral("The console ends without waiting"));
    QCOMPARE(leftRunning.size(), lastLine.isEmpty() ? 0 : 1);
    if (!lastLine.isEmpty())
        QVERIFY2(lines.last().endsWith(lastLine), qPrintable(lines.last()));
}

// A library that ends the process from within the loop (Qt's X11 platform
// when the display goes, as a stop signal to the console's whole session
// does) while the quit's write of the access file runs: the process ends at
// once, says so and what it did not wait for, and no object is used after
// its end by the write let go on.
void TestStopExit::anEndFromWithinTheLoopEndsAtOnce()
{
    const ProbeRun run = runProbe({{QStringLiteral("PENDREL_STOP_PROBE_HOLD_FILE"), QStringLiteral("access")},
        {QStringLiteral("PENDREL_STOP_PROBE_END_IN_LOOP"), QStringLiteral("1")}});
    QVERIFY2(run.ended, "the console did not end");
    QVERIFY2(!run.errors.contains(QStringLiteral("Sanitizer"))
            && !run.errors.contains(QStringLiteral("runtime error")),
        qPrintable(run.errors));
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 1);
    const QStringList &lines = run.logLines;
    QVERIFY(!lines.isEmpty());
    QVERIFY2(
        lines.last().endsWith(QStringLiteral(
            "WARN root <> - The console was ended from within its loop (the display lost?), without "
            "waiting for the write of the access file and the write of the window's place still running")),
        qPrintable(lines.last()));
}

void TestStopExit::aStopWhileTheStartIsHeldEndsTheConsole_data()
{
    // Where the probe holds the start (PENDREL_STOP_PROBE_HOLD_START).
    QTest::addColumn<QString>("holdStart");
    // Where the line goes: the log once a start has set it up, before
    // that the standard error.
    QTest::addColumn<bool>("inLog");
    QTest::newRow("the first run's, before its log") << QStringLiteral("application") << false;
    QTest::newRow("the restarted run's") << QStringLiteral("restart") << true;
}

// SIGTERM while a run's start is held for good before its window's loop,
// where nothing reads the signal: the console ends all the same, as a quit
// does, and one line says that it ended in its start.
void TestStopExit::aStopWhileTheStartIsHeldEndsTheConsole()
{
    QFETCH(QString, holdStart);
    QFETCH(bool, inLog);
    const ProbeRun run = runProbe({{QStringLiteral("PENDREL_STOP_PROBE_HOLD_START"), holdStart}});
    QVERIFY2(run.ended, "the console did not end");
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
    const QString line = QStringLiteral("SIGTERM received while the console starts: the start not done within the "
                                        "stop's bound, the console ends before its window - nothing was unsaved");
    const QStringList &lines = run.logLines;
    if (inLog) {
        // After the first run's restart, in the second run's start.
        QCOMPARE(lines.filter(QStringLiteral("Restarting application")).size(), 1);
        QCOMPARE(lines.filter(QStringLiteral("SIGTERM received")).size(), 1);
        QVERIFY2(lines.last().endsWith(QStringLiteral("WARN root <> - ") + line), qPrintable(lines.last()));
    } else {
        QCOMPARE(run.errors.count(QStringLiteral("SIGTERM received")), 1);
        QVERIFY2(run.errors.contains(line), qPrintable(run.errors));
    }
}

// Closed with nothing unsaved, the console's end past its last loop is
// held for good (a worker that does not end) when SIGTERM comes: its quit
// has ended, and the console ends at the stop's bound, saying so.
void TestStopExit::aStopWhileTheEndIsHeldEndsTheConsole()
{
    const ProbeRun run = runProbe({{QStringLiteral("PENDREL_STOP_PROBE_HOLD_END"), QStringLiteral("1")}});
    QVERIFY2(run.ended, "the console did not end");
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
    const QStringList &lines = run.logLines;
    QCOMPARE(lines.filter(QStringLiteral("SIGTERM received")).size(), 1);
    QVERIFY2(lines.last().endsWith(QStringLiteral("WARN root <> - SIGTERM received while the console ends: its end "
                                                  "not done within the stop's bound, the console ends now - its "
                                                  "quit had ended")),
        qPrintable(lines.last()));
}

PENDREL_TEST_MAIN(TestStopExit)
#include "tst_stopexit.moc"
