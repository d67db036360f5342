// The stop signals taken into the event loop: the first SIGTERM, SIGINT or
// SIGHUP comes as stopAsked() on the loop's thread, a second one ends the
// process at once (tried in a child process: this very runner), a signal
// ignored at the start stays ignored, and the dispositions come back when
// the watcher goes. The handler posts the semaphore it is given, and the
// signal counts as unread until the loop has read it.
#include "CStopSignals.h"
#include "PendrelTestMain.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>

namespace {

const char *const ChildVariable = "PENDREL_STOP_SIGNALS_CHILD";

// The disposition of the signal, as a plain handler or one taking the
// signal's information (QtTest installs one of its own).
void *disposition(int signalNumber)
{
    struct sigaction action = {};
    sigaction(signalNumber, nullptr, &action);
    return (action.sa_flags & SA_SIGINFO) ? reinterpret_cast<void *>(action.sa_sigaction)
                                          : reinterpret_cast<void *>(action.sa_handler);
}

// A semaphore for the handler to post; never destroyed, as the handler
// may post it.
sem_t *postedSemaphore()
{
    static struct Posted
    {
        Posted() { ::sem_init(&semaphore, 0, 0); }
        sem_t semaphore;
    } posted;
    return &posted.semaphore;
}

bool handledBy(int signalNumber, void (*handler)(int))
{
    return disposition(signalNumber) == reinterpret_cast<void *>(handler);
}

} // namespace

class TestStopSignals : public QObject
{
    Q_OBJECT

private slots:
    void firstSignalComesThroughTheEventLoop_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<QString>("name");
        QTest::newRow("SIGTERM") << SIGTERM << QStringLiteral("SIGTERM");
        QTest::newRow("SIGINT") << SIGINT << QStringLiteral("SIGINT");
        QTest::newRow("SIGHUP") << SIGHUP << QStringLiteral("SIGHUP");
    }

    void firstSignalComesThroughTheEventLoop()
    {
        QFETCH(int, signalNumber);
        QFETCH(QString, name);
        void *before = disposition(signalNumber);
        {
            CStopSignals watcher;
            QVERIFY(watcher.isWatching());
            QSignalSpy asked(&watcher, &CStopSignals::stopAsked);
            CStopSignals::postOnSignal(postedSemaphore());
            QCOMPARE(CStopSignals::unread(), 0);
            QCOMPARE(::raise(signalNumber), 0);
            CStopSignals::postOnSignal(nullptr);
            // Nothing before the event loop turns, but the post, once.
            QCOMPARE(asked.count(), 0);
            QCOMPARE(CStopSignals::unread(), signalNumber);
            QCOMPARE(::sem_trywait(postedSemaphore()), 0);
            QCOMPARE(::sem_trywait(postedSemaphore()), -1);
            QVERIFY(asked.wait(10000));
            QCOMPARE(asked.count(), 1);
            QCOMPARE(CStopSignals::unread(), 0);
            QCOMPARE(asked.first().first().toInt(), signalNumber);
            QCOMPARE(CStopSignals::name(signalNumber), name);
        }
        QCOMPARE(disposition(signalNumber), before);
    }

    void ignoredSignalStaysIgnored()
    {
        struct sigaction previous = {};
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGINT, &ignore, &previous);
        void *term = disposition(SIGTERM);
        {
            CStopSignals watcher;
            QVERIFY(handledBy(SIGINT, SIG_IGN));
            QVERIFY(disposition(SIGTERM) != term);
        }
        QVERIFY(handledBy(SIGINT, SIG_IGN));
        QCOMPARE(disposition(SIGTERM), term);
        sigaction(SIGINT, &previous, nullptr);
    }

    // The child handles the first signal, says so, and is ended by the
    // second as the signal's default does.
    void secondSignalEndsAtOnce()
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(ChildVariable), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("tst_stopsignals"), QStringLiteral("childTakesTwoSignals")});
        QVERIFY(child.waitForFinished(60000));
        const QByteArray output = child.readAllStandardOutput();
        QVERIFY2(output.contains("first SIGTERM handled"), output.constData());
        QVERIFY2(!output.contains("still running"), output.constData());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QCOMPARE(child.exitCode(), SIGTERM);
    }

    // Runs in the child process of secondSignalEndsAtOnce only.
    void childTakesTwoSignals()
    {
        if (!qEnvironmentVariableIsSet(ChildVariable))
            QSKIP("runs in the child process of secondSignalEndsAtOnce");
        CStopSignals watcher;
        QSignalSpy asked(&watcher, &CStopSignals::stopAsked);
        ::raise(SIGTERM);
        QVERIFY(asked.wait(10000));
        std::printf("first %s handled\n", qPrintable(CStopSignals::name(asked.first().first().toInt())));
        std::fflush(stdout);
        ::raise(SIGTERM);
        std::printf("still running\n");
        std::fflush(stdout);
    }
};

PENDREL_TEST_MAIN(TestStopSignals)
#include "tst_stopsignals.moc"
