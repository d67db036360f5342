/*
 * Runs a table of handler requests, one Qt Test row each, and checks what each request sends to
 * the server and what it reports to the notifier. Each row hands its request to runRequest() first
 * with no server, then with a fresh fake server for each of the results 0, 1 and 10544. The fake's
 * recorded call is compared with the row, and the outputs recorded there become part of the report
 * expected from the notifier. A new command therefore needs only a new row, as long as it makes
 * exactly one server call and one notification.
 */
#include "CFakeSmsCommunication.h"
#include "CRecordingNotifier.h"
#include "ICommandHandlerInterface.h"
#include "PendrelTestMain.h"
#include "RequestRun.h"
#include "SampleRecords.h"

using namespace PendrelTest;

namespace {

// One regular request: what it sends to the server, and what it reports.
// The report is (result, echoed parameters..., the server call's outputs...).
struct CommandCase
{
    // Handed to runRequest() four times for each row, so it must be repeatable. Requests that need
    // a record build it inside the lambda, which keeps the runs independent of each other.
    Request request;
    // Name the fake server records for the call. It can differ from the handler method: clear() is
    // expected to arrive as "clearItemOnPlayer".
    QString operation;
    // Everything the server call receives, in order. The whole list is compared, so a value the
    // handler adds by itself belongs here too.
    QVariantList arguments;
    // Name the recording notifier gives the report, expected both with and without a server.
    QString notification;
    // Parameters the report repeats straight after the result. They are expected even when no
    // server was called, and the list stays empty for commands that report only the result and
    // outputs.
    QVariantList echoed;
};

// Whether a reported value is what a command holds before any server call:
// an existing record, or a default value (empty, 0, false).
bool isUnfilled(const QVariant &value)
{
    // A record is reported by its address, which cannot be predicted, so any address other than 0
    // passes and the content is not looked at. This must come before the general comparison, which
    // is meant for plain values.
    if (value.metaType() == QMetaType::fromType<RecordAddress>()) {
        return value.value<RecordAddress>().address != 0;
    }
    // Builds a default value of the same type and compares with that: an int 0 or an empty string
    // passes, an int 7 does not.
    return value == QVariant(value.metaType());
}

// Keeps the enum's own type inside the variant, so a row expects an ItemType or PlayerMode value
// and not a bare integer.
template <typename Enum> QVariant enumValue(Enum value)
{
    return QVariant::fromValue(value);
}

} // namespace

// Lets CommandCase travel through the test table as a single value. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace, and before the
// column is declared.
Q_DECLARE_METATYPE(CommandCase)

class TestCommandFamily : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the two slots by the _data suffix: this one runs first to fill the table, then
    // regularCommand() runs once for each row. Renaming one without the other breaks the pairing.
    void regularCommand_data();
    void regularCommand();

private:
    // Not a slot, so Qt Test does not run it as a test of its own.
    void add(const char *name, Request request, const QString &operation, const QVariantList &arguments,
        const QString &notification, const QVariantList &echoed = {});
};

void TestCommandFamily::add(const char *name, Request request, const QString &operation,
    const QVariantList &arguments, const QString &notification, const QVariantList &echoed)
{
    // The name becomes the row's tag, which is what a failure message shows and what selects a
    // single row on the command line. The one streamed value fills the one column.
    QTest::newRow(name) << CommandCase {std::move(request), operation, arguments, notification, echoed};
}

void TestCommandFamily::regularCommand_data()
{
    using H = ICommandHandlerInterface *;
    using N = CRecordingNotifier *;
    // The column's name and type must match the QFETCH in regularCommand(), and the type must also
    // match what add() streams.
    QTest::addColumn<CommandCase>("command");

    // The simplest form of a row: no arguments and nothing echoed, so with result 10544 the
    // expected report is 10544 followed by the outputs the fake recorded.
    add(
        "getUserList", [](H h, N n) { h->getUserList(n); }, "getUserList", {}, "notifyUserList");
    add(
        "login", [](H h, N n) { h->login("operator", "secret", n); }, "login", {"operator", "secret"},
        "notifyLogin");
    add(
        "logout", [](H h, N n) { h->logout(n); }, "logout", {}, "notifyLogout");

    add(
        "play", [](H h, N n) { h->play(n); }, "play", {}, "notifyPlay");
    add(
        "pause", [](H h, N n) { h->pause(n); }, "pause", {}, "notifyPause");
    add(
        "resume", [](H h, N n) { h->resume(n); }, "resume", {}, "notifyResume");
    add(
        "stop", [](H h, N n) { h->stop(n); }, "stop", {}, "notifyStop");
    add(
        "getPlayerStatus", [](H h, N n) { h->getPlayerStatus(n); }, "getPlayerStatus", {},
        "notifyPlayerStatus");
    // The handler and the server use different names for this operation, so both are spelled out.
    add(
        "clear", [](H h, N n) { h->clear(n); }, "clearItemOnPlayer", {}, "notifyClear");
    add(
        "select", [](H h, N n) { h->select(n, "cpl-1", ItemType::CPL); }, "selectItemOnPlayer",
        {"cpl-1", enumValue(ItemType::CPL)}, "notifySelect");
    add(
        "recover", [](H h, N n) { h->recover(n); }, "recover", {}, "notifyRecovery");
    // 4294967295 is the largest 32-bit unsigned value, which a signed 32-bit integer cannot hold,
    // so the row covers the top of the range.
    add(
        "changePosition", [](H h, N n) { h->changePosition(n, 4294967295u); }, "changePosition",
        {QVariant::fromValue(quint32(4294967295u))}, "notifyChangePosition");
    add(
        "changeMode", [](H h, N n) { h->changeMode(n, PlayerMode::ManualRepeat); }, "changeMode",
        {enumValue(PlayerMode::ManualRepeat)}, "notifyChangeMode");
    add(
        "getPlayerRecoveryInformation", [](H h, N n) { h->getPlayerRecoveryInformation(n); },
        "getPlayerRecoveryInformation", {}, "notifyPlayerRecoveryInformation");

    add(
        "getShowList", [](H h, N n) { h->getShowList(n); }, "getShowList", {}, "notifyShowList");
    add(
        "getShow", [](H h, N n) { h->getShow("show-1", n); }, "getShow", {"show-1"}, "notifyShow");
    add(
        "getSelectedShow", [](H h, N n) { h->getSelectedShow(n); }, "getSelectedShow", {},
        "notifySelectedShow");
    // Takes the same argument as getShow but is expected under a separate operation name, so a
    // mix-up of the two server calls fails one of the rows.
    add(
        "exportShow", [](H h, N n) { h->exportShow("show-1", n); }, "getShow(text)", {"show-1"},
        "notifyExportShow");
    // The caller passes only the id. The server must also receive true, which the handler side
    // supplies, while the report echoes the id alone.
    add("deleteShow", [](H h, N n) { h->deleteShow("show-1", n); }, "deleteShow", {"show-1", true},
        "notifyShowDelete", {"show-1"});
    add(
        "addShow",
        [](H h, N n) {
            // The record is a local that ends with the lambda, whereas the server is called on the
            // worker thread. The expected content comes from a second sampleShow(), so the two are
            // matched by content and not by address.
            CShowDetailedInformation show = sampleShow();
            h->addShow(&show, n);
        },
        "addShow", {contentOf(sampleShow())}, "notifyAddShow");

    add(
        "getCplList", [](H h, N n) { h->getCplList(n); }, "getCplList", {}, "notifyCplList");
    // Same shape as deleteShow, but the added flag must be false here.
    add("deleteCpl", [](H h, N n) { h->deleteCpl("cpl-1", n); }, "deleteCpl", {"cpl-1", false},
        "notifyCplDelete", {"cpl-1"});
    // The caller gives no second value, and the row expects an empty variant in that place of the
    // server call.
    add("startCplCheck", [](H h, N n) { h->startCplCheck("cpl-1", n); }, "startCplCheck",
        {"cpl-1", QVariant()}, "notifyStartCplCheck", {"cpl-1"});
    add("cancelCplCheck", [](H h, N n) { h->cancelCplCheck("cpl-1", n); }, "cancelCplCheck", {"cpl-1"},
        "notifyCancelCplCheck", {"cpl-1"});
    add(
        "getSpecialClipList", [](H h, N n) { h->getSpecialClipList(n); }, "getSpecialClipList", {},
        "notifySpecialClipList");
    add(
        "getCplCheckOptions", [](H h, N n) { h->getCplCheckOptions(n); }, "getCplCheckOptions", {},
        "notifyGetCplCheckOptions");
    add(
        "getCplCheckStatus", [](H h, N n) { h->getCplCheckStatus(n); }, "getCplCheckStatus", {},
        "notifyGetCplCheckStatus");

    add(
        "getKdmList", [](H h, N n) { h->getKdmList(n); }, "getKdmList", {}, "notifyKdmList");
    add("deleteKdmByCplId", [](H h, N n) { h->deleteKdmByCplId("cpl-1", n); }, "deleteKdmByCplId", {"cpl-1"},
        "notifyKdmDeleteByCplId", {"cpl-1"});

    add(
        "getIngestJobList", [](H h, N n) { h->getIngestJobList(n); }, "getIngestJobList", {},
        "notifyIngestJobList");
    add(
        "getExternalStorageList", [](H h, N n) { h->getExternalStorageList(n); }, "getExternalStorageList",
        {}, "notifyExternalStorageList");
    add(
        "parseExternalStorage",
        [](H h, N n) {
            CParsingOptions options = sampleParsingOptions();
            h->parseExternalStorage("usb://disk-1", &options, n);
        },
        "parseExternalStorage", {"usb://disk-1", contentOf(sampleParsingOptions())},
        "notifyParseExternalStorage");
    add(
        "getParsingReport", [](H h, N n) { h->getParsingReport(n, "usb://disk-1"); }, "getParsingReport",
        {"usb://disk-1"}, "notifyParsingReport");
    // The two numbers differ, so swapping them on the way to the server would fail the row. The
    // page rows that follow work the same way and also cover 0 as the first number.
    add(
        "getParsedShowListPage", [](H h, N n) { h->getParsedShowListPage(n, "usb://disk-1", 10, 20); },
        "getParsedShowListPage", {"usb://disk-1", 10u, 20u}, "notifyParsedShowListPage");
    add(
        "getParsedCplListPage", [](H h, N n) { h->getParsedCplListPage(n, "usb://disk-1", 0, 50); },
        "getParsedCplListPage", {"usb://disk-1", 0u, 50u}, "notifyParsedCplListPage");
    add(
        "getParsedKdmListPage", [](H h, N n) { h->getParsedKdmListPage(n, "usb://disk-1", 5, 1); },
        "getParsedKdmListPage", {"usb://disk-1", 5u, 1u}, "notifyParsedKdmListPage");
    add(
        "addIngestJob",
        [](H h, N n) {
            CAddIngestJobInfo job = sampleIngestJob();
            h->addIngestJob(n, &job);
        },
        "addIngestJob", {contentOf(sampleIngestJob())}, "notifyAddIngestJob");
    add(
        "addIngestJobs",
        [](H h, N n) {
            CAddIngestJobInformation jobs = sampleIngestJobs();
            h->addIngestJobs(n, &jobs);
        },
        "addIngestJobs", {contentOf(sampleIngestJobs())}, "notifyAddIngestJobs");
    add(
        "clearIngestJobHistory", [](H h, N n) { h->clearIngestJobHistory(n); }, "clearIngestJobHistory", {},
        "notifyClearIngestJobHistory");
    // The ids travel as one argument holding a list, so the server call has one argument and not
    // two, and the order of the ids counts.
    add(
        "abortIngestJobs",
        [](H h, N n) {
            h->abortIngestJobs({"job-1", "job-2"}, n);
        },
        "abortIngestJobs", {QVariant::fromValue(QVector<QString>({"job-1", "job-2"}))},
        "notifyAbortIngestJobs");
    add(
        "switchToIngestJob", [](H h, N n) { h->switchToIngestJob(n, "job-1"); }, "switchToIngestJob",
        {"job-1"}, "notifySwitchToIngestJob");
    add(
        "stopExternalStorageParsing", [](H h, N n) { h->stopExternalStorageParsing("usb://disk-1", n); },
        "stopExternalStorageParsing", {"usb://disk-1"}, "notifyStopExternalStorageParsing");
    add(
        "getStorageStatus", [](H h, N n) { h->getStorageStatus(n); }, "getStorageStatus", {},
        "notifyGetStorageStatus");
    // All four arguments must arrive in this order. Names are compared with case, and the server
    // operation ends in "Url" while the notification ends in "URL".
    add(
        "selectFromURL", [](H h, N n) { h->selectFromURL(n, ItemType::CPL, "cpl-1", "usb://disk-1", "3D"); },
        "selectFromUrl", {enumValue(ItemType::CPL), "cpl-1", "usb://disk-1", "3D"}, "notifySelectFromURL");

    add(
        "getMainStatus", [](H h, N n) { h->getMainStatus(n); }, "getMainStatus", {}, "notifyMainStatus");
    // The server operation and the notification use the long form of the name, the handler method
    // the short one.
    add(
        "getProductInfo", [](H h, N n) { h->getProductInfo(n); }, "getProductInformation", {},
        "notifyProductInformation");
    add(
        "getErrorMessageMap", [](H h, N n) { h->getErrorMessageMap(n); }, "getErrorMessageMap", {},
        "notifyGetErrorMessageMap");
    add(
        "getCurrentSessions", [](H h, N n) { h->getCurrentSessions(n); }, "getCurrentSessions", {},
        "notifyGetCurrentSessions");

    add("updateSchedule",
        [](H h, N n) {
            CScheduledShowsInformation schedule = sampleSchedule();
            // The times span one day less a second (172799 - 86400 = 86399), and the last value is
            // negative to show that its sign survives. Of these parameters only the first time is
            // echoed.
            h->updateSchedule(&schedule, 86400, 172799, -3600, n);
        },
        "updateSchedule", {contentOf(sampleSchedule()), 86400, 172799, -3600}, "notifyUpdateSchedule",
        {86400});
    // A day after 2038-01-19 (2040-03-01) travels whole, not wrapped to 1970.
    add("updateSchedule after 2038",
        [](H h, N n) {
            CScheduledShowsInformation schedule = sampleSchedule();
            // Both times are above 2147483647, the largest signed 32-bit value, so they need 64
            // bits all the way to the server and, for the first one, back in the report.
            h->updateSchedule(&schedule, Q_INT64_C(2214172800), Q_INT64_C(2214259199), 7200, n);
        },
        "updateSchedule",
        {contentOf(sampleSchedule()), Q_INT64_C(2214172800), Q_INT64_C(2214259199), 7200},
        "notifyUpdateSchedule", {Q_INT64_C(2214172800)});

    add(
        "getCueList", [](H h, N n) { h->getCueList(n); }, "getCueList", {}, "notifyCueList");
    add(
        "getProjectorMacros", [](H h, N n) { h->getProjectorMacros(n); }, "getProjectorMacros", {},
        "notifyProjectorMacros");
    add(
        "getAllProjectorMacros", [](H h, N n) { h->getAllProjectorMacros(n); }, "getAllProjectorMacros", {},
        "notifyAllProjectorMacros");
    add(
        "activateProjectorMacro", [](H h, N n) { h->activateProjectorMacro("Flat", n); },
        "activateProjectorMacro", {"Flat"}, "notifyActivateProjectorMacro");
    // An empty string is still passed on: the server must be called once with it and the report
    // must echo it. deleteInputClip is held to the same rule.
    add("triggerAutomationCue", [](H h, N n) { h->triggerAutomationCue("", n); }, "triggerAutomationCue",
        {""}, "notifyTriggerAutomation", {""});

    add(
        "getInputClipList", [](H h, N n) { h->getInputClipList(n); }, "getInputClipList", {},
        "notifyInputClipList");
    add(
        "addInputClip",
        [](H h, N n) {
            CInputClip clip = sampleInputClip();
            h->addInputClip(&clip, n);
        },
        "addInputClip", {contentOf(sampleInputClip())}, "notifyAddInputClip");
    add("deleteInputClip", [](H h, N n) { h->deleteInputClip("", n); }, "deleteInputClip", {""},
        "notifyDeleteInputClip", {""});
    add(
        "startLiveIpStreamingDetection",
        [](H h, N n) {
            CLiveIpStreamingDetectionSource source = sampleDetectionSource();
            h->startLiveIpStreamingDetection(n, &source);
        },
        "startLiveIpStreamingDetection", {contentOf(sampleDetectionSource())},
        "notifyStartLiveIpStreamingDetection");
    add(
        "getLiveIpStreamingDetectionStatus", [](H h, N n) { h->getLiveIpStreamingDetectionStatus(n); },
        "getLiveIpStreamingDetectionStatus", {}, "notifyGetLiveIpStreamingDetectionStatus");

    add(
        "updateSettings", [](H h, N n) { h->updateSettings("<SmsSettings/>", n); }, "updateSettings",
        {"<SmsSettings/>"}, "notifyUpdateSettings");
    add(
        "getSettings", [](H h, N n) { h->getSettings("OpenSettings", n); }, "getSettings", {"OpenSettings"},
        "notifyGetSettings");
    add(
        "getCertificateList", [](H h, N n) { h->getCertificateList(n); }, "getCertificateList", {},
        "notifyCertificateInfo");
    add(
        "getCertificate", [](H h, N n) { h->getCertificate(n, "MediaBlock"); }, "getCertificate",
        {"MediaBlock"}, "notifyCertificate");
    add(
        "getSettingsDefinition", [](H h, N n) { h->getSettingsDefinition(n); }, "getSettingsDefinition", {},
        "notifySettingsDefinition");
    add(
        "restoreFactorySettings", [](H h, N n) { h->restoreFactorySettings(n); }, "restoreFactorySettings",
        {}, "notifyRestoreSettings");
    add(
        "uploadSettingsDefinition", [](H h, N n) { h->uploadSettingsDefinition("<Definition/>", n); },
        "uploadSettingsDefinition", {"<Definition/>"}, "notifyUploadSettingsDefinition");
    add(
        "testSettings", [](H h, N n) { h->testSettings("<SmsSettings/>", n); }, "testSettings",
        {"<SmsSettings/>"}, "notifyTestSettings");
    add(
        "getTestSettingsStatus", [](H h, N n) { h->getTestSettingsStatus(n); }, "getTestSettingsStatus", {},
        "notifyGetTestSettingsStatus");
    add(
        "getSecureTime", [](H h, N n) { h->getSecureTime(n); }, "getSecureTime", {}, "notifyGetSecureTime");
    add(
        "getVersionDetails", [](H h, N n) { h->getVersionDetails(n); }, "getVersionDetails", {},
        "notifyGetVersionDetails");
    add(
        "getVersion", [](H h, N n) { h->getVersion(n); }, "getVersion", {}, "notifyGetVersion");
    add(
        "restoreFactoryWebApp", [](H h, N n) { h->restoreFactoryWebApp(n); }, "restoreFactoryWebApp", {},
        "notifyRestoreWebApp");
    add(
        "restorePartialFactorySettings", [](H h, N n) { h->restorePartialFactorySettings("Network", n); },
        "restorePartialFactorySettings", {"Network"}, "notifyRestorePartialFactorySettings");
    add(
        "isDownloadCertificateEnabled", [](H h, N n) { h->isDownloadCertificateEnabled(n); },
        "isDownloadCertificateEnabled", {}, "notifyIsDownloadCertificateEnabled");

    // The values go through as given, although the second is negative and smaller than the first.
    add(
        "exportSecureLog", [](H h, N n) { h->exportSecureLog(1000, -2000, n); }, "exportSecureLog",
        {1000, -2000}, "notifyExportSecureLog");
    add(
        "getSecureLogExportStatus", [](H h, N n) { h->getSecureLogExportStatus(n); },
        "getSecureLogExportStatus", {}, "notifyGetSecureLogExportStatus");

    add(
        "getMonitoringInformation", [](H h, N n) { h->getMonitoringInformation(n); },
        "getMonitoringInformation", {}, "notifyGetMonitoringInformation");
    add(
        "exportSystemLog", [](H h, N n) { h->exportSystemLog(n); }, "exportSystemLog", {},
        "notifyExportSystemLog");
    add(
        "getSystemLogExportStatus", [](H h, N n) { h->getSystemLogExportStatus(n); },
        "getSystemLogExportStatus", {}, "notifyGetSystemLogExportStatus");
    add(
        "getErrorMessages", [](H h, N n) { h->getErrorMessages("", n); }, "getErrorMessages", {""},
        "notifyGetErrorMessages");
    // Pairs with getErrorMessages as exportShow does with getShow: same argument, separate server
    // operation, own notification.
    add(
        "exportHealthReport", [](H h, N n) { h->exportHealthReport("", n); }, "getErrorMessages(text)", {""},
        "notifyExportHealthReport");
    add(
        "getMonitoringDefinition", [](H h, N n) { h->getMonitoringDefinition(n); }, "getMonitoringDefinition",
        {}, "notifyGetMonitoringDefinition");
    add(
        "getMonitoringValues", [](H h, N n) { h->getMonitoringValues(n); }, "getMonitoringValues", {},
        "notifyGetMonitoringValues");

    add(
        "getProjectorStatus", [](H h, N n) { h->getProjectorStatus(n); }, "getProjectorStatus", {},
        "notifyProjectorStatus");
    // This row and setDowser cover both boolean values, each of which must reach the server and
    // come back in the report.
    add("turnLamp", [](H h, N n) { h->turnLamp(n, true); }, "turnLamp", {true}, "notifyTurnLamp", {true});
    add("setDowser", [](H h, N n) { h->setDowser(n, false); }, "setDowser", {false}, "notifySetDowser",
        {false});
    add(
        "setProjectorInSleepMode", [](H h, N n) { h->setProjectorInSleepMode(n); }, "setProjectorInSleepMode",
        {}, "notifySetProjectorInSleepMode");
    add(
        "getProjectorTestPatterns", [](H h, N n) { h->getProjectorTestPatterns(n); },
        "getProjectorTestPatterns", {}, "notifyGetProjectorTestPatterns");
    add(
        "activateProjectorTestPattern", [](H h, N n) { h->activateProjectorTestPattern(n, "Grid"); },
        "activateProjectorTestPattern", {"Grid"}, "notifyActivateProjectorTestPattern");
    add(
        "getProjectorLensInformation", [](H h, N n) { h->getProjectorLensInformation(n); },
        "getProjectorLensInformation", {}, "notifyGetProjectorLensInformation");
    add(
        "controlProjectorLens",
        [](H h, N n) { h->controlProjectorLens(n, ProjectorLensOperation::FocusFar); },
        "controlProjectorLens", {enumValue(ProjectorLensOperation::FocusFar)}, "notifyControlProjectorLens");
    add(
        "getProjectorLightOutputMode", [](H h, N n) { h->getProjectorLightOutputMode(n); },
        "getProjectorLightOutputMode", {}, "notifyGetProjectorLightOutputMode");
    add(
        "setProjectorLightOutputMode",
        [](H h, N n) {
            CProjectorLightOutputMode mode = sampleLightOutputMode();
            h->setProjectorLightOutputMode(n, &mode);
        },
        "setProjectorLightOutputMode", {contentOf(sampleLightOutputMode())},
        "notifySetProjectorLightOutputMode");

    add(
        "configureRAID", [](H h, N n) { h->configureRAID(n); }, "configureRAID", {}, "notifyConfigureRAID");
    add(
        "getRAIDStatus", [](H h, N n) { h->getRAIDStatus(n); }, "getRAIDStatus", {}, "notifyGetRAIDStatus");
    // Takes two parameters but echoes neither, so the report holds just the result and the
    // outputs.
    add(
        "identifyHDDFromRAID", [](H h, N n) { h->identifyHDDFromRAID(n, 3, true); }, "identifyHDDFromRAID",
        {3, true}, "notifyIdentifyHDDFromRAID");
    add(
        "reboot", [](H h, N n) { h->reboot(n, "--force"); }, "reboot", {"--force"}, "notifyReboot");
    // The options form one string list argument, in the order given.
    add(
        "startFileSystemCheck",
        [](H h, N n) {
            h->startFileSystemCheck(n, {"repair", "verbose"});
        },
        "startFileSystemCheck", {QStringList({"repair", "verbose"})}, "notifyStartFileSystemCheck");
    add(
        "getFileSystemCheckStatus", [](H h, N n) { h->getFileSystemCheckStatus(n); },
        "getFileSystemCheckStatus", {}, "notifyFileSystemCheckStatus");
    add(
        "getFileSystemCheckOptions", [](H h, N n) { h->getFileSystemCheckOptions(n); },
        "getFileSystemCheckOptions", {}, "notifyFileSystemCheckOptions");
    add(
        "cancelFileSystemCheck", [](H h, N n) { h->cancelFileSystemCheck(n); }, "cancelFileSystemCheck", {},
        "notifyCancelFileSystemCheck");
}

// Runs once for each row. A failed QCOMPARE or QVERIFY returns at once, so the later checks of
// that row are skipped and the other rows still run.
void TestCommandFamily::regularCommand()
{
    QFETCH(CommandCase, command);

    // Without a server interface: result 1 and the data as created.
    const RequestRun alone = runRequest(nullptr, command.request);
    // Exactly one report is required even with no server to call. The check also guards first()
    // below, which must not be used on an empty list.
    QCOMPARE(alone.notifications.size(), 1);
    const Notification report = alone.notifications.first();
    QCOMPARE(report.operation, command.notification);
    // value(0) gives an empty variant when the report has no arguments, so that case ends as a
    // failed comparison and not as an out-of-range access.
    QCOMPARE(report.arguments.value(0), QVariant(1));
    // For deleteShow the report starts (1, "show-1", ...), so one value is taken from index 1. A
    // report that is too short gives a shorter list and fails here.
    QCOMPARE(report.arguments.mid(1, command.echoed.size()), command.echoed);
    // The rest are the outputs no server has filled. For updateSchedule they start at index 2,
    // after the result and the echoed time; if there are none, the loop does nothing.
    for (const QVariant &data : report.arguments.mid(1 + command.echoed.size())) {
        QVERIFY2(isUnfilled(data), qPrintable(data.toString()));
    }

    // With a server: the operation called once with the kept parameters, and
    // its result and outputs reported, on the worker thread.
    for (const int result : {0, 1, 10544}) {
        // A new server for each result keeps recorded calls from adding up, which the count of one
        // below depends on.
        CFakeSmsCommunication server;
        // Must be set before the request runs, since the call takes its result from it. Result 1
        // equals the value reported without a server, but here the recorded call shows that the
        // server was reached.
        server.setDefaultResult(result);
        const RequestRun run = runRequest(&server, command.request);

        // Rules out a missing call as well as a repeated one, and makes first() valid.
        QCOMPARE(run.calls.size(), 1);
        const FakeServerCall call = run.calls.first();
        QCOMPARE(call.operation, command.operation);
        QCOMPARE(call.arguments, command.arguments);
        // The call must come from the worker thread, not from the thread that made the request.
        QCOMPARE(call.thread, run.worker);

        QCOMPARE(run.notifications.size(), 1);
        const Notification notification = run.notifications.first();
        QCOMPARE(notification.operation, command.notification);
        QCOMPARE(notification.thread, run.worker);
        // The whole report is compared, so extra or missing values fail. For deleteShow with
        // result 10544 it must be 10544, "show-1" and then the outputs exactly as the fake
        // recorded them.
        QCOMPARE(notification.arguments, QVariantList({result}) + command.echoed + call.outputs);
        // After a nonzero result the outputs must still hold what the command created. As the
        // report was just found equal to them, this covers the notifier's values too. With result
        // 0 the fake may fill them, so only the equality above applies.
        if (result != 0) {
            for (const QVariant &data : call.outputs) {
                QVERIFY(isUnfilled(data));
            }
        }
    }
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// after it, or the class's meta-object code would be undefined at link time.
PENDREL_TEST_MAIN(TestCommandFamily)
#include "tst_commandfamily.moc"
