/*
 * Runs a table of notifications through the mediators and checks what two observers see of them. A
 * row first makes one request, which causes the mediator to hand its notifier to a recording
 * command handler in place of the engine. The test then fires the row's notification through that
 * notifier and reads the shared log, where both observers write. Rows differ in types, so
 * templates wrap them into std::function columns that take the manager or a void pointer. Handler,
 * manager, log and observers are built anew for a row, while the sample records are shared by the
 * whole process.
 */
#include "CObservationLog.h"
#include "CRecordingObserver.h"
#include "MediatorDomains.h"
#include "PendrelTestMain.h"

using namespace PendrelTest;

// Every notification of every mediator: it reaches each of two observers,
// in registration order, under the observer's name for it and with the same
// values and the very records; the notifications that no page needs reach
// nobody.
class TestMediatorNotifications : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the data function by its name, which is the test's name plus _data, so the two
    // slots have to be renamed together. It fills the table once, before the first row runs.
    void notificationReachesObserversInOrder_data();
    // Called once for each row of the table, with that row's values available through QFETCH.
    void notificationReachesObserversInOrder();
};

namespace {
// At namespace scope, so lambdas without captures can pass it while the same row names it as the
// expected value.
const QString id = QStringLiteral("urn:uuid:0b5c7e3a-1f00-4a55-9d11-6a1e0c2b7f01");
const QString host = QStringLiteral("sms.example");
// Two entries, so that a list which is cut short or reordered on the way no longer equals the
// expected one.
const QStringList ids {QStringLiteral("id-1"), QStringLiteral("id-2")};
// Covers both a key with several numbers and a key with none: id-1 maps to 18 and 7, id-2 to an
// empty vector. Dropping keys that have an empty vector would make the rows using this map fail.
const QMap<QString, QVector<unsigned int>> deleteErrors {
    {QStringLiteral("id-1"), {0x12, 7}}, {QStringLiteral("id-2"), {}}};

// Short form that keeps the rows readable. Given &s.playerStatus it yields the address as a
// quintptr, given 7L it yields the long itself. Expected values must be built by the same rules as
// the recorded ones, or equal arguments would compare as different.
template <typename T> QVariant v(const T &value)
{
    return recordedValue(value);
}

// Erases the mediator and notifier types so that rows of different domains fit one table. Fire is
// usually a generic lambda, whose parameter becomes Notifier * when the wrapper calls it, so a
// notification that the interface lacks fails to compile. Leaving out the arguments gives an empty
// list.
template <typename Mediator, typename Notifier, typename Fire>
void addNotification(const char *row, const MediatorDomain<Mediator, Notifier> &domain, Fire fire,
    const char *observerOperation, const QVariantList &arguments = {})
{
    // The values must be streamed in the order of the addColumn calls, with exactly the column
    // types. The domain is captured by value, which copies a few pointers and leaves the stored
    // request independent of the parameter's lifetime.
    QTest::newRow(row) << MediatorRequest([domain](CSmsMediatorManager &manager) {
        // The inner parentheses are needed because a call binds tighter than the member pointer
        // operator. The getter is applied to the manager first, and the mediator it returns then
        // goes to the request.
        domain.anyRequest((manager.*domain.mediator)());
    }) << NotifierCall([fire](void *notifier) { fire(static_cast<Notifier *>(notifier)); })
                       << QString::fromLatin1(observerOperation) << arguments;
}
} // namespace

// Builds the table without firing anything: the lambdas are stored here and run later, when the
// test function reaches their row. The text in a row's name is used for reporting and for
// selecting the row on the command line.
void TestMediatorNotifications::notificationReachesObserversInOrder_data()
{
    // Column names must match the variable names given to QFETCH, which looks values up by that
    // text. The two function types can be column types because the header declares them as
    // metatypes.
    QTest::addColumn<MediatorRequest>("request");
    QTest::addColumn<NotifierCall>("notify");
    QTest::addColumn<QString>("observerOperation"); // empty: no observer is called
    QTest::addColumn<QVariantList>("arguments");
    // Rows that capture s by reference refer to the static object behind it and not to this local
    // name, so they remain usable after the function has returned.
    MediatorSamples &s = samples();

    // clang-format off
    addNotification("player notifyPlay", playerDomain, [](auto *n) { n->notifyPlay(0); }, "notifyPlay", {0});
    // The number differs from the 0 of the row before, so a mediator that passed on a fixed 0
    // would be caught here.
    addNotification("player notifyPause", playerDomain, [](auto *n) { n->notifyPause(1); }, "notifyPause", {1});
    addNotification("player notifyResume", playerDomain, [](auto *n) { n->notifyResume(2); }, "notifyResume", {2});
    addNotification("player notifyStop", playerDomain, [](auto *n) { n->notifyStop(3); }, "notifyStop", {3});
    addNotification("player notifyClear", playerDomain, [](auto *n) { n->notifyClear(4); }, "notifyClear", {4});
    // The record is passed by pointer and expected as its address. A mediator that handed the
    // observers a copy with equal contents would therefore fail.
    addNotification("player notifyPlayerStatus", playerDomain, [&s](auto *n) { n->notifyPlayerStatus(0, &s.playerStatus); }, "notifyPlayerStatus", {0, v(&s.playerStatus)});
    addNotification("player notifySelect", playerDomain, [](auto *n) { n->notifySelect(6); }, "notifySelect", {6});
    addNotification("player notifyRecovery", playerDomain, [](auto *n) { n->notifyRecovery(7); }, "notifyRecovery", {7});
    addNotification("player notifyChangePosition", playerDomain, [](auto *n) { n->notifyChangePosition(8); }, "notifyChangePosition", {8});
    addNotification("player notifyChangeMode", playerDomain, [](auto *n) { n->notifyChangeMode(9); }, "notifyChangeMode", {9});
    // The notifier takes the record itself, not a pointer, while the expected value is again its
    // address. This holds only if the record is passed by reference through every step; one
    // by-value parameter would give another address.
    addNotification("player notifyPlayerRecoveryInformation", playerDomain, [&s](auto *n) { n->notifyPlayerRecoveryInformation(0, s.playerRecoveryInformation); }, "notifyPlayerRecoveryInformation", {0, v(&s.playerRecoveryInformation)});

    // The notifier comes from a logout request, as set in authenticationDomain, but it serves the
    // login notification too, because the whole interface is available on the one object.
    addNotification("authentication notifyLogin", authenticationDomain, [](auto *n) { n->notifyLogin(0); }, "notifyLogin", {0});
    addNotification("authentication notifyLogout", authenticationDomain, [](auto *n) { n->notifyLogout(1); }, "notifyLogout", {1});
    addNotification("authentication notifyUserList", authenticationDomain, [&s](auto *n) { n->notifyUserList(0, &s.userInformation); }, "notifyUserList", {0, v(&s.userInformation)});

    addNotification("connection notifyConnectionStatus", connectionDomain, [](auto *n) { n->notifyConnectionStatus(1); }, "notifyConnectionStatus", {1});
    // 43758 is above 32767, so squeezing it through a signed 16-bit type would turn it into -21778
    // and break the comparison.
    addNotification("connection notifyConnectToHost", connectionDomain, [](auto *n) { n->notifyConnectToHost(0, host, 43758); }, "notifyConnectToHost", {0, host, 43758});
    // No leading number here: the expected list starts with the host, so it has two entries and
    // not three.
    addNotification("connection notifyHostInformation", connectionDomain, [](auto *n) { n->notifyHostInformation(host, 443); }, "notifyHostInformation", {host, 443});

    addNotification("cpl notifyCplList", cplDomain, [&s](auto *n) { n->notifyCplList(0, &s.cplInformation); }, "notifyCplList", {0, v(&s.cplInformation)});
    addNotification("cpl notifyCpl", cplDomain, [](auto *n) { n->notifyCpl(3); }, "notifyCpl", {3});
    addNotification("cpl notifyCplDelete", cplDomain, [](auto *n) { n->notifyCplDelete(0, id); }, "notifyCplDelete", {0, id});
    addNotification("cpl notifyStartCplCheck", cplDomain, [](auto *n) { n->notifyStartCplCheck(0, id); }, "notifyStartCplCheck", {0, id});
    addNotification("cpl notifyCancelCplCheck", cplDomain, [](auto *n) { n->notifyCancelCplCheck(1, id); }, "notifyCancelCplCheck", {1, id});
    addNotification("cpl notifySpecialClipList", cplDomain, [&s](auto *n) { n->notifySpecialClipList(0, &s.specialClipInformation); }, "notifySpecialClipList", {0, v(&s.specialClipInformation)});
    addNotification("cpl notifyGetCplCheckOptions", cplDomain, [](auto *n) { n->notifyGetCplCheckOptions(0, {"fast"}); }, "");
    addNotification("cpl notifyGetCplCheckStatus", cplDomain, [&s](auto *n) { n->notifyGetCplCheckStatus(0, &s.cplCheckStatus); }, "");
    // The map is neither a pointer nor an enumeration, so v wraps the map itself. Unlike a record,
    // it may be copied on its way to the observers.
    addNotification("cpl notifyCplGetDelError", cplDomain, [](auto *n) { n->notifyCplGetDelError(0, deleteErrors); }, "notifyCplGetDelError", {0, v(deleteErrors)});

    addNotification("kdm notifyKdmList", kdmDomain, [&s](auto *n) { n->notifyKdmList(0, &s.kdmInformation); }, "notifyKdmList", {0, v(&s.kdmInformation)});
    // A QStringList converts to QVariant by itself, so v is not needed. The same goes for the
    // plain numbers, booleans and strings in other rows.
    addNotification("kdm notifyKdmDelete", kdmDomain, [](auto *n) { n->notifyKdmDelete(0, ids); }, "notifyKdmDelete", {0, ids});
    addNotification("kdm notifyKdmDeleteByCplId", kdmDomain, [](auto *n) { n->notifyKdmDeleteByCplId(2, id); }, "notifyKdmDeleteByCplId", {2, id});
    addNotification("kdm notifyKdm", kdmDomain, [](auto *n) { n->notifyKdm(0); }, "notifyKdm", {0});
    addNotification("kdm notifyKdmGetDelError", kdmDomain, [](auto *n) { n->notifyKdmGetDelError(0, deleteErrors); }, "notifyKdmGetDelError", {0, v(deleteErrors)});

    addNotification("show notifyShowList", showDomain, [&s](auto *n) { n->notifyShowList(0, &s.showInformation); }, "notifyShowList", {0, v(&s.showInformation)});
    addNotification("show notifyShow", showDomain, [&s](auto *n) { n->notifyShow(0, &s.showDetailedInformation); }, "notifyShow", {0, v(&s.showDetailedInformation)});
    // The expected text is wrapped in QString so that the variant holds a QString, while the
    // notifier call converts the literal to its own parameter type.
    addNotification("show notifyExportShow", showDomain, [](auto *n) { n->notifyExportShow(0, "<ShowPlaylist/>"); }, "notifyExportShow", {0, QString("<ShowPlaylist/>")});
    addNotification("show notifyShowDelete", showDomain, [](auto *n) { n->notifyShowDelete(0, id); }, "notifyShowDelete", {0, id});
    addNotification("show notifyAddShow", showDomain, [](auto *n) { n->notifyAddShow(4); }, "notifyAddShow", {4});
    addNotification("show notifySelectedShow", showDomain, [&s](auto *n) { n->notifySelectedShow(0, &s.showDetailedInformation); }, "notifySelectedShow", {0, v(&s.showDetailedInformation)});
    addNotification("show notifyShowGetDelError", showDomain, [](auto *n) { n->notifyShowGetDelError(0, deleteErrors); }, "notifyShowGetDelError", {0, v(deleteErrors)});

    addNotification("main status notifyMainStatus", mainStatusDomain, [&s](auto *n) { n->notifyMainStatus(0, &s.mainStatus); }, "notifyMainStatus", {0, v(&s.mainStatus)});
    addNotification("main status notifyProductInformation", mainStatusDomain, [&s](auto *n) { n->notifyProductInformation(0, &s.productInformation); }, "notifyProductInformation", {0, v(&s.productInformation)});
    addNotification("main status notifyGetErrorMessageMap", mainStatusDomain, [&s](auto *n) { n->notifyGetErrorMessageMap(0, &s.errorMessageMap); }, "notifyGetErrorMessageMap", {0, v(&s.errorMessageMap)});
    addNotification("main status notifyGetCurrentSessions", mainStatusDomain, [&s](auto *n) { n->notifyGetCurrentSessions(0, &s.currentSessionInformation); }, "");

    // Three arguments are expected, in the order in which they were passed. The L suffix makes v
    // deduce long for the last one, where a plain 7 would be recorded as an int.
    addNotification("scheduler notifyGetSchedule", schedulerDomain, [&s](auto *n) { n->notifyGetSchedule(0, &s.scheduledShowsInformation, 7); }, "notifyGetSchedule", {0, v(&s.scheduledShowsInformation), v(7L)});
    // 1700000000 still fits a 32-bit int, whose limit is 2147483647, so without the suffix the
    // expected variant would hold an int and not a long.
    addNotification("scheduler notifyUpdateSchedule", schedulerDomain, [](auto *n) { n->notifyUpdateSchedule(0, 1700000000); }, "notifyUpdateSchedule", {0, v(1700000000L)});

    // The ingest rows share one notifier type but several record types, so passing a wrong sample
    // to a notification is normally rejected by the compiler, whereas a wrong address in the
    // expected list shows up only when the row runs.
    addNotification("ingest notifyIngestJobList", ingestJobDomain, [&s](auto *n) { n->notifyIngestJobList(0, &s.ingestJobInformation); }, "notifyIngestJobList", {0, v(&s.ingestJobInformation)});
    addNotification("ingest notifyAbortIngestJobs", ingestJobDomain, [](auto *n) { n->notifyAbortIngestJobs(1); }, "notifyAbortIngestJobs", {1});
    addNotification("ingest notifyGetStorageStatus", ingestJobDomain, [&s](auto *n) { n->notifyGetStorageStatus(0, &s.storageStatus); }, "notifyGetStorageStatus", {0, v(&s.storageStatus)});
    addNotification("ingest notifyExternalStorageList", ingestJobDomain, [&s](auto *n) { n->notifyExternalStorageList(0, &s.externalStorageInformation); }, "notifyExternalStorageList", {0, v(&s.externalStorageInformation)});
    addNotification("ingest notifyParseExternalStorage", ingestJobDomain, [](auto *n) { n->notifyParseExternalStorage(0); }, "notifyParseExternalStorage", {0});
    addNotification("ingest notifyExternalStorageParsingStatus", ingestJobDomain, [&s](auto *n) { n->notifyExternalStorageParsingStatus(0, &s.externalStorageParsingInformation); }, "notifyExternalStorageParsingStatus", {0, v(&s.externalStorageParsingInformation)});
    addNotification("ingest notifyParsingReport", ingestJobDomain, [&s](auto *n) { n->notifyParsingReport(0, &s.parsingReport); }, "");
    addNotification("ingest notifyAddIngestJobs", ingestJobDomain, [](auto *n) { n->notifyAddIngestJobs(0); }, "notifyAddIngestJobs", {0});
    addNotification("ingest notifyAddIngestJob", ingestJobDomain, [](auto *n) { n->notifyAddIngestJob(0, id); }, "notifyAddIngestJob", {0, id});
    addNotification("ingest notifySwitchToIngestJob", ingestJobDomain, [](auto *n) { n->notifySwitchToIngestJob(5); }, "notifySwitchToIngestJob", {5});
    addNotification("ingest notifyStopExternalStorageParsing", ingestJobDomain, [](auto *n) { n->notifyStopExternalStorageParsing(0); }, "notifyStopExternalStorageParsing", {0});
    addNotification("ingest notifyParsedShowListPage", ingestJobDomain, [&s](auto *n) { n->notifyParsedShowListPage(0, &s.showInformation); }, "");
    addNotification("ingest notifyParsedCplListPage", ingestJobDomain, [&s](auto *n) { n->notifyParsedCplListPage(0, &s.cplInformation); }, "");
    addNotification("ingest notifyParsedKdmListPage", ingestJobDomain, [&s](auto *n) { n->notifyParsedKdmListPage(0, &s.kdmInformation); }, "");
    addNotification("ingest notifyClearIngestJobHistory", ingestJobDomain, [](auto *n) { n->notifyClearIngestJobHistory(0); }, "notifyClearIngestJobHistory", {0});
    addNotification("ingest notifySelectFromURL", ingestJobDomain, [](auto *n) { n->notifySelectFromURL(0); }, "");

    addNotification("alternative clip notifyInputClipList", alternativeClipDomain, [&s](auto *n) { n->notifyInputClipList(0, &s.inputClipInformation); }, "notifyInputClipList", {0, v(&s.inputClipInformation)});
    // The name contains a space and must arrive unchanged as a single string.
    addNotification("alternative clip notifyDeleteInputClip", alternativeClipDomain, [](auto *n) { n->notifyDeleteInputClip(0, "HDMI 1"); }, "notifyDeleteInputClip", {0, QString("HDMI 1")});
    addNotification("alternative clip notifyAddInputClip", alternativeClipDomain, [](auto *n) { n->notifyAddInputClip(1); }, "notifyAddInputClip", {1});
    addNotification("alternative clip notifyStartLiveIpStreamingDetection", alternativeClipDomain, [](auto *n) { n->notifyStartLiveIpStreamingDetection(0); }, "notifyStartLiveIpStreamingDetection", {0});
    addNotification("alternative clip notifyGetLiveIpStreamingDetectionStatus", alternativeClipDomain, [&s](auto *n) { n->notifyGetLiveIpStreamingDetectionStatus(0, &s.liveIpStreamingDetectionStatus); }, "notifyGetLiveIpStreamingDetectionStatus", {0, v(&s.liveIpStreamingDetectionStatus)});

    addNotification("raid notifyGetRAIDStatus", raidDomain, [&s](auto *n) { n->notifyGetRAIDStatus(0, &s.raidStatus); }, "notifyGetRAIDStatus", {0, v(&s.raidStatus)});
    addNotification("raid notifyConfigureRAID", raidDomain, [](auto *n) { n->notifyConfigureRAID(0); }, "notifyConfigureRAID", {0});
    addNotification("raid notifyIdentifyHDDFromRAID", raidDomain, [](auto *n) { n->notifyIdentifyHDDFromRAID(1); }, "notifyIdentifyHDDFromRAID", {1});
    addNotification("raid notifyReboot", raidDomain, [](auto *n) { n->notifyReboot(0); }, "notifyReboot", {0});
    addNotification("raid notifyStartFileSystemCheck", raidDomain, [](auto *n) { n->notifyStartFileSystemCheck(0); }, "notifyStartFileSystemCheck", {0});
    addNotification("raid notifyFileSystemCheckStatus", raidDomain, [&s](auto *n) { n->notifyFileSystemCheckStatus(0, &s.fileSystemCheckStatus); }, "notifyFileSystemCheckStatus", {0, v(&s.fileSystemCheckStatus)});
    addNotification("raid notifyFileSystemCheckOptions", raidDomain, [](auto *n) { n->notifyFileSystemCheckOptions(0, ids); }, "notifyFileSystemCheckOptions", {0, ids});
    addNotification("raid notifyCancelFileSystemCheck", raidDomain, [](auto *n) { n->notifyCancelFileSystemCheck(0); }, "");

    addNotification("automation notifyTriggerAutomation", automationDomain, [](auto *n) { n->notifyTriggerAutomation(0, id); }, "notifyTriggerAutomation", {0, id});
    addNotification("automation notifyCueList", automationDomain, [&s](auto *n) { n->notifyCueList(0, &s.cueInformation); }, "notifyCueList", {0, v(&s.cueInformation)});
    // Passed as an object and expected by address, as is the next row. Both use the same sample,
    // so the operation name and the numbers 0 and 1 keep them apart.
    addNotification("automation notifyProjectorMacros", automationDomain, [&s](auto *n) { n->notifyProjectorMacros(0, s.projectorMacroInformation); }, "notifyProjectorMacros", {0, v(&s.projectorMacroInformation)});
    addNotification("automation notifyAllProjectorMacros", automationDomain, [&s](auto *n) { n->notifyAllProjectorMacros(1, s.projectorMacroInformation); }, "notifyAllProjectorMacros", {1, v(&s.projectorMacroInformation)});
    addNotification("automation notifyActivateProjectorMacro", automationDomain, [](auto *n) { n->notifyActivateProjectorMacro(0); }, "notifyActivateProjectorMacro", {0});

    addNotification("monitoring notifyGetMonitoringInformation", monitoringDomain, [&s](auto *n) { n->notifyGetMonitoringInformation(0, s.monitoringInformation); }, "notifyGetMonitoringInformation", {0, v(&s.monitoringInformation)});
    addNotification("monitoring notifyExportSystemLog", monitoringDomain, [](auto *n) { n->notifyExportSystemLog(0); }, "notifyExportSystemLog", {0});
    addNotification("monitoring notifyGetSystemLogExportStatus", monitoringDomain, [&s](auto *n) { n->notifyGetSystemLogExportStatus(0, &s.systemLogExportStatus); }, "notifyGetSystemLogExportStatus", {0, v(&s.systemLogExportStatus)});
    addNotification("monitoring notifyExportHealthReport", monitoringDomain, [](auto *n) { n->notifyExportHealthReport(0, "<Report/>"); }, "notifyExportHealthReport", {0, QString("<Report/>")});
    addNotification("monitoring notifyGetErrorMessages", monitoringDomain, [&s](auto *n) { n->notifyGetErrorMessages(0, &s.errorMessageInformation); }, "notifyGetErrorMessages", {0, v(&s.errorMessageInformation)});
    addNotification("monitoring notifyGetMonitoringDefinition", monitoringDomain, [&s](auto *n) { n->notifyGetMonitoringDefinition(0, &s.monitoringDefinition); }, "");
    addNotification("monitoring notifyGetMonitoringValues", monitoringDomain, [&s](auto *n) { n->notifyGetMonitoringValues(0, 1700000000, &s.monitoringValues); }, "");

    // The literal true makes a variant of type bool, matching an observer that records the flag as
    // a bool and not as a number.
    addNotification("projector notifySetDowser", projectorDomain, [](auto *n) { n->notifySetDowser(0, true); }, "notifySetDowser", {0, true});
    addNotification("projector notifyTurnLamp", projectorDomain, [](auto *n) { n->notifyTurnLamp(0, false); }, "notifyTurnLamp", {0, false});
    addNotification("projector notifySetProjectorInSleepMode", projectorDomain, [](auto *n) { n->notifySetProjectorInSleepMode(1); }, "notifySetProjectorInSleepMode", {1});
    addNotification("projector notifyGetProjectorTestPatterns", projectorDomain, [](auto *n) { n->notifyGetProjectorTestPatterns(0, ids); }, "notifyGetProjectorTestPatterns", {0, ids});
    addNotification("projector notifyActivateProjectorTestPattern", projectorDomain, [](auto *n) { n->notifyActivateProjectorTestPattern(0); }, "notifyActivateProjectorTestPattern", {0});
    // Another record passed as an object, so a copy made while forwarding would change the address
    // and fail the row.
    addNotification("projector notifyProjectorStatus", projectorDomain, [&s](auto *n) { n->notifyProjectorStatus(0, s.projectorStatus); }, "notifyProjectorStatus", {0, v(&s.projectorStatus)});
    addNotification("projector notifyGetProjectorLensInformation", projectorDomain, [&s](auto *n) { n->notifyGetProjectorLensInformation(0, &s.projectorLensInformation); }, "notifyGetProjectorLensInformation", {0, v(&s.projectorLensInformation)});
    addNotification("projector notifyControlProjectorLens", projectorDomain, [](auto *n) { n->notifyControlProjectorLens(0); }, "notifyControlProjectorLens", {0});
    addNotification("projector notifyGetProjectorLightOutputMode", projectorDomain, [&s](auto *n) { n->notifyGetProjectorLightOutputMode(0, &s.projectorLightOutputMode); }, "notifyGetProjectorLightOutputMode", {0, v(&s.projectorLightOutputMode)});
    addNotification("projector notifySetProjectorLightOutputMode", projectorDomain, [](auto *n) { n->notifySetProjectorLightOutputMode(0); }, "notifySetProjectorLightOutputMode", {0});

    addNotification("settings notifyUpdateSettings", settingsDomain, [](auto *n) { n->notifyUpdateSettings(0); }, "");
    addNotification("settings notifyGetSettings", settingsDomain, [](auto *n) { n->notifyGetSettings(0, "<Settings/>"); }, "");
    addNotification("settings notifySettingsDefinition", settingsDomain, [](auto *n) { n->notifySettingsDefinition(0, "<Definition/>"); }, "");
    addNotification("settings notifyCertificateInfo", settingsDomain, [&s](auto *n) { n->notifyCertificateInfo(0, &s.certificateInformation); }, "");
    // The text is just the opening line of a PEM certificate, so the row passes only if the string
    // is forwarded as it is, without being parsed as a certificate.
    addNotification("settings notifyCertificate", settingsDomain, [](auto *n) { n->notifyCertificate(0, "-----BEGIN CERTIFICATE-----"); }, "notifyCertificate", {0, QString("-----BEGIN CERTIFICATE-----")});
    addNotification("settings notifyAdjustSecureTime", settingsDomain, [](auto *n) { n->notifyAdjustSecureTime(1); }, "notifyAdjustSecureTime", {1});
    // 0x100000005 is 4294967301 and needs more than 32 bits; cut down to 32 bits it would become
    // 5. The limits -300 and 300 differ in sign, so swapping them or losing the sign would show as
    // well.
    addNotification("settings notifyGetSecureTime", settingsDomain, [](auto *n) { n->notifyGetSecureTime(0, 0x100000005ULL, -300, 300); }, "notifyGetSecureTime", {0, 0x100000005ULL, -300, 300});
    addNotification("settings notifyRestoreSettings", settingsDomain, [](auto *n) { n->notifyRestoreSettings(0); }, "");
    addNotification("settings notifyGetVersion", settingsDomain, [](auto *n) { n->notifyGetVersion(0, "4.2"); }, "");
    addNotification("settings notifyGetVersionDetails", settingsDomain, [](auto *n) { n->notifyGetVersionDetails(0, "4.2.1"); }, "notifyGetVersionDetails", {0, QString("4.2.1")});
    addNotification("settings notifyRestoreWebApp", settingsDomain, [](auto *n) { n->notifyRestoreWebApp(0); }, "");
    addNotification("settings notifyUploadSettingsDefinition", settingsDomain, [](auto *n) { n->notifyUploadSettingsDefinition(0); }, "");
    addNotification("settings notifyTestSettings", settingsDomain, [](auto *n) { n->notifyTestSettings(0); }, "");
    addNotification("settings notifyRestorePartialFactorySettings", settingsDomain, [](auto *n) { n->notifyRestorePartialFactorySettings(0); }, "");
    addNotification("settings notifyIsDownloadCertificateEnabled", settingsDomain, [](auto *n) { n->notifyIsDownloadCertificateEnabled(0, true); }, "notifyIsDownloadCertificateEnabled", {0, true});
    addNotification("settings notifyGetTestSettingsStatus", settingsDomain, [&s](auto *n) { n->notifyGetTestSettingsStatus(0, &s.testSettingsStatus); }, "");
    // clang-format on
}

// Plays one row from request to log. A failed QCOMPARE leaves the function at once, so the later
// steps can rely on the earlier checks.
void TestMediatorNotifications::notificationReachesObserversInOrder()
{
    QFETCH(MediatorRequest, request);
    QFETCH(NotifierCall, notify);
    QFETCH(QString, observerOperation);
    QFETCH(QVariantList, arguments);

    // Declared before the manager, which receives its address, so that it is destroyed after the
    // manager.
    CRecordingCommandHandler handler;
    CSmsMediatorManager manager(&handler);
    // Both observers write to this log, so its entries show the order across them. Declaring it
    // before them keeps it alive until they are gone.
    CObservationLog log;
    // Constructed before A but added after it. The expected order A, B therefore follows from the
    // addTo calls and cannot come from the order of construction.
    CRecordingObserver second(QStringLiteral("B"), log);
    CRecordingObserver first(QStringLiteral("A"), log);
    first.addTo(manager);
    second.addTo(manager);

    request(manager);
    // Exactly one engine call must result from the request. The check also protects the next line,
    // since first() must not be called on an empty list.
    QCOMPARE(handler.calls().size(), 1);
    // The pointer travels as void * and is cast back to the Notifier type of the row's domain
    // without any check at run time, so that type has to be the one the mediator really handed
    // over.
    notify(handler.calls().first().notifier);

    QList<Observation> expected;
    // For notifyPause(1) this gives two entries, A then B, both with operation notifyPause and the
    // argument list holding 1. With an empty operation the list stays empty, so a single stray
    // call to either observer fails the row.
    if (!observerOperation.isEmpty()) {
        expected = {{QStringLiteral("A"), observerOperation, arguments},
            {QStringLiteral("B"), observerOperation, arguments}};
    }
    // Comparing the sizes first, 2 or 0, makes a missing or extra call show up as a plain count
    // before the full entries are compared.
    QCOMPARE(log.names().size(), expected.size());
    // Checks observer name, operation and arguments together with their order, so B being told
    // before A fails even when all values are right.
    QCOMPARE(log.entries(), expected);
    // Both observers are taken off while the manager still exists. They are destroyed before it,
    // so leaving them registered would leave it with pointers to dead objects.
    second.removeFrom(manager);
    first.removeFrom(manager);
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after
// it, as done below the macro; without that its meta-object code would be missing at link time.
PENDREL_TEST_MAIN(TestMediatorNotifications)
#include "tst_mediatornotifications.moc"
