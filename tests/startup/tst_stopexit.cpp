// The console's own process stopped by SIGTERM (a probe program: the start
// routine raising the signal in itself once its window shows): it ends,
// with the exit code of a quit and, last in its log, the line that says
// how it ended. With the command worker held where breaking its request
// off does not reach, the process ends at the stop's bound without it.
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
};

void TestStopExit::stopEndsTheProcess_data()
{
    QTest::addColumn<bool>("holdWorker");
    // Said last, when the process ends at once without the objects' ends.
    QTest::addColumn<QString>("lastLine");
    QTest::newRow("nothing left running") << false << QString();
    QTest::newRow("the command worker held")
        << true
        << QStringLiteral(
               "WARN root <> - The console ends without waiting for the server request still running");
}

void TestStopExit::stopEndsTheProcess()
{
    QFETCH(bool, holdWorker);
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
    QVERIFY2(stops.first().endsWith(
                 QStringLiteral("INFO root <> - SIGTERM received: the console quits - nothing was unsaved")),
        qPrintable(stops.first()));
    const QStringList leftRunning = lines.filter(QStringLiteral("The console ends without waiting"));
    QCOMPARE(leftRunning.size(), lastLine.isEmpty() ? 0 : 1);
    if (!lastLine.isEmpty())
        QVERIFY2(lines.last().endsWith(lastLine), qPrintable(lines.last()));
}

PENDREL_TEST_MAIN(TestStopExit)
#include "tst_stopexit.moc"
