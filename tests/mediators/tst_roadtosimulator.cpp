/*
 * Runs requests from the mediators through a real command engine and server adapter to an
 * in-process simulator, then checks both what the observers were told and what the simulator
 * recorded. Before each test, init() builds a fresh chain of simulator, adapter, engine and
 * mediators, and cleanup() stops the engine before taking the chain down from the mediator end.
 * Results are collected either by CPageObserver, whose queued signals need a running event loop,
 * or by a recording observer that writes to a log the test can wait on. The last test drops that
 * chain and drives the application's own start and stop routine twice against one simulator.
 */
#include "AdapterTestServer.h"
#include "CApplication.h"
#include "CApplicationObjects.h"
#include "CCommandManager.h"
#include "CDataObjectRegistration.h"
#include "CMainStatus.h"
#include "CObservationLog.h"
#include "CRecordingObserver.h"
#include "CScheduledShowsInformation.h"
#include "CSmsMediatorManager.h"
#include "CWebServiceProxy.h"
#include "IAuthenticationMediatorInterface.h"
#include "ICplMediatorInterface.h"
#include "IMainStatusMediatorInterface.h"
#include "IPlayerMediatorInterface.h"
#include "ISchedulerMediatorInterface.h"
#include "PendrelTestMain.h"
#include "TObserverRegistration.h"
#include "TestLog.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <memory>

using namespace PendrelTest;

// The road of a request from a mediator through the command engine and the
// server adapter to the simulator on loopback, and of its result back to the
// observers: on the worker thread, and on to the GUI thread through a queued
// signal as a page receives it.

namespace {

const QString FeatureId = QStringLiteral("urn:uuid:road-feature-1");
const unsigned int InUse = CSimResultCodes::value(SimResult::InUse);
// The simulator's clock counts milliseconds, while main status and schedule times are compared in
// seconds.
constexpr qint64 SimulatorStartSeconds = CSimClock::DefaultStartMs / 1000;

// The item init() puts into the simulator's player, so that the play test can select it by
// FeatureId.
CSimPlayable feature()
{
    CSimPlayable item;
    item.id = FeatureId.toStdString();
    item.type = ns1__ItemType__CPL;
    item.title = "Road feature";
    item.clips = {{"reel-1", "Reel 1", 60000, "24 1"}};
    return item;
}

// The simulator's player state at the simulator's clock.
ns1__PlayerState simulatorPlayerState(CSimulator &sim)
{
    // The time is read before the state is entered and captured by value, so the clock is not
    // called from inside access().
    const std::int64_t nowMs = sim.clock().nowMs();
    return sim.state().access([nowMs](CSimStateData &data) {
        // The player is first brought up to the current clock reading, because a transition that
        // falls due with time shows in state() after this update. The play test depends on it: the
        // same player reads PreparingToPlay right after play and Playing once the clock has gone
        // 500 ms further.
        data.player.update(nowMs);
        return data.player.state();
    });
}

} // namespace

// A page as the console builds one: its callbacks, on the worker thread, copy
// the result and emit it to the page itself; the slots run on the GUI thread.
class CPageObserver : public QObject,
                      public IAuthenticationObserverInterface,
                      public IMainStatusObserverInterface,
                      public ISchedulerObserverInterface
{
    Q_OBJECT

public:
    // One delivered result, with the thread its slot ran on, so that a test can prove the
    // hand-over between threads.
    struct Received
    {
        QString operation;
        int result = -1;
        QThread *thread = nullptr;
    };

    // The registrations are made in the initialiser list, before the body connects the signals. A
    // result arriving in between would be emitted with no slot to take it, so requests are made
    // after construction is complete.
    explicit CPageObserver(CSmsMediatorManager &mediators)
        : m_authentication(mediators.getAuthenticationMediator(), this)
        , m_mainStatus(mediators.getMainStatusMediator(), this)
        , m_scheduler(mediators.getSchedulerMediator(), this)
    {
        // The default connection type decides at each emit: the callbacks emit on the worker
        // thread while the page lives in the GUI thread, so the call is queued and the slot runs
        // when the GUI thread handles events.
        connect(this, &CPageObserver::signalResult, this, &CPageObserver::slotResult);
        connect(this, &CPageObserver::signalMainStatus, this, &CPageObserver::slotMainStatus);
        connect(this, &CPageObserver::signalSchedule, this, &CPageObserver::slotSchedule);
    }

    QList<Received> received;
    CMainStatus lastMainStatus;
    CScheduledShowsInformation lastSchedule;

    void notifyLogin(int result) override { emit signalResult(QStringLiteral("notifyLogin"), result); }
    void notifyLogout(int result) override { emit signalResult(QStringLiteral("notifyLogout"), result); }
    // Just the result code is passed on; the pointer stays behind in the callback.
    void notifyUserList(int result, CUserInformation *) override
    {
        emit signalResult(QStringLiteral("notifyUserList"), result);
    }
    void notifyMainStatus(int result, CMainStatus *status) override
    {
        // The object is copied here, during the callback, so the queued signal carries a value and
        // not a pointer that might be gone when the slot runs. A null status becomes a
        // default-constructed one.
        emit signalMainStatus(result, status ? *status : CMainStatus());
    }
    void notifyProductInformation(int result, CProductInformation *) override
    {
        emit signalResult(QStringLiteral("notifyProductInformation"), result);
    }
    void notifyGetErrorMessageMap(int result, CErrorMessageMap *) override
    {
        emit signalResult(QStringLiteral("notifyGetErrorMessageMap"), result);
    }
    void notifyGetSchedule(int result, CScheduledShowsInformation *schedule, ScheduleDays) override
    {
        emit signalSchedule(result, schedule ? *schedule : CScheduledShowsInformation());
    }
    void notifyUpdateSchedule(int result, ScheduleSeconds) override
    {
        emit signalResult(QStringLiteral("notifyUpdateSchedule"), result);
    }
    void notifyUpdateScheduleIfUnchanged(int result, ScheduleSeconds, bool, CScheduledShowsInformation *) override
    {
        emit signalResult(QStringLiteral("notifyUpdateScheduleIfUnchanged"), result);
    }

    // Waits, handling events, for a result delivered to the GUI thread.
    bool waitFor(const QString &operation, int timeoutMs = 10000)
    {
        // The pointer from find() serves as the condition, null meaning not yet. An entry that is
        // already there ends the wait at once, so a second request of the same name on one page
        // would be satisfied by the first one's result.
        return QTest::qWaitFor([&] { return find(operation); }, timeoutMs);
    }
    // Gives the earliest entry of that name, or null. The pointer goes into the list and may
    // dangle after a further append, so it is used before events are handled again.
    const Received *find(const QString &operation) const
    {
        for (const Received &entry : received) {
            if (entry.operation == operation) {
                return &entry;
            }
        }
        return nullptr;
    }

signals:
    void signalResult(QString operation, int result);
    void signalMainStatus(int result, CMainStatus status);
    void signalSchedule(int result, CScheduledShowsInformation schedule);

private slots:
    void slotResult(const QString &operation, int result)
    {
        received.append({operation, result, QThread::currentThread()});
    }
    void slotMainStatus(int result, const CMainStatus &status)
    {
        // The payload is stored in the same slot call that appends the entry, so once waitFor()
        // succeeds lastMainStatus belongs to a delivered result.
        lastMainStatus = status;
        slotResult(QStringLiteral("notifyMainStatus"), result);
    }
    void slotSchedule(int result, const CScheduledShowsInformation &schedule)
    {
        lastSchedule = schedule;
        slotResult(QStringLiteral("notifyGetSchedule"), result);
    }

private:
    // Last members: the page leaves the mediators before anything else of
    // it is torn down.
    TObserverRegistration<IAuthenticationMediatorInterface, IAuthenticationObserverInterface>
        m_authentication;
    TObserverRegistration<IMainStatusMediatorInterface, IMainStatusObserverInterface> m_mainStatus;
    TObserverRegistration<ISchedulerMediatorInterface, ISchedulerObserverInterface> m_scheduler;
};

class TestRoadToSimulator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loginThenMainStatusReachesTheGuiThread();
    void playThroughThePlayerMediatorMovesTheSimulatorsPlayer();
    void deleteErrorQueryStopsAtTheFailingId();
    void scheduleSaveAndReadRoundTrip();
    void quitDuringASlowCallDropsTheQueuedRequests();
    void restartCycleWorksAgain();

private:
    // Declared from the simulator end to the mediator end; each later object works on an earlier
    // one, so the reverse order of destruction is the right one here as well.
    std::unique_ptr<AdapterTestServer> m_env;
    std::unique_ptr<CWebServiceProxy> m_adapter;
    std::unique_ptr<CCommandManager> m_engine;
    std::unique_ptr<CSmsMediatorManager> m_mediators;
};

void TestRoadToSimulator::initTestCase()
{
    startTestLog();
    CDataObjectRegistration::registerDataObjects();
    AdapterTestServer::writeMonitorPasswordFile();
}

// A new simulator for each test means that request counts, faults and the clock start afresh. If
// the server does not start, the check returns early and the later pointers stay null.
void TestRoadToSimulator::init()
{
    m_env = std::make_unique<AdapterTestServer>();
    QVERIFY2(m_env->server.started(), m_env->server.error().c_str());
    m_env->sim.state().access([](CSimStateData &data) { data.player.addPlayable(feature()); });
    m_adapter = m_env->adapter();
    m_engine = std::make_unique<CCommandManager>();
    // The engine is handed a plain pointer; m_adapter keeps ownership and has to outlive the
    // engine.
    m_engine->init(m_adapter.get());
    m_mediators = std::make_unique<CSmsMediatorManager>(m_engine->getCommandHandler());
}

// Must cope with null pointers: init() may have stopped early, and restartCycleWorksAgain() calls
// this itself before the framework calls it again. The engine is shut down first, while the
// mediators and the adapter its worker uses still exist.
void TestRoadToSimulator::cleanup()
{
    if (m_engine) {
        m_engine->shutDown();
    }
    m_mediators.reset();
    m_engine.reset();
    m_adapter.reset();
    m_env.reset();
}

void TestRoadToSimulator::loginThenMainStatusReachesTheGuiThread()
{
    CPageObserver page(*m_mediators);
    // This login takes the whole road through the engine; the tests that just need a session call
    // the adapter directly and get the result as a return value.
    m_mediators->getAuthenticationMediator()->login(
        QStringLiteral("alice"), QString::fromStdString(SimTestServer::AlicePassword));
    QVERIFY(page.waitFor(QStringLiteral("notifyLogin")));
    QCOMPARE(page.find(QStringLiteral("notifyLogin"))->result, 0);

    m_mediators->getMainStatusMediator()->getMainStatus();
    QVERIFY(page.waitFor(QStringLiteral("notifyMainStatus")));
    const CPageObserver::Received *status = page.find(QStringLiteral("notifyMainStatus"));
    QCOMPARE(status->result, 0);
    // The callback ran on the worker, so equality with the test's own thread shows that the queued
    // signal carried the result across.
    QCOMPARE(status->thread, QThread::currentThread());
    QCOMPARE(page.lastMainStatus.getCurrentUser().getName(), QStringLiteral("alice"));
    // The simulator's clock has not been advanced since init(), so an exact comparison holds.
    QCOMPARE(page.lastMainStatus.getLocalTime(), SimulatorStartSeconds);
}

void TestRoadToSimulator::playThroughThePlayerMediatorMovesTheSimulatorsPlayer()
{
    // The order of declaration matters: the registration is destroyed first, then the observer,
    // then the log it writes to.
    CObservationLog log;
    CRecordingObserver observer(QStringLiteral("player page"), log);
    TObserverRegistration<IPlayerMediatorInterface, IPlayerObserverInterface> registration(
        m_mediators->getPlayerMediator(), &observer);
    QCOMPARE(
        m_adapter->login(QStringLiteral("alice"), QString::fromStdString(SimTestServer::AlicePassword)), 0);

    m_mediators->getPlayerMediator()->selectClip(FeatureId, ItemType::CPL);
    QVERIFY(log.waitForCount(1));
    // Simulated time is moved by hand, so half a second passes without waiting. Selecting alone
    // must leave the player stopped.
    m_env->sim.clock().advance(500);
    QCOMPARE(simulatorPlayerState(m_env->sim), ns1__PlayerState__Stopped);

    m_mediators->getPlayerMediator()->play();
    // The count is cumulative: one entry from the selection and one from play.
    QVERIFY(log.waitForCount(2));
    QCOMPARE(log.entries().at(0), (Observation {QStringLiteral("player page"), "notifySelect", {0}}));
    QCOMPARE(log.entries().at(1), (Observation {QStringLiteral("player page"), "notifyPlay", {0}}));
    QCOMPARE(simulatorPlayerState(m_env->sim), ns1__PlayerState__PreparingToPlay);
    m_env->sim.clock().advance(500);
    QCOMPARE(simulatorPlayerState(m_env->sim), ns1__PlayerState__Playing);
}

void TestRoadToSimulator::deleteErrorQueryStopsAtTheFailingId()
{
    // Three ids, so that a query sent after the refusal would be noticed.
    const QStringList ids {
        QStringLiteral("urn:uuid:cpl-1"), QStringLiteral("urn:uuid:cpl-2"), QStringLiteral("urn:uuid:cpl-3")};
    // The first query succeeds without conflicts, the second is refused.
    QVERIFY(m_env->sim.faults().add("GetDeleteCplErrors", CSimFault::result(0)));
    QVERIFY(m_env->sim.faults().add("GetDeleteCplErrors", CSimFault::result(InUse)));
    CObservationLog log;
    CRecordingObserver observer(QStringLiteral("content"), log);
    TObserverRegistration<ICplMediatorInterface, ICplObserverInterface> registration(
        m_mediators->getCplMediator(), &observer);

    m_mediators->getCplMediator()->getCplDeleteErrors(ids);
    QVERIFY(log.waitForCount(1));
    // The map holds just the ids answered before the failure: the first with an empty list of
    // conflicts, while the refused second and the third are absent.
    const QMap<QString, QVector<unsigned int>> answered {{ids.at(0), {}}};
    QCOMPARE(log.entries().first(),
        (Observation {
            QStringLiteral("content"), "notifyCplGetDelError", {int(InUse), QVariant::fromValue(answered)}}));
    // Two queries for three ids: the third was not sent.
    QCOMPARE(m_env->sim.requestLog().count("GetDeleteCplErrors"), std::size_t(2));
}

void TestRoadToSimulator::scheduleSaveAndReadRoundTrip()
{
    CPageObserver page(*m_mediators);
    QCOMPARE(m_adapter->login(QStringLiteral("bob"), QString::fromStdString(SimTestServer::BobPassword)), 0);
    // The range is one day long, starting a day after the simulator's start, with its last second
    // included: from + 86399.
    const qint64 from = SimulatorStartSeconds + 86400;
    const qint64 to = from + 86400 - 1;
    CScheduledShowInfo entry;
    entry.setShowId(QStringLiteral("urn:uuid:show-1"));
    entry.setShowTitle(QStringLiteral("Evening show"));
    // The show starts 72000 s into the range and ends at 79200 s, well inside its 86399 s, so the
    // range read below covers it entirely.
    entry.setShowStartTime(quint32(from + 20 * 3600));
    entry.setDurationInSeconds(7200);
    CScheduledShowsInformation schedule;
    schedule.addShowToSchedule(entry);

    m_mediators->getSchedulerMediator()->updateSchedule(&schedule, from, to, 0);
    QVERIFY(page.waitFor(QStringLiteral("notifyUpdateSchedule")));
    QCOMPARE(page.find(QStringLiteral("notifyUpdateSchedule"))->result, 0);
    QCOMPARE(m_env->sim.requestLog().count("UpdateSchedule"), std::size_t(1));

    m_mediators->getSchedulerMediator()->getSchedule(from, to, 0);
    QVERIFY(page.waitFor(QStringLiteral("notifyGetSchedule")));
    QCOMPARE(page.find(QStringLiteral("notifyGetSchedule"))->result, 0);
    const QList<CScheduledShowInfo> read = page.lastSchedule.getAllShowsFromSchedule();
    QCOMPARE(read.size(), 1);
    QCOMPARE(read.first().getShowTitle(), entry.getShowTitle());
    QCOMPARE(read.first().getShowStartTime(), entry.getShowStartTime());
    QCOMPARE(read.first().getDurationInSeconds(), entry.getDurationInSeconds());
}

void TestRoadToSimulator::quitDuringASlowCallDropsTheQueuedRequests()
{
    CObservationLog log;
    CRecordingObserver observer(QStringLiteral("player page"), log);
    TObserverRegistration<IPlayerMediatorInterface, IPlayerObserverInterface> registration(
        m_mediators->getPlayerMediator(), &observer);
    // The delay keeps the worker inside one call long enough for two more requests to queue up
    // behind it.
    QVERIFY(m_env->sim.faults().add("GetPlayerStatus", CSimFault::delay(700)));

    m_mediators->getPlayerMediator()->getPlayerStatus();
    // The fault is taken once the worker's call has reached the simulator.
    QTRY_COMPARE(m_env->sim.faults().pending(), std::size_t(0));
    m_mediators->getPlayerMediator()->stop();
    m_mediators->getPlayerMediator()->pause();
    // Returns after the running call has been reported, so the log can be checked straight away
    // without waiting. The running request still succeeds with 0; stop and pause reach neither the
    // simulator nor the observer.
    m_engine->shutDown();

    QCOMPARE(log.names(), QStringList {"player page:notifyPlayerStatus"});
    QCOMPARE(log.entries().first().arguments.first(), QVariant(0));
    QCOMPARE(m_env->sim.requestLog().count("GetPlayerStatus"), std::size_t(1));
    QCOMPARE(m_env->sim.requestLog().count("Stop") + m_env->sim.requestLog().count("Pause"), std::size_t(0));

    // No engine: the request is dropped at once, with a warning.
    const qsizetype droppedBefore = readLogFiles().count(QStringLiteral("request dropped"));
    // The drop happens within this call, so the log files can be read right after it. The warning
    // is counted against the earlier number because the files may already hold such lines, and the
    // observer is told nothing.
    m_mediators->getPlayerMediator()->play();
    QCOMPARE(readLogFiles().count(QStringLiteral("request dropped")), droppedBefore + 1);
    QCOMPARE(log.entries().size(), 1);
    QCOMPARE(m_env->sim.requestLog().count("Play"), std::size_t(0));
}

void TestRoadToSimulator::restartCycleWorksAgain()
{
    // The start routine's own objects, on this simulator.
    cleanup();
    m_env = std::make_unique<AdapterTestServer>();
    QVERIFY(m_env->server.started());
    const QString applicationDirectory = AdapterTestServer::applicationDirectory();
    CApplication::setApplicationPath(applicationDirectory);
    QDir(applicationDirectory).mkpath(QStringLiteral("certificate"));
    // QFile::copy refuses to overwrite, so a certificate left by an earlier run has to go first.
    // The paths are joined without a separator, which relies on the directory ending in one.
    QFile::remove(applicationDirectory + QStringLiteral("certificate/cacert.pem"));
    QVERIFY(QFile::copy(
        AdapterTestServer::caFile(), applicationDirectory + QStringLiteral("certificate/cacert.pem")));

    CApplication::setApplicationObjects(&CApplicationObjects::instance());
    for (int run = 0; run < 2; ++run) {
        CApplication::init(QStringLiteral("localhost"), m_env->server.port());
        {
            // The page is scoped so that it leaves the mediators before cleanUp() runs. A new page
            // per run also starts with an empty list, so the second wait cannot be met by the
            // first run's result.
            CPageObserver page(*CApplication::m_smsMediator);
            CApplication::m_smsMediator->getMainStatusMediator()->getMainStatus();
            QVERIFY(page.waitFor(QStringLiteral("notifyMainStatus")));
            QCOMPARE(page.find(QStringLiteral("notifyMainStatus"))->result, 0);
        }
        CApplication::cleanUp(); // quit; the loop's next init is the restart
    }
    // One kept-alive connection served both runs.
    QCOMPARE(m_env->sim.acceptedConnections(), 1);
    // Comes after the loop, because cleanUp() alone must leave enough in place for the next
    // init().
    CApplication::destroyInstances();
}

PENDREL_TEST_MAIN(TestRoadToSimulator)
#include "tst_roadtosimulator.moc"
