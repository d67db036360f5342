#include "AdapterTestServer.h"
#include "CCommandManager.h"
#include "CDataObjectRegistration.h"
#include "CObservationLog.h"
#include "CRecordingObserver.h"
#include "CSmsMediatorManager.h"
#include "CWebServiceProxy.h"
#include "ICplMediatorInterface.h"
#include "IIngestJobMediatorInterface.h"
#include "IMainStatusMediatorInterface.h"
#include "IPlayerMediatorInterface.h"
#include "PendrelTestMain.h"
#include "TestLog.h"

#include <memory>

using namespace PendrelTest;

// The bulk reads through the mediators, the command engine's second worker
// and an adapter of their own to the simulator: while the server holds a
// large list, the operator's requests are answered on the operator's
// connection; a stop or a logout ends the held read.

namespace {

// Where the operator "alice" works, on a connection apart from the
// monitoring user's that reads the lists.
struct TwoConnections
{
    bool open()
    {
        env = std::make_unique<AdapterTestServer>();
        if (!env->server.started())
            return false;
        operatorAdapter = env->adapter();
        bulkAdapter = env->adapter(false);
        if (operatorAdapter->login(QStringLiteral("alice"), QString::fromStdString(SimTestServer::AlicePassword))
            != 0)
            return false;
        engine = std::make_unique<CCommandManager>();
        engine->init(operatorAdapter.get(), bulkAdapter.get());
        mediators = std::make_unique<CSmsMediatorManager>(engine->getCommandHandler());
        observer = std::make_unique<CRecordingObserver>(QStringLiteral("page"), log);
        observer->addTo(*mediators);
        return true;
    }
    ~TwoConnections()
    {
        if (engine)
            engine->shutDown();
        if (observer && mediators)
            observer->removeFrom(*mediators);
    }
    bool waitFor(const QString &name, int count = 1) const
    {
        return QTest::qWaitFor([&] { return log.names().count(name) >= count; }, 30000);
    }
    int resultOf(const QString &name) const
    {
        for (const Observation &entry : log.entries()) {
            if (entry.observer + QLatin1Char(':') + entry.operation == name)
                return entry.arguments.value(0).toInt();
        }
        return -1;
    }
    // The users whose requests the simulator answered for the operation.
    QStringList usersOf(const std::string &operation) const
    {
        QStringList users;
        for (const CSimRequestEntry &entry : env->sim.requestLog().entries()) {
            if (entry.operation == operation)
                users << QString::fromStdString(entry.user);
        }
        return users;
    }

    std::unique_ptr<AdapterTestServer> env;
    std::unique_ptr<CWebServiceProxy> operatorAdapter;
    std::unique_ptr<CWebServiceProxy> bulkAdapter;
    std::unique_ptr<CCommandManager> engine;
    std::unique_ptr<CSmsMediatorManager> mediators;
    CObservationLog log;
    std::unique_ptr<CRecordingObserver> observer;
};

} // namespace

class TestRoadBulkReads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void mainStatusAndPlayAreAnsweredWhileAListIsHeld();
    void aStopEndsAHeldListAndBothWorkers_data();
    void aStopEndsAHeldListAndBothWorkers();
    void aLogoutBreaksOffAHeldListAndLaterListsGo();
};

void TestRoadBulkReads::initTestCase()
{
    startTestLog();
    CDataObjectRegistration::registerDataObjects();
    AdapterTestServer::writeMonitorPasswordFile();
}

void TestRoadBulkReads::mainStatusAndPlayAreAnsweredWhileAListIsHeld()
{
    TwoConnections road;
    QVERIFY(road.open());
    QVERIFY(road.env->sim.faults().add("GetIngestJobList", CSimFault::hold()));
    road.mediators->getIngestJobMediator()->getIngestJobList();
    QTRY_COMPARE_WITH_TIMEOUT(road.env->sim.faults().held("GetIngestJobList"), std::size_t(1), 30000);

    road.mediators->getMainStatusMediator()->getMainStatus();
    road.mediators->getPlayerMediator()->play();
    QVERIFY(road.waitFor(QStringLiteral("page:notifyPlay")));
    QVERIFY(road.waitFor(QStringLiteral("page:notifyMainStatus")));
    QCOMPARE(road.log.names().count(QStringLiteral("page:notifyIngestJobList")), 0);
    QCOMPARE(road.resultOf(QStringLiteral("page:notifyMainStatus")), 0);

    QCOMPARE(road.env->sim.faults().release("GetIngestJobList"), std::size_t(1));
    QVERIFY(road.waitFor(QStringLiteral("page:notifyIngestJobList")));
    QCOMPARE(road.resultOf(QStringLiteral("page:notifyIngestJobList")), 0);
    // The operator's requests went as the operator, the list as the
    // monitoring user on a connection of its own.
    QCOMPARE(road.usersOf("Play"), QStringList({"alice"}));
    QCOMPARE(road.usersOf("GetMainStatus"), QStringList({"alice"}));
    QCOMPARE(road.usersOf("GetIngestJobList"), QStringList({"Monitor"}));
    QVERIFY(road.engine->bulkRoadReady());
}

void TestRoadBulkReads::aStopEndsAHeldListAndBothWorkers_data()
{
    QTest::addColumn<bool>("beginFirst");
    QTest::newRow("beginShutDown, then shutDown") << true;
    QTest::newRow("shutDown") << false;
}

// The stop breaks the held list off: its worker ends without waiting for
// the server, and so does the operator's.
void TestRoadBulkReads::aStopEndsAHeldListAndBothWorkers()
{
    QFETCH(bool, beginFirst);
    TwoConnections road;
    QVERIFY(road.open());
    QVERIFY(road.env->sim.faults().add("GetCplList", CSimFault::hold()));
    road.mediators->getCplMediator()->getCplList();
    QTRY_COMPARE_WITH_TIMEOUT(road.env->sim.faults().held("GetCplList"), std::size_t(1), 30000);
    QVERIFY(!road.engine->stopped());
    if (beginFirst) {
        road.engine->beginShutDown();
        QTRY_VERIFY_WITH_TIMEOUT(road.engine->stopped(), 30000);
    }
    road.engine->shutDown();
    QVERIFY(road.engine->stopped());
    QCOMPARE(road.resultOf(QStringLiteral("page:notifyCplList")), 1);
    road.env->sim.faults().clear();
}

// Leaving the session breaks the held list off (reported failed); a list
// asked afterwards is read again on the second connection.
void TestRoadBulkReads::aLogoutBreaksOffAHeldListAndLaterListsGo()
{
    TwoConnections road;
    QVERIFY(road.open());
    QVERIFY(road.env->sim.faults().add("GetIngestJobList", CSimFault::hold()));
    road.mediators->getIngestJobMediator()->getIngestJobList();
    QTRY_COMPARE_WITH_TIMEOUT(road.env->sim.faults().held("GetIngestJobList"), std::size_t(1), 30000);

    road.engine->breakOffSession();
    QVERIFY(road.waitFor(QStringLiteral("page:notifyIngestJobList")));
    QCOMPARE(road.resultOf(QStringLiteral("page:notifyIngestJobList")), 1);
    road.env->sim.faults().clear();

    road.mediators->getIngestJobMediator()->getIngestJobList();
    QVERIFY(road.waitFor(QStringLiteral("page:notifyIngestJobList"), 2));
    QCOMPARE(road.log.entries().last().arguments.value(0), QVariant(0));
    QCOMPARE(road.usersOf("GetIngestJobList").last(), QStringLiteral("Monitor"));
}

PENDREL_TEST_MAIN(TestRoadBulkReads)
#include "tst_roadbulkreads.moc"
