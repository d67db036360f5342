#include "CCommandEngine.h"
#include "CFakeSmsCommunication.h"
#include "CRecordingNotifier.h"
#include "PendrelTestMain.h"
#include "TestLog.h"

using namespace PendrelTest;

// The bulk reads (the large lists) run on the engine's second worker, over
// an interface of their own: the operator's requests never wait behind them,
// a read never overtakes a request asked before it, and stops and break-offs
// reach both workers.

namespace {

const QString StorageUrl = QStringLiteral("smb://storage/ingest");

// Asks for the bulk read of that server operation.
void askForRead(CCommandEngine &engine, CRecordingNotifier &notifier, const QString &operation)
{
    if (operation == QLatin1String("getIngestJobList"))
        engine.getIngestJobList(&notifier);
    else if (operation == QLatin1String("getCplList"))
        engine.getCplList(&notifier);
    else if (operation == QLatin1String("getKdmList"))
        engine.getKdmList(&notifier);
    else if (operation == QLatin1String("getShowList"))
        engine.getShowList(&notifier);
    else if (operation == QLatin1String("getExternalStorageParsingStatus"))
        engine.getExternalStorageParsingStatus(&notifier, StorageUrl, QByteArray());
    else if (operation == QLatin1String("getParsingReport"))
        engine.getParsingReport(&notifier, StorageUrl);
    else if (operation == QLatin1String("getParsedCplListPage"))
        engine.getParsedCplListPage(&notifier, StorageUrl, 0, 500);
    else
        QFAIL(qPrintable(QStringLiteral("no bulk read ") + operation));
}

// An engine with both workers running, over a fake server each.
struct TwoRoadEngine
{
    TwoRoadEngine()
    {
        engine.setThreadRunnable(true);
        engine.start();
    }
    ~TwoRoadEngine()
    {
        // A test that failed may leave a call held.
        operatorServer.release();
        bulkServer.release();
        engine.quitThread();
    }

    // The operations that reached a server, in order.
    static QStringList reached(const CFakeSmsCommunication &server)
    {
        QStringList names;
        for (const FakeServerCall &call : server.calls()) {
            if (!call.brokenOff)
                names << call.operation;
        }
        return names;
    }
    QStringList notified() const
    {
        QStringList names;
        for (const Notification &notification : notifier.notifications())
            names << notification.operation;
        return names;
    }
    int resultOf(const QString &notification) const
    {
        for (const Notification &entry : notifier.notifications()) {
            if (entry.operation == notification)
                return entry.arguments.value(0).toInt();
        }
        return -1;
    }
    bool waitFor(const QString &notification, int count = 1) const
    {
        return QTest::qWaitFor([&] { return notified().count(notification) >= count; }, 10000);
    }

    CFakeSmsCommunication operatorServer;
    CFakeSmsCommunication bulkServer;
    CRecordingNotifier notifier;
    CCommandEngine engine {&operatorServer, &bulkServer};
};

} // namespace

class TestBulkReadRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { startTestLog(); }

    void operatorRequestsGoWhileABulkReadIsHeld_data();
    void operatorRequestsGoWhileABulkReadIsHeld();
    void aReadWaitsForTheRequestsAskedBeforeIt();
    void aRefusedMonitoringLoginHandsTheReadsToTheOperatorsWorker();
    void aRoleRefusalHandsLaterReadsToTheOperatorsWorker();
    void aFailedConnectionHandsTheReadsToTheOperatorsWorker();
    void aLostSessionIsLoggedInAgainBeforeTheNextRead();
    void aStopEndsBothWorkersWhileABulkReadIsHeld_data();
    void aStopEndsBothWorkersWhileABulkReadIsHeld();
    void aBreakOffFailsTheQueuedBulkReadsAndLetsLaterOnesGo();
    void aNewServerIsFollowedBeforeTheNextRead();
    void withoutASecondInterfaceEveryReadRunsOnTheOneWorker();
};

void TestBulkReadRoad::operatorRequestsGoWhileABulkReadIsHeld_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("notification");
    QTest::newRow("ingest jobs") << "getIngestJobList" << "notifyIngestJobList";
    QTest::newRow("compositions") << "getCplList" << "notifyCplList";
    QTest::newRow("keys") << "getKdmList" << "notifyKdmList";
    QTest::newRow("shows") << "getShowList" << "notifyShowList";
    QTest::newRow("parse status") << "getExternalStorageParsingStatus" << "notifyExternalStorageParsingStatus";
    QTest::newRow("parsing report") << "getParsingReport" << "notifyParsingReport";
    QTest::newRow("parsed compositions") << "getParsedCplListPage" << "notifyParsedCplListPage";
}

// The bulk read waits in its server's call; the main status and Play are
// answered by the operator's worker meanwhile, and the read ends after.
void TestBulkReadRoad::operatorRequestsGoWhileABulkReadIsHeld()
{
    QFETCH(QString, operation);
    QFETCH(QString, notification);
    TwoRoadEngine two;
    two.bulkServer.holdAt(operation);
    askForRead(two.engine, two.notifier, operation);
    QVERIFY(two.bulkServer.waitUntilHeld());

    two.engine.getMainStatus(&two.notifier);
    two.engine.play(&two.notifier);
    QVERIFY(two.waitFor(QStringLiteral("notifyPlay")));
    QCOMPARE(two.notified(), QStringList({"notifyMainStatus", "notifyPlay"}));
    QCOMPARE(TwoRoadEngine::reached(two.operatorServer), QStringList({"getMainStatus", "play"}));

    two.bulkServer.release();
    QVERIFY(two.waitFor(notification));
    QCOMPARE(two.resultOf(notification), 0);
    // The second worker logged in on its own interface, then read there.
    QCOMPARE(TwoRoadEngine::reached(two.bulkServer), QStringList({"autoConnect", operation}));
    QVERIFY(two.bulkServer.calls().last().thread != &two.engine);
    QVERIFY(two.engine.bulkRoadReady());
}

// A write the operator asked for before the read (its re-read) is held: the
// read waits for it and only then reaches the server.
void TestBulkReadRoad::aReadWaitsForTheRequestsAskedBeforeIt()
{
    TwoRoadEngine two;
    two.operatorServer.holdAt(QStringLiteral("clearIngestJobHistory"));
    two.engine.clearIngestJobHistory(&two.notifier);
    QVERIFY(two.operatorServer.waitUntilHeld());
    two.engine.getIngestJobList(&two.notifier);
    QTRY_COMPARE(two.engine.runWaiters(), 1);
    QCOMPARE(two.bulkServer.callCount(QStringLiteral("getIngestJobList")), 0);

    two.operatorServer.release();
    QVERIFY(two.waitFor(QStringLiteral("notifyIngestJobList")));
    QCOMPARE(two.notified(), QStringList({"notifyClearIngestJobHistory", "notifyIngestJobList"}));
    QCOMPARE(TwoRoadEngine::reached(two.bulkServer), QStringList({"autoConnect", "getIngestJobList"}));
}

// Without a session of its own the second worker hands its reads to the
// operator's, in the order asked, and tries its login again only later.
void TestBulkReadRoad::aRefusedMonitoringLoginHandsTheReadsToTheOperatorsWorker()
{
    TwoRoadEngine two;
    two.bulkServer.setResult(QStringLiteral("autoConnect"), 10507);
    two.engine.getIngestJobList(&two.notifier);
    two.engine.getCplList(&two.notifier);
    two.engine.getMainStatus(&two.notifier);
    QVERIFY(two.waitFor(QStringLiteral("notifyMainStatus")));
    QVERIFY(two.waitFor(QStringLiteral("notifyCplList")));
    QCOMPARE(TwoRoadEngine::reached(two.bulkServer), QStringList({"autoConnect"}));
    const QStringList operatorCalls = TwoRoadEngine::reached(two.operatorServer);
    QVERIFY2(operatorCalls.indexOf(QStringLiteral("getIngestJobList"))
                 < operatorCalls.indexOf(QStringLiteral("getCplList")),
        qPrintable(operatorCalls.join(' ')));
    QCOMPARE(two.resultOf(QStringLiteral("notifyIngestJobList")), 0);
    QVERIFY(!two.engine.bulkRoadReady());
    QVERIFY(readLogFiles().contains(QStringLiteral("the monitoring login on a connection of their own failed")));
}

// The monitoring user may not read the list: that read reports the refusal,
// the later ones go to the operator's worker without asking again.
void TestBulkReadRoad::aRoleRefusalHandsLaterReadsToTheOperatorsWorker()
{
    TwoRoadEngine two;
    two.bulkServer.setResult(QStringLiteral("getCplList"), 10508);
    two.engine.getCplList(&two.notifier);
    QVERIFY(two.waitFor(QStringLiteral("notifyCplList")));
    QCOMPARE(two.resultOf(QStringLiteral("notifyCplList")), 10508);
    two.engine.getCplList(&two.notifier);
    two.engine.getKdmList(&two.notifier);
    QVERIFY(two.waitFor(QStringLiteral("notifyKdmList")));
    QVERIFY(two.waitFor(QStringLiteral("notifyCplList"), 2));
    QCOMPARE(TwoRoadEngine::reached(two.bulkServer), QStringList({"autoConnect", "getCplList"}));
    QCOMPARE(TwoRoadEngine::reached(two.operatorServer), QStringList({"getCplList", "getKdmList"}));
    QVERIFY(!two.engine.bulkRoadReady());
}

// The second worker's connection failed: its reads go to the operator's
// worker for a while, and it does not connect again by itself meanwhile.
void TestBulkReadRoad::aFailedConnectionHandsTheReadsToTheOperatorsWorker()
{
    TwoRoadEngine two;
    two.bulkServer.setResult(QStringLiteral("getCplList"), 1);
    two.engine.getCplList(&two.notifier);
    QVERIFY(two.waitFor(QStringLiteral("notifyCplList")));
    QCOMPARE(two.resultOf(QStringLiteral("notifyCplList")), 1);
    two.engine.getCplList(&two.notifier);
    QVERIFY(two.waitFor(QStringLiteral("notifyCplList"), 2));
    QCOMPARE(TwoRoadEngine::reached(two.bulkServer), QStringList({"autoConnect", "getCplList"}));
    QCOMPARE(TwoRoadEngine::reached(two.operatorServer), QStringList({"getCplList"}));
    QVERIFY(!two.engine.bulkRoadReady());
}

// The server forgot the second worker's session (it restarted): the next
// read leaves it first, which logs the monitoring user in again.
void TestBulkReadRoad::aLostSessionIsLoggedInAgainBeforeTheNextRead()
{
    TwoRoadEngine two;
    two.bulkServer.setResults(QStringLiteral("getIngestJobList"), {10509, 0});
    two.engine.getIngestJobList(&two.notifier);
    QVERIFY(two.waitFor(QStringLiteral("notifyIngestJobList")));
    two.engine.getIngestJobList(&two.notifier);
    QVERIFY(two.waitFor(QStringLiteral("notifyIngestJobList"), 2));
    QCOMPARE(TwoRoadEngine::reached(two.bulkServer),
        QStringList({"autoConnect", "getIngestJobList", "logout", "getIngestJobList"}));
    QCOMPARE(two.notifier.notifications().last().arguments.value(0), QVariant(0));
    QVERIFY(two.engine.bulkRoadReady());
}

void TestBulkReadRoad::aStopEndsBothWorkersWhileABulkReadIsHeld_data()
{
    QTest::addColumn<bool>("requestFirst");
    QTest::newRow("requestStop, then quitThread") << true;
    QTest::newRow("quitThread") << false;
}

// A stop breaks off the read under way on the second worker and drops the
// reads queued behind it; both workers end.
void TestBulkReadRoad::aStopEndsBothWorkersWhileABulkReadIsHeld()
{
    QFETCH(bool, requestFirst);
    TwoRoadEngine two;
    two.bulkServer.holdAt(QStringLiteral("getIngestJobList"));
    two.engine.getIngestJobList(&two.notifier);
    QVERIFY(two.bulkServer.waitUntilHeld());
    two.engine.getCplList(&two.notifier);
    if (requestFirst) {
        two.engine.requestStop();
        QTRY_VERIFY(!two.engine.workersRunning());
    }
    two.engine.quitThread();
    QVERIFY(!two.engine.workersRunning());
    QCOMPARE(two.notified(), QStringList({"notifyIngestJobList"}));
    QCOMPARE(two.resultOf(QStringLiteral("notifyIngestJobList")), 1);
    QCOMPARE(two.bulkServer.callCount(QStringLiteral("getCplList")), 0);
}

// Leaving the session: the held read and the one queued behind it fail
// without reaching the server; a read asked after the break-off goes.
void TestBulkReadRoad::aBreakOffFailsTheQueuedBulkReadsAndLetsLaterOnesGo()
{
    TwoRoadEngine two;
    two.bulkServer.holdAt(QStringLiteral("getIngestJobList"));
    two.engine.getIngestJobList(&two.notifier);
    QVERIFY(two.bulkServer.waitUntilHeld());
    two.engine.getCplList(&two.notifier);
    two.engine.breakOffQueued();
    two.engine.getKdmList(&two.notifier);
    QVERIFY(two.waitFor(QStringLiteral("notifyKdmList")));
    QCOMPARE(two.notified(), QStringList({"notifyIngestJobList", "notifyCplList", "notifyKdmList"}));
    QList<QVariant> results;
    for (const Notification &notification : two.notifier.notifications())
        results.append(notification.arguments.value(0));
    QCOMPARE(results, (QList<QVariant> {1, 1, 0}));
    QCOMPARE(TwoRoadEngine::reached(two.bulkServer), QStringList({"autoConnect", "getKdmList"}));
    QCOMPARE(TwoRoadEngine::reached(two.operatorServer), QStringList());
}

// The console connects anew (here to another server): the second worker
// connects the same way at once, not waiting for a read, so that both
// connections log in anew together.
void TestBulkReadRoad::aNewServerIsFollowedBeforeTheNextRead()
{
    TwoRoadEngine two;
    two.engine.getIngestJobList(&two.notifier);
    QVERIFY(two.waitFor(QStringLiteral("notifyIngestJobList")));
    two.engine.connectToHost(&two.notifier, QStringLiteral("other-server"), 8443);
    QTRY_COMPARE(two.bulkServer.callCount(QStringLiteral("connectToServer(host)")), 1);
    QTRY_VERIFY(two.engine.bulkRoadReady());
    two.engine.getIngestJobList(&two.notifier);
    QVERIFY(two.waitFor(QStringLiteral("notifyIngestJobList"), 2));
    const QList<FakeServerCall> calls = two.bulkServer.calls();
    QCOMPARE(TwoRoadEngine::reached(two.bulkServer),
        QStringList({"autoConnect", "getIngestJobList", "connectToServer(host)", "getIngestJobList"}));
    QCOMPARE(calls.at(2).arguments, (QVariantList {QStringLiteral("other-server"), 8443}));
    QCOMPARE(TwoRoadEngine::reached(two.operatorServer), QStringList({"connectToServer(host)"}));
}

void TestBulkReadRoad::withoutASecondInterfaceEveryReadRunsOnTheOneWorker()
{
    CFakeSmsCommunication server;
    CRecordingNotifier notifier;
    CCommandEngine engine(&server);
    engine.setThreadRunnable(true);
    engine.start();
    engine.getCplList(&notifier);
    engine.play(&notifier);
    QVERIFY(notifier.waitForCount(2));
    QCOMPARE(TwoRoadEngine::reached(server), QStringList({"getCplList", "play"}));
    QVERIFY(!engine.bulkRoadReady());
    engine.quitThread();
    QVERIFY(!engine.workersRunning());
}

PENDREL_TEST_MAIN(TestBulkReadRoad)
#include "tst_bulkreadroad.moc"
