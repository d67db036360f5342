/*
 * Runs a table of Qt Test rows in which a request made on a mediator from CSmsMediatorManager must
 * end in one recorded call on the command handler, or in none. The data function only stores
 * closures and expected values; requestForwardsOnce then builds a recording handler, a manager and
 * an observer for the row. It runs the request, compares the recorded name and arguments, and
 * hands the recorded notifier to the row's probe. The observer's log shows whether that notifier
 * leads back to the mediator's observers. These objects are local to one run, so a row can be run
 * alone.
 */
#include "CObservationLog.h"
#include "CRecordingObserver.h"
#include "MediatorDomains.h"
#include "PendrelTestMain.h"

using namespace PendrelTest;

// Every request of every mediator: it reaches the engine once, under the
// engine's name for it, with the same arguments and the mediator's own
// notifier (proved by notifying through it); the requests that send nothing
// leave the engine untouched.
class TestMediatorRequests : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds this slot by the test's name with _data added, so renaming one without the
    // other would leave the test without its rows.
    void requestForwardsOnce_data();
    void requestForwardsOnce();
};

namespace {
// These constants have static storage, so the row lambdas can name them without a capture although
// they run after the data function has returned.
const QString id = QStringLiteral("urn:uuid:0b5c7e3a-1f00-4a55-9d11-6a1e0c2b7f01");
// Differs from id so that a swap of the two strings, both passed by selectFromURL, shows in the
// compared list.
const QString url = QStringLiteral("usb://storage-1");
const QByteArray held = QByteArrayLiteral("digest of the held answer");
// Three different entries in a fixed order, so that a lost, repeated or reordered one makes the
// recorded list differ.
const QStringList ids {QStringLiteral("id-1"), QStringLiteral("id-2"), QStringLiteral("id-3")};

// Turns the address of a sample record into the variant expected in the argument list. The row
// passes the same address to the mediator, so the request and its expectation name one record.
QVariant at(const void *record)
{
    return recordedValue(record);
}

// Mediator and Notifier are deduced from the domain, and the generic lambda in call is
// instantiated with the pointer that the domain's getter returns, so a row naming a method its
// mediator lacks does not compile. Leaving out arguments means that the engine must receive an
// empty list.
template <typename Mediator, typename Notifier, typename Call>
void addRequest(const char *row, const MediatorDomain<Mediator, Notifier> &domain, Call call,
    const char *operation, const QVariantList &arguments = {})
{
    // The values are streamed in the order of the addColumn calls, which is how Qt Test matches
    // them to their columns. The closures copy domain and call, since they run after the
    // parameters here are gone.
    QTest::newRow(row) << MediatorRequest([domain, call](CSmsMediatorManager &manager) {
        // domain.mediator is a pointer to a member of the manager, so the mediator is looked up on
        // the manager of the current run and none is kept in the row.
        call((manager.*domain.mediator)());
    }) << NotifierCall([domain](void *notifier) { domain.probe(static_cast<Notifier *>(notifier)); })
                       << QString::fromLatin1(domain.probeOperation) << QString::fromLatin1(operation)
                       << arguments;
}
} // namespace

// Declares the columns, then adds the rows mediator by mediator. Nothing is sent here: the lambdas
// are stored and run later in requestForwardsOnce.
void TestMediatorRequests::requestForwardsOnce_data()
{
    // Column names and types have to agree with the QFETCH lines in requestForwardsOnce, which
    // look the values up by name.
    QTest::addColumn<MediatorRequest>("request");
    QTest::addColumn<NotifierCall>("probe");
    // The name the observer must log once the probe has notified; it comes from the domain, so it
    // is the same for all rows of one mediator.
    QTest::addColumn<QString>("probeOperation");
    QTest::addColumn<QString>("operation"); // empty: nothing reaches the engine
    QTest::addColumn<QVariantList>("arguments");
    // The lambdas that capture s run after this function has returned. Capturing a reference by
    // reference binds to the object behind it, so the records that samples() returns have to
    // outlive this call.
    MediatorSamples &s = samples();

    // clang-format off
    addRequest("player play", playerDomain, [](auto *m) { m->play(); }, "play");
    // The engine's name can differ from the mediator's, here select for selectClip, so the
    // operation is written out in each row. The enum is expected as a plain int.
    addRequest("player selectClip", playerDomain, [](auto *m) { m->selectClip(id, ItemType::CPL); }, "select", {id, int(ItemType::CPL)});
    addRequest("player pause", playerDomain, [](auto *m) { m->pause(); }, "pause");
    addRequest("player resume", playerDomain, [](auto *m) { m->resume(); }, "resume");
    addRequest("player stop", playerDomain, [](auto *m) { m->stop(); }, "stop");
    addRequest("player getPlayerStatus", playerDomain, [](auto *m) { m->getPlayerStatus(); }, "getPlayerStatus");
    addRequest("player clear", playerDomain, [](auto *m) { m->clear(); }, "clear");
    addRequest("player recover", playerDomain, [](auto *m) { m->recover(); }, "recover");
    addRequest("player getPlayerRecoveryInformation", playerDomain, [](auto *m) { m->getPlayerRecoveryInformation(); }, "getPlayerRecoveryInformation");
    // changedPosition has to arrive as changePosition, with its argument expected as an unsigned
    // int.
    addRequest("player changedPosition", playerDomain, [](auto *m) { m->changedPosition(5400000); }, "changePosition", {5400000u});
    addRequest("player changeMode", playerDomain, [](auto *m) { m->changeMode(PlayerMode::ManualRepeat); }, "changeMode", {int(PlayerMode::ManualRepeat)});

    addRequest("authentication getUserList", authenticationDomain, [](auto *m) { m->getUserList(); }, "getUserList");
    addRequest("authentication login", authenticationDomain, [](auto *m) { m->login("operator", "s3cret"); }, "login", {QString("operator"), QString("s3cret")});
    addRequest("authentication logout", authenticationDomain, [](auto *m) { m->logout(); }, "logout");

    // The second argument lies above 32767, so passing it through a signed 16-bit type would turn
    // 43758 into -21778 and fail the row.
    addRequest("connection connectToHost", connectionDomain, [](auto *m) { m->connectToHost("10.0.0.5", 43758); }, "connectToHost", {QString("10.0.0.5"), 43758});
    addRequest("connection getConnectionStatus", connectionDomain, [](auto *m) { m->getConnectionStatus(); }, "getConnectionStatus");
    addRequest("connection getHostInformation", connectionDomain, [](auto *m) { m->getHostInformation(); }, "getHostInformation");

    addRequest("cpl getCpl", cplDomain, [](auto *m) { m->getCpl(id); }, "getCpl", {id});
    addRequest("cpl getCplList", cplDomain, [](auto *m) { m->getCplList(); }, "getCplList");
    addRequest("cpl deleteCpl", cplDomain, [](auto *m) { m->deleteCpl(id); }, "deleteCpl", {id});
    addRequest("cpl startCplCheck", cplDomain, [](auto *m) { m->startCplCheck(id); }, "startCplCheck", {id});
    addRequest("cpl cancelCplCheck", cplDomain, [](auto *m) { m->cancelCplCheck(id); }, "cancelCplCheck", {id});
    addRequest("cpl getSpecialClipList", cplDomain, [](auto *m) { m->getSpecialClipList(); }, "getSpecialClipList");
    // The braces make a list of one argument that itself holds the three strings, not a list of
    // three arguments.
    addRequest("cpl getCplDeleteErrors", cplDomain, [](auto *m) { m->getCplDeleteErrors(ids); }, "getCplDeleteErrors", {ids});

    addRequest("kdm deleteKdm", kdmDomain, [](auto *m) { m->deleteKdm(ids); }, "deleteKdm", {ids});
    addRequest("kdm getKdmList", kdmDomain, [](auto *m) { m->getKdmList(); }, "getKdmList");
    addRequest("kdm deleteKdmByCplId", kdmDomain, [](auto *m) { m->deleteKdmByCplId(id); }, "deleteKdmByCplId", {id});
    addRequest("kdm getKdmDeleteErrors", kdmDomain, [](auto *m) { m->getKdmDeleteErrors(ids); }, "getKdmDeleteErrors", {ids});

    addRequest("show getShow", showDomain, [](auto *m) { m->getShow(id); }, "getShow", {id});
    addRequest("show getSelectedShow", showDomain, [](auto *m) { m->getSelectedShow(); }, "getSelectedShow");
    addRequest("show exportShow", showDomain, [](auto *m) { m->exportShow(id); }, "exportShow", {id});
    addRequest("show getShowList", showDomain, [](auto *m) { m->getShowList(); }, "getShowList");
    addRequest("show deleteShow", showDomain, [](auto *m) { m->deleteShow(id); }, "deleteShow", {id});
    addRequest("show addShow", showDomain, [&s](auto *m) { m->addShow(&s.showDetailedInformation); }, "addShow", {at(&s.showDetailedInformation)});
    addRequest("show getShowDeleteErrors", showDomain, [](auto *m) { m->getShowDeleteErrors(ids); }, "getShowDeleteErrors", {ids});

    addRequest("main status getMainStatus", mainStatusDomain, [](auto *m) { m->getMainStatus(); }, "getMainStatus");
    // Another pair of names that differ: the engine's ends in Info, the mediator's in Information.
    addRequest("main status getProductInformation", mainStatusDomain, [](auto *m) { m->getProductInformation(); }, "getProductInfo");
    addRequest("main status getErrorMessageMap", mainStatusDomain, [](auto *m) { m->getErrorMessageMap(); }, "getErrorMessageMap");

    // The first two arguments are expected as unsigned values, while updateSchedule below expects
    // its pair as signed ones.
    addRequest("scheduler getSchedule", schedulerDomain, [](auto *m) { m->getSchedule(1700000000, 1700604800, 3600); }, "getSchedule", {1700000000u, 1700604800u, 3600});
    // The negative last argument shows whether the sign survives: -7200 taken as an unsigned
    // 32-bit value would be 4294960096.
    addRequest("scheduler updateSchedule", schedulerDomain, [&s](auto *m) { m->updateSchedule(&s.scheduledShowsInformation, 1700000000, 1700086400, -7200); }, "updateSchedule", {at(&s.scheduledShowsInformation), 1700000000, 1700086400, -7200});

    addRequest("ingest getIngestJobList", ingestJobDomain, [](auto *m) { m->getIngestJobList(); }, "getIngestJobList");
    addRequest("ingest abortIngestJobs", ingestJobDomain, [](auto *m) { m->abortIngestJobs(ids); }, "abortIngestJobs", {ids});
    addRequest("ingest getExternalStorageList", ingestJobDomain, [](auto *m) { m->getExternalStorageList(); }, "getExternalStorageList");
    addRequest("ingest parseExternalStorage", ingestJobDomain, [&s](auto *m) { m->parseExternalStorage(url, &s.parsingOptions); }, "parseExternalStorage", {url, at(&s.parsingOptions)});
    addRequest("ingest getParsingReport", ingestJobDomain, [](auto *m) { m->getParsingReport(url); }, "getParsingReport", {url});
    // The byte array has to arrive unchanged as the second argument, after the url.
    addRequest("ingest getExternalStorageParsingStatus", ingestJobDomain, [](auto *m) { m->getExternalStorageParsingStatus(url, held); }, "getExternalStorageParsingStatus", {url, held});
    addRequest("ingest addIngestJobs", ingestJobDomain, [&s](auto *m) { m->addIngestJobs(&s.addIngestJobInformation); }, "addIngestJobs", {at(&s.addIngestJobInformation)});
    addRequest("ingest addIngestJob", ingestJobDomain, [&s](auto *m) { m->addIngestJob(&s.addIngestJobInfo); }, "addIngestJob", {at(&s.addIngestJobInfo)});
    addRequest("ingest switchToIngestJob", ingestJobDomain, [](auto *m) { m->switchToIngestJob(id); }, "switchToIngestJob", {id});
    addRequest("ingest stopExternalStorageParsing", ingestJobDomain, [](auto *m) { m->stopExternalStorageParsing(url); }, "stopExternalStorageParsing", {url});
    addRequest("ingest forgetParsingStatus", ingestJobDomain, [](auto *m) { m->forgetParsingStatus(); }, "forgetParsingStatus");
    addRequest("ingest getStorageStatus", ingestJobDomain, [](auto *m) { m->getStorageStatus(); }, "getStorageStatus");
    addRequest("ingest clearIngestJobHistory", ingestJobDomain, [](auto *m) { m->clearIngestJobHistory(); }, "clearIngestJobHistory");
    // id and url are both strings, so the compiler would accept them in the wrong order; the
    // comparison of the ordered list does not.
    addRequest("ingest selectFromURL", ingestJobDomain, [](auto *m) { m->selectFromURL(ItemType::Show, id, url, "opts"); }, "selectFromURL", {int(ItemType::Show), id, url, QString("opts")});

    addRequest("alternative clip getInputClipList", alternativeClipDomain, [](auto *m) { m->getInputClipList(); }, "getInputClipList");
    addRequest("alternative clip deleteInputClip", alternativeClipDomain, [](auto *m) { m->deleteInputClip("HDMI 1"); }, "deleteInputClip", {QString("HDMI 1")});
    addRequest("alternative clip addInputClip", alternativeClipDomain, [&s](auto *m) { m->addInputClip(&s.inputClip); }, "addInputClip", {at(&s.inputClip)});
    addRequest("alternative clip startLiveIpStreamingDetection", alternativeClipDomain, [&s](auto *m) { m->startLiveIpStreamingDetection(&s.liveIpStreamingDetectionSource); }, "startLiveIpStreamingDetection", {at(&s.liveIpStreamingDetectionSource)});
    addRequest("alternative clip getLiveIpStreamingDetectionStatus", alternativeClipDomain, [](auto *m) { m->getLiveIpStreamingDetectionStatus(); }, "getLiveIpStreamingDetectionStatus");

    addRequest("raid configureRAID", raidDomain, [](auto *m) { m->configureRAID(); }, "configureRAID");
    addRequest("raid getRAIDStatus", raidDomain, [](auto *m) { m->getRAIDStatus(); }, "getRAIDStatus");
    addRequest("raid identifyHDDFromRAID", raidDomain, [](auto *m) { m->identifyHDDFromRAID(3, true); }, "identifyHDDFromRAID", {3, true});
    // The expected list holds one empty string and is not itself empty: the argument has to be
    // passed on even when it has no content.
    addRequest("raid reboot", raidDomain, [](auto *m) { m->reboot(QString()); }, "reboot", {QString()});
    // This request and the next one gain a get prefix on their way to the engine.
    addRequest("raid fileSystemCheckStatus", raidDomain, [](auto *m) { m->fileSystemCheckStatus(); }, "getFileSystemCheckStatus");
    addRequest("raid fileSystemCheckOptions", raidDomain, [](auto *m) { m->fileSystemCheckOptions(); }, "getFileSystemCheckOptions");
    addRequest("raid startFileSystemCheck", raidDomain, [](auto *m) { m->startFileSystemCheck(ids); }, "startFileSystemCheck", {ids});
    addRequest("raid cancelFileSystemCheck", raidDomain, [](auto *m) { m->cancelFileSystemCheck(); }, "cancelFileSystemCheck");

    addRequest("automation triggerAutomationCue", automationDomain, [](auto *m) { m->triggerAutomationCue(id); }, "triggerAutomationCue", {id});
    addRequest("automation getCueList", automationDomain, [](auto *m) { m->getCueList(); }, "getCueList");
    addRequest("automation getProjectorMacros", automationDomain, [](auto *m) { m->getProjectorMacros(); }, "getProjectorMacros");
    addRequest("automation getAllProjectorMacros", automationDomain, [](auto *m) { m->getAllProjectorMacros(); }, "getAllProjectorMacros");
    addRequest("automation activateProjectorMacro", automationDomain, [](auto *m) { m->activateProjectorMacro("Flat 2D"); }, "activateProjectorMacro", {QString("Flat 2D")});

    addRequest("monitoring getMonitoringInformation", monitoringDomain, [](auto *m) { m->getMonitoringInformation(); }, "getMonitoringInformation");
    addRequest("monitoring exportSystemLog", monitoringDomain, [](auto *m) { m->exportSystemLog(); }, "exportSystemLog");
    addRequest("monitoring getSystemLogExportStatus", monitoringDomain, [](auto *m) { m->getSystemLogExportStatus(); }, "getSystemLogExportStatus");
    addRequest("monitoring getErrorMessages", monitoringDomain, [](auto *m) { m->getErrorMessages(QString()); }, "getErrorMessages", {QString()});
    // The two names differ only in the case of the first letter, and the comparison is
    // case-sensitive, so the engine's spelling matters here.
    addRequest("monitoring ExportHealthReport", monitoringDomain, [](auto *m) { m->ExportHealthReport("usb"); }, "exportHealthReport", {QString("usb")});

    addRequest("projector setDowser", projectorDomain, [](auto *m) { m->setDowser(true); }, "setDowser", {true});
    addRequest("projector turnLamp", projectorDomain, [](auto *m) { m->turnLamp(false); }, "turnLamp", {false});
    addRequest("projector getProjectorTestPatterns", projectorDomain, [](auto *m) { m->getProjectorTestPatterns(); }, "getProjectorTestPatterns");
    addRequest("projector activateProjectorTestPattern", projectorDomain, [](auto *m) { m->activateProjectorTestPattern("Cross"); }, "activateProjectorTestPattern", {QString("Cross")});
    addRequest("projector getProjectorStatus", projectorDomain, [](auto *m) { m->getProjectorStatus(); }, "getProjectorStatus");
    addRequest("projector setProjectorInSleepMode", projectorDomain, [](auto *m) { m->setProjectorInSleepMode(); }, "setProjectorInSleepMode");
    addRequest("projector controlProjectorLens", projectorDomain, [](auto *m) { m->controlProjectorLens(ProjectorLensOperation::FocusFar); }, "controlProjectorLens", {int(ProjectorLensOperation::FocusFar)});
    addRequest("projector getProjectorLensInformation", projectorDomain, [](auto *m) { m->getProjectorLensInformation(); }, "getProjectorLensInformation");
    addRequest("projector getProjectorLightOutputMode", projectorDomain, [](auto *m) { m->getProjectorLightOutputMode(); }, "getProjectorLightOutputMode");
    addRequest("projector setProjectorLightOutputMode", projectorDomain, [&s](auto *m) { m->setProjectorLightOutputMode(&s.projectorLightOutputMode); }, "setProjectorLightOutputMode", {at(&s.projectorLightOutputMode)});

    // An empty operation makes requestForwardsOnce stop after checking that neither a call nor a
    // notification was recorded. The same holds for the four other settings rows with an empty
    // name.
    addRequest("settings updateSettings", settingsDomain, [](auto *m) { m->updateSettings(); }, "");
    addRequest("settings getSettings", settingsDomain, [](auto *m) { m->getSettings("network"); }, "");
    addRequest("settings settingsDefinition", settingsDomain, [](auto *m) { m->settingsDefinition("network"); }, "");
    addRequest("settings getCertificate", settingsDomain, [](auto *m) { m->getCertificate("Signer"); }, "getCertificate", {QString("Signer")});
    addRequest("settings certificateInfo", settingsDomain, [&s](auto *m) { m->certificateInfo(&s.certificateInformation); }, "");
    // The value needs 33 bits: 0x100000005 is 4294967301, and cutting it to 32 bits anywhere on
    // the way would leave 5 and fail the row.
    addRequest("settings adjustSecureTime all 64 bits", settingsDomain, [](auto *m) { m->adjustSecureTime(0x100000005ULL); }, "adjustSecureTime", {0x100000005ULL});
    addRequest("settings getSecureTime", settingsDomain, [](auto *m) { m->getSecureTime(0, 0, 0); }, "getSecureTime");
    // Together with the row above this shows that the arguments have no effect on the call: zeros
    // and extreme or negative values both have to give an empty argument list.
    addRequest("settings getSecureTime arguments unused", settingsDomain, [](auto *m) { m->getSecureTime(~0ULL, -5, 9); }, "getSecureTime");
    addRequest("settings restoreSettings", settingsDomain, [](auto *m) { m->restoreSettings(); }, "");
    addRequest("settings getVersionDetails", settingsDomain, [](auto *m) { m->getVersionDetails(); }, "getVersionDetails");
    addRequest("settings IsDownloadCertificateEnabled", settingsDomain, [](auto *m) { m->IsDownloadCertificateEnabled(); }, "isDownloadCertificateEnabled");
    // clang-format on
}

// Runs once per row. A failed QVERIFY or QCOMPARE returns at once, so later checks can rely on
// earlier ones: first() is reached only with exactly one call in the list.
void TestMediatorRequests::requestForwardsOnce()
{
    QFETCH(MediatorRequest, request);
    QFETCH(NotifierCall, probe);
    QFETCH(QString, probeOperation);
    QFETCH(QString, operation);
    QFETCH(QVariantList, arguments);

    // Declared before the manager that receives its address, so that it is destroyed after it.
    CRecordingCommandHandler handler;
    CSmsMediatorManager manager(&handler);
    CObservationLog log;
    CRecordingObserver observer(QStringLiteral("A"), log);
    // Registered before the request, so that a notification sent by the request itself would be
    // logged and noticed.
    observer.addTo(manager);

    request(manager);
    const QList<HandlerCall> calls = handler.calls();
    // The probe is skipped for these rows, as there is no recorded call to take a notifier from.
    if (operation.isEmpty()) {
        QVERIFY(calls.isEmpty());
        QVERIFY(log.entries().isEmpty());
        return;
    }
    // A request forwarded twice would give 2 here, even with the right name and arguments both
    // times.
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().operation, operation);
    QCOMPARE(calls.first().arguments, arguments);
    // The probe calls through this pointer, so a null one has to end the test before that.
    QVERIFY(calls.first().notifier);
    QVERIFY(log.entries().isEmpty()); // a request notifies nobody by itself

    // The probe casts the untyped pointer back to the domain's Notifier type. A cast from void
    // neither checks nor adjusts the address, so the domain has to name the very type the pointer
    // had when it lost its type.
    probe(calls.first().notifier);
    // The whole list is compared, so a missing, repeated or differently named notification fails
    // the row.
    QCOMPARE(log.names(), QStringList {QStringLiteral("A:") + probeOperation});
}

// The moc output is included after the class because Q_OBJECT is used in a source file here, and
// the generated code needs the class definition before it.
PENDREL_TEST_MAIN(TestMediatorRequests)
#include "tst_mediatorrequests.moc"
