/*
 * Tests how the command engine's worker takes requests from its queue, and how stopping, breaking
 * off and restarting treat what is still queued. Most tests hold the worker inside the fake
 * server's play call, queue more requests behind it, and then release, stop or break off. The
 * order of the server's log and of the notifier's entries shows what ran, and probe commands count
 * what was run or deleted. The last tests go through CCommandManager, whose handler stays the same
 * object while engines come and go.
 */
#include "CCommandEngine.h"
#include "CCommandManager.h"
#include "CFakeSmsCommunication.h"
#include "CRecordingNotifier.h"
#include "ICommandInterface.h"
#include "PendrelTestMain.h"
#include "TestLog.h"

#include <QSemaphore>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace PendrelTest;

namespace {

// Counts whether it ran and whether it was deleted.
class CProbeCommand : public ICommandInterface
{
public:
    CProbeCommand(std::atomic<int> *executed, std::atomic<int> *deleted)
        : m_executed(executed)
        , m_deleted(deleted)
    { }
    // Counting in the destructor shows that a dropped command is freed, not just skipped. The
    // counters live in the test, so they can be read after the command is gone.
    ~CProbeCommand() override { ++*m_deleted; }
    int execute() override
    {
        ++*m_executed;
        return 0;
    }

private:
    std::atomic<int> *m_executed;
    std::atomic<int> *m_deleted;
};

// Tells its sender that it ran.
class CAnswerCommand : public ICommandInterface
{
public:
    explicit CAnswerCommand(QSemaphore *answered)
        : m_answered(answered)
    { }
    int execute() override
    {
        m_answered->release();
        return 0;
    }

private:
    QSemaphore *m_answered;
};

// The run flag is set before the thread starts, so the worker finds it set from its first look.
void startWorker(CCommandEngine &engine)
{
    engine.setThreadRunnable(true);
    engine.start();
}

// An engine whose worker waits in the server's play request, held there.
struct EngineHeldInPlay
{
    EngineHeldInPlay()
    {
        // The gate is set before play is queued and the worker started, so the worker cannot pass
        // play before it is held. The constructor does not wait for that; tests call
        // waitUntilHeld() first.
        server.holdAt(QStringLiteral("play"));
        engine.play(&notifier);
        startWorker(engine);
    }
    // Declared before the engine and so destroyed after it: the worker uses both.
    CFakeSmsCommunication server;
    CRecordingNotifier notifier;
    CCommandEngine engine {&server};
};

// The engine whose worker made the first logged server call.
CCommandEngineCore *engineOfFirstCall(const CFakeSmsCommunication &server)
{
    // The engine is itself the QThread that makes the server calls, so the logged thread can be
    // cast back to it. The result is null if that thread is not an engine.
    return dynamic_cast<CCommandEngineCore *>(server.calls().value(0).thread);
}

// Releases the server's gate once the engine's run flag has been cleared,
// i.e. once a stop is under way, so the held batch ends after the stop.
std::thread releaseWhenStopping(CFakeSmsCommunication &server, CCommandEngineCore *engine)
{
    // A thread of its own is needed because the test's thread is by then inside quitThread() or
    // shutDown(). The server is captured by reference, so the caller must join before the server
    // goes out of scope.
    return std::thread([&server, engine] {
        while (engine->getThreadRunnable()) {
            QThread::msleep(1);
        }
        server.release();
    });
}

QStringList operations(const CRecordingNotifier &notifier)
{
    QStringList names;
    for (const Notification &notification : notifier.notifications()) {
        names << notification.operation;
    }
    return names;
}

// Calls that were broken off are listed too; a test that wants just those that reached the server
// has to check brokenOff itself.
QStringList operations(const CFakeSmsCommunication &server)
{
    QStringList names;
    for (const FakeServerCall &call : server.calls()) {
        names << call.operation;
    }
    return names;
}

} // namespace

class TestCommandEngine : public QObject
{
    Q_OBJECT

private slots:
    void runsRequestsInOrderOneBatchPerWakeUp();
    void stopDuringBatchFinishesItAndDropsTheQueue();
    void stopEndsAnIdleWorker_data();
    void stopEndsAnIdleWorker();
    void everyRequestWakesTheWorker();
    void destroyingTheEngineDropsItsQueue();
    void autoConnectRunsBeforeEveryCommand();
    void breakOffFailsWhatIsQueuedAndLetsLaterRequestsGo();
    void aStopAfterABreakOffIsNotUndone();

    void shutDownWithoutEngineDoesNothing();
    void secondInitKeepsTheRunningEngine();
    void requestWhileNoEngineRunsIsDropped();
    void initAfterShutDownStartsAfresh();
};

void TestCommandEngine::runsRequestsInOrderOneBatchPerWakeUp()
{
    CFakeSmsCommunication server;
    CRecordingNotifier notifier;
    CCommandEngine engine(&server);
    // Queued before the worker starts, so its first wake-up takes all three.
    server.holdAt(QStringLiteral("play"));
    engine.play(&notifier);
    engine.pause(&notifier);
    engine.stop(&notifier);
    startWorker(engine);
    QVERIFY(server.waitUntilHeld());
    // These two arrive while the first batch is held in play, so they wait for a later batch and
    // must still run after all of the first.
    engine.resume(&notifier);
    engine.clear(&notifier);
    server.release();

    QVERIFY(notifier.waitForCount(5));
    QCOMPARE(operations(server), QStringList({"play", "pause", "stop", "resume", "clearItemOnPlayer"}));
    QCOMPARE(operations(notifier),
        QStringList({"notifyPlay", "notifyPause", "notifyStop", "notifyResume", "notifyClear"}));
    // The engine is the worker thread, so its address is what each notification must carry.
    for (const Notification &notification : notifier.notifications()) {
        QCOMPARE(notification.thread, &engine);
    }
    engine.quitThread();
    QVERIFY(engine.isFinished());
}

void TestCommandEngine::stopDuringBatchFinishesItAndDropsTheQueue()
{
    CFakeSmsCommunication server;
    CRecordingNotifier notifier;
    CCommandEngine engine(&server);
    std::atomic<int> executed {0};
    std::atomic<int> deleted {0};
    server.holdAt(QStringLiteral("play"));
    engine.play(&notifier);
    engine.pause(&notifier);
    startWorker(engine);
    QVERIFY(server.waitUntilHeld());
    // Queued behind the running batch.
    engine.stop(&notifier);
    // The queue owns the probe from here on. Ending with executed 0 and deleted 1 shows that the
    // stop discarded it and freed it.
    engine.addCommand(new CProbeCommand(&executed, &deleted));

    // Started before quitThread(), so that play is let go once the stop has cleared the run flag.
    std::thread releaser = releaseWhenStopping(server, &engine);
    engine.quitThread();
    releaser.join();

    QVERIFY(engine.isFinished());
    // Pause was in the batch the worker had already taken and still runs; stop and the probe were
    // queued later and do not.
    QCOMPARE(operations(notifier), QStringList({"notifyPlay", "notifyPause"}));
    QCOMPARE(operations(server), QStringList({"play", "pause"}));
    QCOMPARE(executed.load(), 0);
    QCOMPARE(deleted.load(), 1);
}

// The fourth combination, not started but after a batch, is left out: without a worker, play would
// get no answer and the wait for it would fail.
void TestCommandEngine::stopEndsAnIdleWorker_data()
{
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("afterABatch");
    QTest::newRow("never started") << false << false;
    QTest::newRow("right after start") << true << false;
    QTest::newRow("waiting after a batch") << true << true;
}

// Several senders, each waiting for the answer to its last request before
// it sends the next: the worker goes to sleep and is woken over and over,
// with requests arriving while it is about to sleep. A wake-up lost there
// leaves a sender without its answer.
void TestCommandEngine::everyRequestWakesTheWorker()
{
    // Four senders with 300 requests each make 1200 hand-overs between sleeping and waking.
    constexpr int Senders = 4;
    constexpr int RequestsEach = 300;
    CFakeSmsCommunication server;
    CCommandEngine engine(&server);
    startWorker(engine);
    std::atomic<int> unanswered {0};
    std::vector<std::thread> senders;
    for (int sender = 0; sender < Senders; ++sender) {
        senders.emplace_back([&engine, &unanswered] {
            QSemaphore answered;
            for (int request = 0; request < RequestsEach; ++request) {
                engine.addCommand(new CAnswerCommand(&answered));
                // The limit of 10 seconds turns a lost wake-up into a counted failure instead of a
                // test that hangs. A sender gives up after its first miss, so the count is at most
                // 4, one per sender.
                if (!answered.tryAcquire(1, 10000)) {
                    ++unanswered;
                    return;
                }
            }
        });
    }
    for (std::thread &sender : senders) {
        sender.join();
    }
    QCOMPARE(unanswered.load(), 0);
    engine.quitThread();
    QVERIFY(engine.isFinished());
}

void TestCommandEngine::stopEndsAnIdleWorker()
{
    QFETCH(bool, started);
    QFETCH(bool, afterABatch);
    CFakeSmsCommunication server;
    CRecordingNotifier notifier;
    CCommandEngine engine(&server);
    if (started) {
        startWorker(engine);
    }
    if (afterABatch) {
        engine.play(&notifier);
        QVERIFY(notifier.waitForCount(1));
    }
    engine.quitThread();
    // A thread that was never started is not finished either, so the check that suits all rows is
    // that it is not running.
    QVERIFY(!engine.isRunning());
    // A second stop must return and change nothing.
    engine.quitThread();
    QVERIFY(!engine.isRunning());
}

void TestCommandEngine::destroyingTheEngineDropsItsQueue()
{
    CFakeSmsCommunication server;
    std::atomic<int> executed {0};
    std::atomic<int> deleted {0};
    // Held by pointer so that the engine can be destroyed in the middle of the test and the
    // counters read afterwards. No worker is started, so the destructor alone has to free both
    // commands.
    auto engine = std::make_unique<CCommandEngine>(&server);
    engine->addCommand(new CProbeCommand(&executed, &deleted));
    engine->addCommand(new CProbeCommand(&executed, &deleted));
    engine.reset();
    QCOMPARE(executed.load(), 0);
    QCOMPARE(deleted.load(), 2);
}

void TestCommandEngine::autoConnectRunsBeforeEveryCommand()
{
    CFakeSmsCommunication server;
    CRecordingNotifier notifier;
    CCommandEngine engine(&server);
    // Switched on before the worker starts, so the first command is covered too. Two requests give
    // four server calls but two notifications, as the connecting call reports nothing to the
    // notifier.
    engine.enableAutoConnect(true);
    engine.play(&notifier);
    engine.pause(&notifier);
    startWorker(engine);
    QVERIFY(notifier.waitForCount(2));
    QCOMPARE(operations(server), QStringList({"autoConnect", "play", "autoConnect", "pause"}));
}

// Leaving a session: the request under way ends at once, the ones queued
// behind it fail without reaching the server, each reported with 1, in
// order; requests made after the break-off reach the server again.
void TestCommandEngine::breakOffFailsWhatIsQueuedAndLetsLaterRequestsGo()
{
    EngineHeldInPlay held;
    CFakeSmsCommunication &server = held.server;
    CRecordingNotifier &notifier = held.notifier;
    CCommandEngine &engine = held.engine;
    QVERIFY(server.waitUntilHeld());
    engine.pause(&notifier);
    engine.stop(&notifier);
    // Nothing releases the gate in this test: the break-off itself ends the held play. Play, pause
    // and stop then report 1, while resume and clear, asked afterwards, report 0.
    engine.breakOffQueued();
    engine.resume(&notifier);
    engine.clear(&notifier);

    QVERIFY(notifier.waitForCount(5));
    QCOMPARE(operations(notifier),
        QStringList({"notifyPlay", "notifyPause", "notifyStop", "notifyResume", "notifyClear"}));
    QList<QVariant> results;
    for (const Notification &notification : notifier.notifications())
        results.append(notification.arguments.value(0));
    QCOMPARE(results, (QList<QVariant> {1, 1, 1, 0, 0}));
    QStringList reached;
    for (const FakeServerCall &call : server.calls()) {
        if (!call.brokenOff)
            reached << call.operation;
    }
    QCOMPARE(reached, QStringList({"resume", "clearItemOnPlayer"}));
    engine.quitThread();
}

// A stop right after a break-off: its marker, whenever the worker reaches
// it, does not let calls go again; nor does a later break-off queue one.
void TestCommandEngine::aStopAfterABreakOffIsNotUndone()
{
    EngineHeldInPlay held;
    CFakeSmsCommunication &server = held.server;
    CRecordingNotifier &notifier = held.notifier;
    CCommandEngine &engine = held.engine;
    QVERIFY(server.waitUntilHeld());
    engine.breakOffQueued();
    engine.requestStop();
    // A stopping engine breaks nothing off again and queues no marker.
    engine.breakOffQueued();
    engine.quitThread();
    QVERIFY(engine.isFinished());
    QCOMPARE(operations(notifier), QStringList({"notifyPlay"}));
    // Calls still fail: nothing allowed them again.
    CCommandEngine next(&server);
    // The server outlives the first engine and keeps refusing calls, so a new engine on it shows
    // whether the old one let them go again. Pause must report 1; the count of 2 includes the
    // earlier notifyPlay.
    next.pause(&notifier);
    startWorker(next);
    QVERIFY(notifier.waitForCount(2));
    QCOMPARE(notifier.notifications().last().arguments.value(0), QVariant(1));
    next.quitThread();
}

void TestCommandEngine::shutDownWithoutEngineDoesNothing()
{
    CCommandManager manager;
    // The handler exists before the first init() and must be the same object after shutDown(), so
    // callers can keep the pointer.
    ICommandHandlerInterface *handler = manager.getCommandHandler();
    QVERIFY(handler);
    manager.shutDown();
    manager.shutDown();
    QCOMPARE(manager.getCommandHandler(), handler);
}

void TestCommandEngine::secondInitKeepsTheRunningEngine()
{
    CFakeSmsCommunication server;
    CRecordingNotifier notifier;
    CCommandManager manager;
    manager.init(&server);
    ICommandHandlerInterface *handler = manager.getCommandHandler();
    server.holdAt(QStringLiteral("play"));
    handler->play(&notifier);
    QVERIFY(server.waitUntilHeld());
    // Called while play is held, so a second engine, if one were started, would answer pause from
    // another thread. Comparing the threads of both notifications rules that out.
    manager.init(&server);
    QCOMPARE(manager.getCommandHandler(), handler);
    handler->pause(&notifier);
    server.release();

    QVERIFY(notifier.waitForCount(2));
    const QList<Notification> notifications = notifier.notifications();
    QCOMPARE(operations(notifier), QStringList({"notifyPlay", "notifyPause"}));
    QCOMPARE(notifications.at(1).thread, notifications.at(0).thread);
    QVERIFY(notifications.at(0).thread != QThread::currentThread());
    manager.shutDown();
    manager.shutDown();
}

void TestCommandEngine::requestWhileNoEngineRunsIsDropped()
{
    // The log is started first, because the dropped requests are counted in it at the end.
    startTestLog();
    CFakeSmsCommunication server;
    CRecordingNotifier notifier;
    CCommandManager manager;
    ICommandHandlerInterface *handler = manager.getCommandHandler();
    handler->getMainStatus(&notifier); // before the first init
    manager.init(&server);
    handler->play(&notifier);
    QVERIFY(notifier.waitForCount(1));
    manager.shutDown();

    QCOMPARE(manager.getCommandHandler(), handler);
    handler->pause(&notifier);
    // A setting is dropped like any other request: the next engine starts without it, and the
    // server's log shows no autoConnect before stop.
    handler->enableAutoConnect(true);
    manager.init(&server);
    handler->stop(&notifier);

    QVERIFY(notifier.waitForCount(2));
    manager.shutDown();
    QCOMPARE(operations(notifier), QStringList({"notifyPlay", "notifyStop"}));
    QCOMPARE(operations(server), QStringList({"play", "stop"}));
    // The three are getMainStatus before the first init, then pause and enableAutoConnect between
    // shutDown and the second init.
    QCOMPARE(readLogFiles().count(QStringLiteral("command engine is not running; request dropped")), 3);
}

void TestCommandEngine::initAfterShutDownStartsAfresh()
{
    CFakeSmsCommunication server;
    CRecordingNotifier notifier;
    CCommandManager manager;
    ICommandHandlerInterface *handler = manager.getCommandHandler();
    manager.init(&server);
    server.holdAt(QStringLiteral("play"));
    handler->play(&notifier);
    QVERIFY(server.waitUntilHeld());
    handler->pause(&notifier); // queued behind the held batch: dropped by the stop

    // The manager hands out its handler, not the engine, so the engine is found through the thread
    // of the first logged call. That call exists because waitUntilHeld() has returned.
    std::thread releaser = releaseWhenStopping(server, engineOfFirstCall(server));
    manager.shutDown();
    releaser.join();
    QCOMPARE(operations(notifier), QStringList({"notifyPlay"}));

    manager.init(&server);
    handler->stop(&notifier);
    QVERIFY(notifier.waitForCount(2));
    manager.shutDown();
    QCOMPARE(operations(notifier), QStringList({"notifyPlay", "notifyStop"}));
    // The pause dropped by the first shutDown() must not turn up in the second engine's run.
    QCOMPARE(server.callCount(QStringLiteral("pause")), 0);
}

PENDREL_TEST_MAIN(TestCommandEngine)
#include "tst_commandengine.moc"
