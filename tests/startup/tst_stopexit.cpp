// The console's own process stopped by SIGTERM (a probe program: the start
// routine raising the signal in itself once its window shows): it ends,
// with the exit code of a quit and, last in its log, the line that says
// how it ended. With the command worker held where breaking its request
// off does not reach, or the quit's write of the access file or of the
// window's place held in its rename by a disk that stopped answering, the
// process ends at the stop's bound without it, and the stop's line says
// what was cut.
#include "PendrelTestMain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestStopExit : public QObject
{
    Q_OBJECT
private slots:
    void stopEndsTheProcess_data();
    void stopEndsTheProcess();
    void anEndFromWithinTheLoopEndsAtOnce();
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
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/pendrel-stopexit-XXXXXX"));
    QVERIFY(home.isValid());
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("app")));
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("config")));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("PENDREL_APP_DIR"), home.filePath(QStringLiteral("app")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(
        QStringLiteral("PENDREL_STOP_PROBE_HOLD"), holdWorker ? QStringLiteral("1") : QStringLiteral("0"));
    environment.insert(QStringLiteral("PENDREL_STOP_PROBE_HOLD_FILE"), holdFile);

    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.setWorkingDirectory(home.path());
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(QStringLiteral(PENDREL_STOPPROBE), QStringList());
    QVERIFY2(probe.waitForStarted(), qPrintable(probe.errorString()));
    // Long enough for a loaded sanitizer build's start; a run that waits for
    // its held worker never ends.
    const bool ended = probe.waitForFinished(120000);
    if (!ended) {
        probe.kill();
        probe.waitForFinished();
    }
    QVERIFY2(ended, "the console did not end");
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 0);

    QFile log(home.filePath(QStringLiteral("pendrel.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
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
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/pendrel-stopexit-XXXXXX"));
    QVERIFY(home.isValid());
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("app")));
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("config")));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("PENDREL_APP_DIR"), home.filePath(QStringLiteral("app")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("PENDREL_STOP_PROBE_HOLD_FILE"), QStringLiteral("access"));
    environment.insert(QStringLiteral("PENDREL_STOP_PROBE_END_IN_LOOP"), QStringLiteral("1"));

    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.setWorkingDirectory(home.path());
    probe.start(QStringLiteral(PENDREL_STOPPROBE), QStringList());
    QVERIFY2(probe.waitForStarted(), qPrintable(probe.errorString()));
    const bool ended = probe.waitForFinished(120000);
    if (!ended) {
        probe.kill();
        probe.waitForFinished();
    }
    const QString errors = QString::fromUtf8(probe.readAllStandardError());
    QVERIFY2(ended, "the console did not end");
    QVERIFY2(!errors.contains(QStringLiteral("Sanitizer")) && !errors.contains(QStringLiteral("runtime error")),
             qPrintable(errors));
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 1);

    QFile log(home.filePath(QStringLiteral("pendrel.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty());
    QVERIFY2(lines.last().endsWith(QStringLiteral(
                 "WARN root <> - The console was ended from within its loop (the display lost?), without "
                 "waiting for the write of the access file and the write of the window's place still running")),
             qPrintable(lines.last()));
}

PENDREL_TEST_MAIN(TestStopExit)
#include "tst_stopexit.moc"
