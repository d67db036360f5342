/*
 * Checks who is notified, in which order and on which thread, while observers are added to and
 * removed from the mediators. Some tests use a recording handler and call the notifier directly,
 * so the fan-out runs on the thread that calls it. Others send requests through a CCommandManager
 * with a fake server, where results arrive on a worker thread and the test has to wait on the log
 * before it goes on. The order of entries in CObservationLog is the main evidence in both set-ups.
 */
#include "CCommandManager.h"
#include "CFakeSmsCommunication.h"
#include "CObservationLog.h"
#include "CRecordingObserver.h"
#include "MediatorDomains.h"
#include "PendrelTestMain.h"
#include "TObserverRegistration.h"
#include "TestLog.h"

#include <QFile>
#include <QSemaphore>

#include <atomic>
#include <thread>

#include <sys/syscall.h>
#include <unistd.h>

using namespace PendrelTest;

// Registration rules of the mediators, observers that change the list from
// inside their own callback, removal from the GUI thread while a fan-out
// runs, requests while no engine runs, and the manager's mediators.
class TestObserverList : public QObject
{
    Q_OBJECT

private slots:
    void duplicateAndUnknownRegistrations();
    void observersChangingTheListInsideTheirCallback_data();
    void observersChangingTheListInsideTheirCallback();
    void observerRemovingItselfOnTheWorkerLetsTheNextRequestRun();
    void removalFromTheGuiThreadWaitsForTheFanOut();
    void registrationEndsBeforeTheObserverIsTornDown();
    void requestsWhileNoEngineRunsAreDropped();
    void resultWithoutObserversIsDropped();
    void managerHandsOutFifteenMediators();
};

namespace {
IPlayerMediatorInterface *player(CSmsMediatorManager &manager)
{
    return manager.getPlayerMediator();
}

// Whether the thread sleeps in a futex wait, as a thread blocked on a
// contended QMutex does on Linux: the kernel's record of the system call the
// thread is in.
bool waitsOnFutex(pid_t thread)
{
    // The first field of this file is the number of the system call, for example 202 for a futex
    // wait on x86-64. For a thread that is not blocked it is the word running, which toLong turns
    // into 0, so the result is false.
    QFile call(QStringLiteral("/proc/self/task/%1/syscall").arg(thread));
    if (!call.open(QIODevice::ReadOnly))
        return false;
    return call.readAll().split(' ').value(0).toLong() == SYS_futex;
}

// An observer of the player whose registration is its last member.
class CRegisteredObserver : public CRecordingObserver
{
public:
    // The base class is complete before m_registration is built, so the observer can already take
    // callbacks when it is registered.
    CRegisteredObserver(IPlayerMediatorInterface *mediator, CObservationLog &log)
        : CRecordingObserver(QStringLiteral("R"), log)
        , m_registration(mediator, this)
    { }

private:
    // Members are destroyed in reverse order and before the base class, so as the last member this
    // one ends the registration while the rest of the observer is still whole. A member declared
    // after it would be gone too early.
    TObserverRegistration<IPlayerMediatorInterface, IPlayerObserverInterface> m_registration;
};

using ListChange = std::function<void(
    CSmsMediatorManager &, CRecordingObserver &a, CRecordingObserver &b, CRecordingObserver &c)>;
} // namespace

// A second add of the same observer, a null one and the removal of an unknown one must leave the
// list as it was. If the duplicate were stored, the first notifyStop would be logged twice.
void TestObserverList::duplicateAndUnknownRegistrations()
{
    CRecordingCommandHandler handler;
    CSmsMediatorManager manager(&handler);
    CObservationLog log;
    CRecordingObserver a(QStringLiteral("A"), log);
    CRecordingObserver never(QStringLiteral("N"), log);
    IPlayerNotifierInterface *notifier = notifierOf(playerDomain, manager, handler);

    player(manager)->addObserver(&a);
    player(manager)->addObserver(&a);
    player(manager)->addObserver(nullptr);
    player(manager)->removeObserver(&never);
    notifier->notifyStop(0);
    QCOMPARE(log.names(), QStringList {"A:notifyStop"});

    // One removal has to undo both adds; an entry left over would log a second notifyStop.
    player(manager)->removeObserver(&a);
    notifier->notifyStop(0);
    QCOMPARE(log.names(), QStringList {"A:notifyStop"});
}

// The rows expect that a removal takes effect within the running fan-out, while an observer added
// during it is first called in the next one.
void TestObserverList::observersChangingTheListInsideTheirCallback_data()
{
    QTest::addColumn<ListChange>("change");
    QTest::addColumn<QStringList>("firstFanOut");
    QTest::addColumn<QStringList>("secondFanOut");

    // B must still be called. A loop by index would skip it: with A removed from place 0, B moves
    // there while the loop goes on to place 1.
    QTest::newRow("removes itself") << ListChange([](auto &m, auto &a, auto &, auto &) {
        player(m)->removeObserver(&a);
    }) << QStringList {"A:notifyPlay", "B:notifyPlay"}
                                    << QStringList {"B:notifyPlay"};
    QTest::newRow("removes a later one")
        << ListChange([](auto &m, auto &, auto &b, auto &) { player(m)->removeObserver(&b); })
        << QStringList {"A:notifyPlay"} << QStringList {"A:notifyPlay"};
    QTest::newRow("adds another") << ListChange([](auto &m, auto &, auto &, auto &c) {
        player(m)->addObserver(&c);
    }) << QStringList {"A:notifyPlay", "B:notifyPlay"}
                                  << QStringList {"A:notifyPlay", "B:notifyPlay", "C:notifyPlay"};
    // A moves to the end of the list, so the second fan-out starts with B, and A must not be
    // called twice in the first.
    QTest::newRow("removes and adds itself again") << ListChange([](auto &m, auto &a, auto &, auto &) {
        player(m)->removeObserver(&a);
        player(m)->addObserver(&a);
    }) << QStringList {"A:notifyPlay", "B:notifyPlay"}
                                                   << QStringList {"B:notifyPlay", "A:notifyPlay"};
}

void TestObserverList::observersChangingTheListInsideTheirCallback()
{
    QFETCH(ListChange, change);
    QFETCH(QStringList, firstFanOut);
    QFETCH(QStringList, secondFanOut);

    CRecordingCommandHandler handler;
    CSmsMediatorManager manager(&handler);
    CObservationLog log;
    CRecordingObserver a(QStringLiteral("A"), log), b(QStringLiteral("B"), log), c(QStringLiteral("C"), log);
    IPlayerNotifierInterface *notifier = notifierOf(playerDomain, manager, handler);
    player(manager)->addObserver(&a);
    player(manager)->addObserver(&b);
    bool changed = false;
    // exchange returns the old value and sets the flag before the change is made, so the list
    // changes only in A's first callback and the second fan-out shows the settled list.
    a.setHook([&](const QString &) {
        if (!std::exchange(changed, true)) {
            change(manager, a, b, c);
        }
    });

    notifier->notifyPlay(0);
    QCOMPARE(log.names(), firstFanOut);
    log.clear();
    notifier->notifyPlay(0);
    QCOMPARE(log.names(), secondFanOut);
}

// The removal runs on the worker in the middle of its own fan-out. If it blocked there or left the
// list locked, the second request would log nothing and the wait for the third entry would fail.
void TestObserverList::observerRemovingItselfOnTheWorkerLetsTheNextRequestRun()
{
    CFakeSmsCommunication server;
    CCommandManager engine;
    engine.init(&server);
    CSmsMediatorManager manager(engine.getCommandHandler());
    CObservationLog log;
    CRecordingObserver a(QStringLiteral("A"), log), b(QStringLiteral("B"), log);
    player(manager)->addObserver(&a);
    player(manager)->addObserver(&b);
    a.setHook([&](const QString &) { player(manager)->removeObserver(&a); });

    player(manager)->play();
    QVERIFY(log.waitForCount(2));
    player(manager)->getPlayerStatus();
    // The count covers the whole log, which is not cleared: two entries from play and one from
    // getPlayerStatus, as A is no longer registered.
    QVERIFY(log.waitForCount(3));
    engine.shutDown();

    QCOMPARE(log.names(), QStringList({"A:notifyPlay", "B:notifyPlay", "B:notifyPlayerStatus"}));
    // Shows that the callback did run on another thread than the test, without which the case
    // would not be covered.
    QVERIFY(log.entries().first().thread != QThread::currentThread());
}

// A removal from another thread may return only when the running fan-out is over, so that no
// callback reaches the observer afterwards. B is therefore still notified while its removal waits.
void TestObserverList::removalFromTheGuiThreadWaitsForTheFanOut()
{
    CRecordingCommandHandler handler;
    CSmsMediatorManager manager(&handler);
    CObservationLog log;
    CRecordingObserver a(QStringLiteral("A"), log), b(QStringLiteral("B"), log);
    IPlayerNotifierInterface *notifier = notifierOf(playerDomain, manager, handler);
    player(manager)->addObserver(&a);
    player(manager)->addObserver(&b);
    QSemaphore entered, release;
    // Holds the fan-out inside A's callback: entered tells the test that it has begun, and release
    // lets it go on to B.
    a.setHook([&](const QString &) {
        entered.release();
        release.acquire();
    });

    // The kernel's thread id is needed here, as it names the directory under /proc/self/task.
    const pid_t guiThread = static_cast<pid_t>(::syscall(SYS_gettid));
    // If this file could not be read, waitsOnFutex would stay false and the releaser would spin
    // for ever while the removal waits for it.
    QVERIFY(QFile(QStringLiteral("/proc/self/task/%1/syscall").arg(guiThread)).open(QIODevice::ReadOnly));
    std::thread worker([&] { notifier->notifyPlay(0); });
    QVERIFY(entered.tryAcquire(1, 5000));
    // The fan-out goes on only once the removal waits on the list's lock, or
    // has come back without waiting (then "removed" comes first).
    std::atomic<bool> removing {false}, removed {false};
    std::thread releaser([&] {
        // The futex wait counts only once removing is set, since this thread could sleep on some
        // other lock before that.
        while (!removed.load() && !(removing.load() && waitsOnFutex(guiThread)))
            std::this_thread::yield();
        log.note(QStringLiteral("released"));
        release.release();
    });
    removing = true;
    player(manager)->removeObserver(&b);
    // Noted before the flag is set, so that a removal that came back early is logged ahead of the
    // releaser's entry.
    log.note(QStringLiteral("removed"));
    removed = true;
    releaser.join();
    worker.join();
    QCOMPARE(log.names(), QStringList({"A:notifyPlay", "released", "B:notifyPlay", "removed"}));

    // The hook has to go first: the semaphore's one permit is used up, so another acquire would
    // block this thread for good.
    a.setHook({});
    notifier->notifyPlay(0);
    // Skips the four entries compared above; only A may be left in the list.
    QCOMPARE(log.names().mid(4), QStringList {"A:notifyPlay"});
}

void TestObserverList::registrationEndsBeforeTheObserverIsTornDown()
{
    CRecordingCommandHandler handler;
    CSmsMediatorManager manager(&handler);
    CObservationLog log;
    IPlayerNotifierInterface *notifier = notifierOf(playerDomain, manager, handler);
    {
        // The block ends the observer's life between the two notifications. Were it still
        // registered, the second would call a destroyed object.
        CRegisteredObserver observer(player(manager), log);
        notifier->notifyPause(0);
    }
    notifier->notifyPause(0);
    QCOMPARE(log.names(), QStringList {"R:notifyPause"});
}

void TestObserverList::requestsWhileNoEngineRunsAreDropped()
{
    // Started first because the dropped requests are counted in the log files at the end.
    startTestLog();
    CFakeSmsCommunication server;
    CCommandManager engine;
    // The handler is fetched before the engine starts and kept through two runs, so it has to stay
    // usable across init and shutDown.
    CSmsMediatorManager manager(engine.getCommandHandler());
    CObservationLog log;
    CRecordingObserver a(QStringLiteral("A"), log);
    a.addTo(manager);

    player(manager)->play(); // before the engine starts
    engine.init(&server);
    player(manager)->pause();
    // Waits for the result of pause before shutting down, so that the entry is certain to be in
    // the log.
    QVERIFY(log.waitForCount(1));
    engine.shutDown();
    player(manager)->resume(); // after the engine was deleted
    manager.getMainStatusMediator()->getMainStatus();
    engine.init(&server);
    player(manager)->stop();
    QVERIFY(log.waitForCount(2));
    engine.shutDown();

    QCOMPARE(log.names(), QStringList({"A:notifyPause", "A:notifyStop"}));
    QCOMPARE(server.callCount(QStringLiteral("play")) + server.callCount(QStringLiteral("resume"))
            + server.callCount(QStringLiteral("getMainStatus")),
        0);
    // One message for each of play, resume and getMainStatus, the requests made while no engine
    // was running.
    QCOMPARE(readLogFiles().count(QStringLiteral("request dropped")), 3);
    a.removeFrom(manager);
}

void TestObserverList::resultWithoutObserversIsDropped()
{
    CFakeSmsCommunication server;
    CCommandManager engine;
    engine.init(&server);
    CSmsMediatorManager manager(engine.getCommandHandler());
    manager.getRaidMediator()->reboot(QString());
    // The request is carried out on the worker, so the count is polled until it reaches 1.
    QTRY_COMPARE(server.callCount(QStringLiteral("reboot")), 1);
    engine.shutDown();
}

void TestObserverList::managerHandsOutFifteenMediators()
{
    CRecordingCommandHandler handler;
    auto *manager = new CSmsMediatorManager(&handler);
    // dynamic_cast to void gives the address of the complete object, so two interfaces of one
    // object would yield equal pointers and the set below would have fewer than 15 entries.
    const QList<const void *> mediators {dynamic_cast<const void *>(manager->getAuthenticationMediator()),
        dynamic_cast<const void *>(manager->getAutomationMediator()),
        dynamic_cast<const void *>(manager->getShowMediator()),
        dynamic_cast<const void *>(manager->getCplMediator()),
        dynamic_cast<const void *>(manager->getPlayerMediator()),
        dynamic_cast<const void *>(manager->getConnectionMediator()),
        dynamic_cast<const void *>(manager->getIngestJobMediator()),
        dynamic_cast<const void *>(manager->getKdmMediator()),
        dynamic_cast<const void *>(manager->getMainStatusMediator()),
        dynamic_cast<const void *>(manager->getSchedulerMediator()),
        dynamic_cast<const void *>(manager->getMonitoringMediator()),
        dynamic_cast<const void *>(manager->getProjectorMediator()),
        dynamic_cast<const void *>(manager->getSettingsMediator()),
        dynamic_cast<const void *>(manager->getRaidMediator()),
        dynamic_cast<const void *>(manager->getAlternativeClipMediator())};
    QVERIFY(!mediators.contains(nullptr));
    QCOMPARE(QSet<const void *>(mediators.begin(), mediators.end()).size(), 15);
    QCOMPARE(manager->getCommandHandler(), &handler);
    // Deleting the manager deletes every mediator: the leak checker of the
    // sanitizer build reports any that is left.
    delete manager;
    // The handler lives on the stack and outlasts the manager, which shows that creating, handing
    // out and deleting the mediators sends no request.
    QVERIFY(handler.calls().isEmpty());
}

PENDREL_TEST_MAIN(TestObserverList)
#include "tst_observerlist.moc"
