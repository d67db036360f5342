/*
 * Checks what a queued command sends after its caller has overwritten or deleted the arguments.
 * Each data row holds a function that makes one request and spoils its arguments at once, with the
 * operation and the argument list the server should log. The test holds the worker inside an
 * earlier play request, runs the row's function, and releases the worker only then. The expected
 * values come from fresh sample records or literals, so the spoiled objects have no part in the
 * comparison.
 */
#include "CFakeSmsCommunication.h"
#include "CRecordingNotifier.h"
#include "CRunningEngine.h"
#include "PendrelTestMain.h"
#include "RequestRun.h"
#include "SampleRecords.h"

#include "CClipItem.h"
#include "CScheduledShowInfo.h"

using namespace PendrelTest;

// Every argument a request keeps is the command's own copy: the caller may
// change or free its argument as soon as the request returns, and the server
// still receives the values of the time of the request.
class TestCommandCopies : public QObject
{
    Q_OBJECT

private slots:
    void commandSendsTheArgumentAsRequested_data();
    void commandSendsTheArgumentAsRequested();
};

// Rows for record arguments pass a heap object, change it and delete it, so a command that kept
// the pointer would read a changed or freed record. The later rows pass strings and lists, which
// are changed in place while still in scope.
void TestCommandCopies::commandSendsTheArgumentAsRequested_data()
{
    using H = ICommandHandlerInterface *;
    using N = CRecordingNotifier *;
    QTest::addColumn<Request>("requestThenSpoil");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QVariantList>("arguments");

    QTest::newRow("show") << Request([](H h, N n) {
        auto *show = new CShowDetailedInformation(sampleShow());
        h->addShow(show, n);
        show->setContentTitleText(QStringLiteral("changed"));
        // The added clip makes the caller's show two clips long; the expected content still has
        // the single clip of sampleShow().
        show->addClipItem(1, CClipItem());
        delete show;
    }) << "addShow" << QVariantList({contentOf(sampleShow())});
    QTest::newRow("parsing options") << Request([](H h, N n) {
        auto *options = new CParsingOptions(sampleParsingOptions());
        h->parseExternalStorage(QStringLiteral("usb://disk-1"), options, n);
        options->setMaximumFolderDepth(99);
        delete options;
    }) << "parseExternalStorage" << QVariantList({"usb://disk-1", contentOf(sampleParsingOptions())});
    QTest::newRow("ingest job") << Request([](H h, N n) {
        auto *job = new CAddIngestJobInfo(sampleIngestJob());
        h->addIngestJob(n, job);
        job->setTitle(QStringLiteral("changed"));
        delete job;
    }) << "addIngestJob" << QVariantList({contentOf(sampleIngestJob())});
    QTest::newRow("ingest jobs") << Request([](H h, N n) {
        auto *jobs = new CAddIngestJobInformation(sampleIngestJobs());
        h->addIngestJobs(n, jobs);
        (*jobs->getAddIngestJobList())[0].setTitle(QStringLiteral("changed"));
        // The caller's list now has three jobs, the first with a changed title. The expected
        // content has two unchanged ones, so a command sharing the list would fail on both length
        // and title.
        jobs->addNewIngestJob(sampleIngestJob());
        delete jobs;
    }) << "addIngestJobs" << QVariantList({contentOf(sampleIngestJobs())});
    QTest::newRow("input clip") << Request([](H h, N n) {
        auto *clip = new CInputClip(sampleInputClip());
        h->addInputClip(clip, n);
        clip->setTitle(QStringLiteral("changed"));
        delete clip;
    }) << "addInputClip" << QVariantList({contentOf(sampleInputClip())});
    QTest::newRow("detection source") << Request([](H h, N n) {
        auto *source = new CLiveIpStreamingDetectionSource(sampleDetectionSource());
        h->startLiveIpStreamingDetection(n, source);
        source->setSourcePort(1);
        delete source;
    }) << "startLiveIpStreamingDetection"
                                      << QVariantList({contentOf(sampleDetectionSource())});
    QTest::newRow("light output mode") << Request([](H h, N n) {
        auto *mode = new CProjectorLightOutputMode(sampleLightOutputMode());
        h->setProjectorLightOutputMode(n, mode);
        mode->setLampDimming(1);
        delete mode;
    }) << "setProjectorLightOutputMode" << QVariantList({contentOf(sampleLightOutputMode())});
    QTest::newRow("schedule") << Request([](H h, N n) {
        auto *schedule = new CScheduledShowsInformation(sampleSchedule());
        h->updateSchedule(schedule, 86400, 172799, 0, n);
        // The late show starts at 100000, also inside the requested range 86400 to 172799, so the
        // range gives no reason to leave it out if the command shared the caller's schedule.
        CScheduledShowInfo late;
        late.setShowId(QStringLiteral("urn:uuid:show-2"));
        late.setShowStartTime(100000);
        schedule->addShowToSchedule(late);
        delete schedule;
    }) << "updateSchedule" << QVariantList({contentOf(sampleSchedule()), 86400, 172799, 0});
    QTest::newRow("user name and password") << Request([](H h, N n) {
        QString user = QStringLiteral("operator");
        QString password = QStringLiteral("secret");
        h->login(user, password, n);
        // QString shares its data until one side writes. These writes detach the caller's strings,
        // so a command holding its own QString keeps the old text, while one holding a reference
        // would see the change.
        user.append(QLatin1Char('x'));
        password.fill(QLatin1Char('*'));
    }) << "login" << QVariantList({"operator", "secret"});
    QTest::newRow("settings document by reference") << Request([](H h, N n) {
        QString document = QStringLiteral("<SmsSettings/>");
        h->updateSettings(document, n);
        // The caller's text becomes "<XmsSettings/>", of the same length, so the difference shows
        // in the content alone.
        document[1] = QLatin1Char('X');
    }) << "updateSettings" << QVariantList({"<SmsSettings/>"});
    QTest::newRow("settings part by reference") << Request([](H h, N n) {
        QString part = QStringLiteral("OpenSettings");
        h->getSettings(part, n);
        part.clear();
    }) << "getSettings" << QVariantList({"OpenSettings"});
    QTest::newRow("KDM ids") << Request([](H h, N n) {
        QStringList ids = {QStringLiteral("kdm-1"), QStringLiteral("kdm-2")};
        h->deleteKdm(ids, n);
        // The caller's list ends as changed, kdm-2, kdm-3, while the server must get kdm-1, kdm-2.
        ids[0] = QStringLiteral("changed");
        ids.append(QStringLiteral("kdm-3"));
    }) << "deleteKdmList" << QVariantList({QStringList({"kdm-1", "kdm-2"})});
    QTest::newRow("ingest job ids") << Request([](H h, N n) {
        QVector<QString> ids = {QStringLiteral("job-1")};
        h->abortIngestJobs(ids, n);
        ids[0] = QStringLiteral("changed");
    }) << "abortIngestJobs" << QVariantList({QVariant::fromValue(QVector<QString>({"job-1"}))});
    QTest::newRow("file-system check options") << Request([](H h, N n) {
        QStringList options = {QStringLiteral("repair")};
        h->startFileSystemCheck(n, options);
        options[0] = QStringLiteral("changed");
    }) << "startFileSystemCheck" << QVariantList({QStringList({"repair"})});
}

void TestCommandCopies::commandSendsTheArgumentAsRequested()
{
    QFETCH(Request, requestThenSpoil);
    QFETCH(QString, operation);
    QFETCH(QVariantList, arguments);
    // The server and the notifier are declared before the engine, so they are destroyed after it
    // and outlive the worker that uses them.
    CFakeSmsCommunication server;
    CRecordingNotifier notifier;
    CRunningEngine engine(&server);
    // The worker waits inside an earlier request, so the command under test
    // runs only after its arguments were changed and freed.
    server.holdAt(QStringLiteral("play"));
    engine.play(&notifier);
    // Without this wait the worker might not have reached play yet when the arguments are spoiled,
    // and the order the test relies on would not be certain.
    QVERIFY(server.waitUntilHeld());
    requestThenSpoil(&engine, &notifier);
    server.release();
    // One notification belongs to play and one to the command under test.
    QVERIFY(notifier.waitForCount(2));
    engine.quitThread();

    const QList<FakeServerCall> calls = server.calls();
    // Entry 0 is the play request that held the worker; entry 1 is the command under test.
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls.at(1).operation, operation);
    QCOMPARE(calls.at(1).arguments, arguments);
}

PENDREL_TEST_MAIN(TestCommandCopies)
#include "tst_commandcopies.moc"
