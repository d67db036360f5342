/*
 * Turns each request into a command object and submits it. Every command is constructed with the
 * notifier first, the server interface second and the request's own parameters after them; the
 * request methods return nothing, and no command is deleted here. Reads built with bulkRead travel
 * as makers instead, functions that construct the command once the interface to use is known.
 * Records handed in by pointer are copied during the call, and a null pointer leads to a command
 * without a server interface. Connecting also hands the connect step to followServer.
 */
#include "CCommandBuilder.h"

#include "AlternativeClipCommands.h"
#include "AuthenticationCommands.h"
#include "AutomationCommands.h"
#include "CLogger.h"
#include "ConnectionCommands.h"
#include "CplCommands.h"
#include "IngestJobCommands.h"
#include "KdmCommands.h"
#include "MainStatusCommands.h"
#include "MonitoringCommands.h"
#include "PlayerCommands.h"
#include "ProjectorCommands.h"
#include "RaidCommands.h"
#include "ScheduleCommands.h"
#include "SecureLogCommands.h"
#include "SettingsCommands.h"
#include "ShowCommands.h"

namespace {
// The command's own copy of a record handed in by pointer; an empty record
// for a null pointer (whose command then has no server interface).
template <typename Record> Record copyOf(const Record *record)
{
    // Null must be handled here as well as in serverFor: both calls are arguments of one
    // constructor, and both run whatever the other finds.
    return record ? *record : Record();
}
} // namespace

// Used in place of server() where a record comes by pointer. The parameter is void because only
// null or not null matters, so one function serves records of every class.
ISmsCommunicationInterface *CCommandBuilder::serverFor(const void *record)
{
    if (!record) {
        // The request is not dropped: its command is still built, around an empty record, and
        // submitted. Returning server() here would let that empty record go to the server as if it
        // were meant.
        CLogger::Warning(
            QStringLiteral("CCommandBuilder: a request came without its record; reported as failed"));
        return nullptr;
    }
    return server();
}

void CCommandBuilder::submitRead(ReadMaker make)
{
    // The maker is called at once, on the calling thread, so the read is submitted like any other
    // command. CBulkReadRoad, by contrast, keeps a maker and calls it when its worker comes to the
    // read.
    submit(make(server()));
}

void CCommandBuilder::submitToEach(ReadMaker make)
{
    // Takes a maker because a finished command is tied to one server interface. With the single
    // interface used here, one command is made.
    submit(make(server()));
}

// Empty here, where the submitted connect command is all there is to do. The function of this name
// in CBulkReadRoad queues the step for a connection of its own.
void CCommandBuilder::followServer(std::function<bool(ISmsCommunicationInterface *)>) { }

namespace {
// A bulk read of the command class, built with the parameters given.
template <typename Command, typename Notifier, typename... Kept>
CCommandBuilder::ReadMaker bulkRead(Notifier *notifier, Kept... kept)
{
    // Captures by value, since the maker may run after the request method has returned and its
    // parameters are gone. The notifier is kept as a plain pointer and must still exist when the
    // command runs.
    return [=](ISmsCommunicationInterface *server) -> ICommandInterface * {
        // The constructor must take the kept parameters in the order bulkRead got them: (n, url,
        // 100, 50) becomes (n, server, url, 100, 50). Each call makes a new object, so one maker
        // can serve several interfaces.
        return new Command(notifier, server, kept...);
    };
}
} // namespace

// clang-format off
void CCommandBuilder::getUserList(IAuthenticationNotifierInterface *n) { submit(new CCommandGetUserList(n, server())); }
// Name and password are both strings, so swapping them compiles. The notifier comes last in this
// method but first in others, such as play.
void CCommandBuilder::login(QString userName, QString password, IAuthenticationNotifierInterface *n) { submit(new CCommandLogin(n, server(), userName, password)); }
void CCommandBuilder::logout(IAuthenticationNotifierInterface *n) { submit(new CCommandLogout(n, server())); }
void CCommandBuilder::play(IPlayerNotifierInterface *n) { submit(new CCommandPlay(n, server())); }
void CCommandBuilder::pause(IPlayerNotifierInterface *n) { submit(new CCommandPause(n, server())); }
void CCommandBuilder::resume(IPlayerNotifierInterface *n) { submit(new CCommandResume(n, server())); }
void CCommandBuilder::stop(IPlayerNotifierInterface *n) { submit(new CCommandStop(n, server())); }
void CCommandBuilder::getPlayerStatus(IPlayerNotifierInterface *n) { submit(new CCommandGetPlayerStatus(n, server())); }
void CCommandBuilder::clear(IPlayerNotifierInterface *n) { submit(new CCommandClear(n, server())); }
void CCommandBuilder::select(IPlayerNotifierInterface *n, QString itemId, ItemType itemType) { submit(new CCommandSelect(n, server(), itemId, itemType)); }
void CCommandBuilder::recover(IPlayerNotifierInterface *n) { submit(new CCommandRecover(n, server())); }
void CCommandBuilder::changePosition(IPlayerNotifierInterface *n, quint32 newPosition) { submit(new CCommandChangePosition(n, server(), newPosition)); }
void CCommandBuilder::changeMode(IPlayerNotifierInterface *n, PlayerMode mode) { submit(new CCommandChangeMode(n, server(), mode)); }
void CCommandBuilder::getPlayerRecoveryInformation(IPlayerNotifierInterface *n) { submit(new CCommandGetPlayerRecoveryInformation(n, server())); }
// A whole list goes as a maker through submitRead; getShow below asks for a single show and is
// submitted directly.
void CCommandBuilder::getShowList(IShowNotifierInterface *n) { submitRead(bulkRead<CCommandGetShowList>(n)); }
void CCommandBuilder::getShow(QString id, IShowNotifierInterface *n) { submit(new CCommandGetShow(n, server(), id)); }
void CCommandBuilder::getSelectedShow(IShowNotifierInterface *n) { submit(new CCommandGetSelectedShow(n, server())); }
void CCommandBuilder::exportShow(QString id, IShowNotifierInterface *n) { submit(new CCommandExportShow(n, server(), id)); }
// The flag is fixed to true, so each deletion asks for the show to leave the schedule as well;
// callers cannot choose otherwise.
void CCommandBuilder::deleteShow(QString id, IShowNotifierInterface *n) { submit(new CCommandDeleteShow(n, server(), id, /*removeFromSchedule*/ true)); }
// addShow(nullptr, n) logs a warning and submits CCommandAddShow with n, a null server interface
// and an empty CShowDetailedInformation.
void CCommandBuilder::addShow(CShowDetailedInformation *show, IShowNotifierInterface *n) { submit(new CCommandAddShow(n, serverFor(show), copyOf(show))); }
void CCommandBuilder::getCplList(ICplNotifierInterface *n) { submitRead(bulkRead<CCommandGetCplList>(n)); }
void CCommandBuilder::getCpl(QString id, ICplNotifierInterface *n) { submit(new CCommandGetCpl(n, server(), id)); }
// The flag is fixed to false, so this request does not ask for the keys to go with the CPL.
// deleteKdmByCplId is a separate command, which a caller has to ask for itself.
void CCommandBuilder::deleteCpl(QString id, ICplNotifierInterface *n) { submit(new CCommandDeleteCpl(n, server(), id, /*deleteKeys*/ false)); }
// Callers cannot pass options for this check: the pointer is null each time, unlike in
// startFileSystemCheck, which takes them from the caller.
void CCommandBuilder::startCplCheck(QString id, ICplNotifierInterface *n) { submit(new CCommandStartCplCheck(n, server(), id, /*options*/ nullptr)); }
void CCommandBuilder::cancelCplCheck(QString id, ICplNotifierInterface *n) { submit(new CCommandCancelCplCheck(n, server(), id)); }
void CCommandBuilder::getCplDeleteErrors(ICplNotifierInterface *n, QStringList ids) { submit(new CCommandGetCplDelError(n, server(), ids)); }
void CCommandBuilder::getKdmDeleteErrors(IKdmNotifierInterface *n, QStringList ids) { submit(new CCommandGetKdmDelError(n, server(), ids)); }
void CCommandBuilder::getShowDeleteErrors(IShowNotifierInterface *n, QStringList ids) { submit(new CCommandGetShowDelError(n, server(), ids)); }
// The connect command is submitted first, then the same address goes to followServer. The lambda
// holds its own copy of url because it may be kept and run later on another thread, as
// CBulkReadRoad does, and it connects the interface it is given, not server().
void CCommandBuilder::connectToHost(IConnectionNotifierInterface *n, QString url) { submit(new CCommandConnectToHost(n, server(), url)); followServer([url](ISmsCommunicationInterface *s) { return s->connectToServer(url); }); }
// Both overloads must keep their followServer call, or a second connection would not learn of the
// new server. This lambda uses the host and port form, so that a follower connects the way the
// submitted command does.
void CCommandBuilder::connectToHost(IConnectionNotifierInterface *n, QString host, int port) { submit(new CCommandConnectToHost(n, server(), host, port)); followServer([host, port](ISmsCommunicationInterface *s) { return s->connectToServer(host, port); }); }
void CCommandBuilder::getConnectionStatus(IConnectionNotifierInterface *n) { submit(new CCommandGetConnectionStatus(n, server())); }
void CCommandBuilder::getHostInformation(IConnectionNotifierInterface *n) { submit(new CCommandGetHostInformation(n, server())); }
void CCommandBuilder::getIngestJobList(IIngestJobNotifierInterface *n) { submitRead(bulkRead<CCommandGetIngestJobList>(n)); }
void CCommandBuilder::getExternalStorageList(IIngestJobNotifierInterface *n) { submit(new CCommandGetExternalStorageList(n, server())); }
// Null options do not stand for default ones: they cost the request its server interface. A caller
// that wants defaults passes a default-constructed CParsingOptions.
void CCommandBuilder::parseExternalStorage(QString url, CParsingOptions *options, IIngestJobNotifierInterface *n) { submit(new CCommandParseExternalStorage(n, serverFor(options), url, copyOf(options))); }
// The maker holds its own url and heldAnswer, so the caller's may change or go before the read
// runs.
void CCommandBuilder::getExternalStorageParsingStatus(IIngestJobNotifierInterface *n, QString url, QByteArray heldAnswer) { submitRead(bulkRead<CCommandGetExternalStorageParsingStatus>(n, url, heldAnswer)); }
void CCommandBuilder::getParsingReport(IIngestJobNotifierInterface *n, QString url) { submitRead(bulkRead<CCommandGetParsingReport>(n, url)); }
// first and count are passed on unchecked, and since they share a type, swapping them compiles.
// The same holds for the two page reads below.
void CCommandBuilder::getParsedShowListPage(IIngestJobNotifierInterface *n, QString url, unsigned int first, unsigned int count) { submitRead(bulkRead<CCommandGetParsedShowListPage>(n, url, first, count)); }
void CCommandBuilder::getParsedCplListPage(IIngestJobNotifierInterface *n, QString url, unsigned int first, unsigned int count) { submitRead(bulkRead<CCommandGetParsedCplListPage>(n, url, first, count)); }
void CCommandBuilder::getParsedKdmListPage(IIngestJobNotifierInterface *n, QString url, unsigned int first, unsigned int count) { submitRead(bulkRead<CCommandGetParsedKdmListPage>(n, url, first, count)); }
void CCommandBuilder::addIngestJob(IIngestJobNotifierInterface *n, CAddIngestJobInfo *job) { submit(new CCommandAddIngestJob(n, serverFor(job), copyOf(job))); }
// However many jobs the record holds, they go as one command; a loop over addIngestJob would
// submit one for each.
void CCommandBuilder::addIngestJobs(IIngestJobNotifierInterface *n, CAddIngestJobInformation *jobs) { submit(new CCommandAddIngestJobs(n, serverFor(jobs), copyOf(jobs))); }
void CCommandBuilder::clearIngestJobHistory(IIngestJobNotifierInterface *n) { submit(new CCommandClearIngestJobHistory(n, server())); }
void CCommandBuilder::getKdmList(IKdmNotifierInterface *n) { submitRead(bulkRead<CCommandGetKdmList>(n)); }
void CCommandBuilder::deleteKdm(QStringList ids, IKdmNotifierInterface *n) { submit(new CCommandDeleteKdm(n, server(), ids)); }
void CCommandBuilder::deleteKdmByCplId(QString cplId, IKdmNotifierInterface *n) { submit(new CCommandDeleteKdmByCplId(n, server(), cplId)); }
void CCommandBuilder::abortIngestJobs(QVector<QString> jobIds, IIngestJobNotifierInterface *n) { submit(new CCommandAbortIngestJobs(n, server(), jobIds)); }
void CCommandBuilder::getMainStatus(IMainStatusNotifierInterface *n) { submit(new CCommandGetMainStatus(n, server())); }
void CCommandBuilder::switchToIngestJob(IIngestJobNotifierInterface *n, QString jobId) { submit(new CCommandSwitchToIngestJob(n, server(), jobId)); }
void CCommandBuilder::stopExternalStorageParsing(QString url, IIngestJobNotifierInterface *n) { submit(new CCommandStopExternalStorageParsing(n, server(), url)); }
// The parsing reads go through submitRead and may therefore run on another server interface than
// submit's commands, so this request is meant for each interface rather than one.
void CCommandBuilder::forgetParsingStatus(IIngestJobNotifierInterface *n) { submitToEach(bulkRead<CCommandForgetParsingStatus>(n)); }
void CCommandBuilder::getCueList(IAutomationNotifierInterface *n) { submit(new CCommandGetCueList(n, server())); }
void CCommandBuilder::getProjectorMacros(IAutomationNotifierInterface *n) { submit(new CCommandGetProjectorMacros(n, server())); }
void CCommandBuilder::getAllProjectorMacros(IAutomationNotifierInterface *n) { submit(new CCommandGetAllProjectorMacros(n, server())); }
void CCommandBuilder::activateProjectorMacro(QString macroName, IAutomationNotifierInterface *n) { submit(new CCommandActivateProjectorMacro(n, server(), macroName)); }
void CCommandBuilder::getSpecialClipList(ICplNotifierInterface *n) { submit(new CCommandGetSpecialClipList(n, server())); }
void CCommandBuilder::getInputClipList(IAlternativeClipNotifierInterface *n) { submit(new CCommandGetInputClipList(n, server())); }
void CCommandBuilder::addInputClip(CInputClip *clip, IAlternativeClipNotifierInterface *n) { submit(new CCommandAddInputClip(n, serverFor(clip), copyOf(clip))); }
void CCommandBuilder::deleteInputClip(QString title, IAlternativeClipNotifierInterface *n) { submit(new CCommandDeleteInputClip(n, server(), title)); }
void CCommandBuilder::updateSettings(const QString &document, ISettingsNotifierInterface *n) { submit(new CCommandUpdateSettings(n, server(), document)); }
void CCommandBuilder::getSettings(const QString &part, ISettingsNotifierInterface *n) { submit(new CCommandGetSettings(n, server(), part)); }
void CCommandBuilder::getCertificateList(ISettingsNotifierInterface *n) { submit(new CCommandGetCertificateList(n, server())); }
void CCommandBuilder::getCertificate(ISettingsNotifierInterface *n, QString kind) { submit(new CCommandGetCertificate(n, server(), kind)); }
void CCommandBuilder::getSettingsDefinition(ISettingsNotifierInterface *n) { submit(new CCommandGetSettingsDefinition(n, server())); }
void CCommandBuilder::restoreFactorySettings(ISettingsNotifierInterface *n) { submit(new CCommandRestoreFactorySettings(n, server())); }
void CCommandBuilder::uploadSettingsDefinition(QString document, ISettingsNotifierInterface *n) { submit(new CCommandUploadSettingsDefinition(n, server(), document)); }
// Nothing here ties updateSettings to an earlier test, and nothing fetches the result: a caller
// submits getTestSettingsStatus itself.
void CCommandBuilder::testSettings(QString document, ISettingsNotifierInterface *n) { submit(new CCommandTestSettings(n, server(), document)); }
void CCommandBuilder::getTestSettingsStatus(ISettingsNotifierInterface *n) { submit(new CCommandGetTestSettingsStatus(n, server())); }
void CCommandBuilder::triggerAutomationCue(QString cueId, IAutomationNotifierInterface *n) { submit(new CCommandTriggerCue(n, server(), cueId)); }
void CCommandBuilder::getProductInfo(IMainStatusNotifierInterface *n) { submit(new CCommandGetProductInformation(n, server())); }
void CCommandBuilder::getSchedule(ScheduleSeconds from, ScheduleSeconds to, ScheduleSeconds offset, ISchedulerNotifierInterface *n) { submit(new CCommandGetSchedule(n, server(), from, to, offset)); }
// from, to and offset share one type, so a swap compiles; their order is the same in getSchedule
// and both updates. They go on as given, without a check that from lies before to.
void CCommandBuilder::updateSchedule(CScheduledShowsInformation *schedule, ScheduleSeconds from, ScheduleSeconds to, ScheduleSeconds offset, ISchedulerNotifierInterface *n) { submit(new CCommandUpdateSchedule(n, serverFor(schedule), copyOf(schedule), from, to, offset)); }
// Nothing is compared here: the expected rows only travel with the command, behind the time
// values.
void CCommandBuilder::updateScheduleIfUnchanged(CScheduledShowsInformation *schedule, ScheduleSeconds from, ScheduleSeconds to, ScheduleSeconds offset, QList<QStringList> expected, ISchedulerNotifierInterface *n) { submit(new CCommandUpdateScheduleIfUnchanged(n, serverFor(schedule), copyOf(schedule), from, to, offset, expected)); }
// The export and its status are separate commands, and nothing here polls for the end. The same
// goes for exportSystemLog.
void CCommandBuilder::exportSecureLog(qint32 start, qint32 end, ISecureLogNotifierInterface *n) { submit(new CCommandExportSecureLog(n, server(), start, end)); }
void CCommandBuilder::getSecureLogExportStatus(ISecureLogNotifierInterface *n) { submit(new CCommandGetSecureLogExportStatus(n, server())); }
void CCommandBuilder::getMonitoringInformation(IMonitoringNotifierInterface *n) { submit(new CCommandGetMonitoringInformation(n, server())); }
void CCommandBuilder::getSecureTime(ISettingsNotifierInterface *n) { submit(new CCommandGetSecureTime(n, server())); }
void CCommandBuilder::adjustSecureTime(quint64 adjustment, ISettingsNotifierInterface *n) { submit(new CCommandAdjustSecureTime(n, server(), adjustment)); }
void CCommandBuilder::getVersionDetails(ISettingsNotifierInterface *n) { submit(new CCommandGetVersionDetails(n, server())); }
void CCommandBuilder::getVersion(ISettingsNotifierInterface *n) { submit(new CCommandGetVersion(n, server())); }
void CCommandBuilder::getProjectorStatus(IProjectorNotifierInterface *n) { submit(new CCommandGetProjectorStatus(n, server())); }
void CCommandBuilder::getErrorMessageMap(IMainStatusNotifierInterface *n) { submit(new CCommandGetErrorMessageMap(n, server())); }
void CCommandBuilder::turnLamp(IProjectorNotifierInterface *n, bool on) { submit(new CCommandTurnLamp(n, server(), on)); }
// Here true stands for closed, while in turnLamp true stands for on.
void CCommandBuilder::setDowser(IProjectorNotifierInterface *n, bool closed) { submit(new CCommandSetDowser(n, server(), closed)); }
void CCommandBuilder::setProjectorInSleepMode(IProjectorNotifierInterface *n) { submit(new CCommandSetProjInSleepMode(n, server())); }
void CCommandBuilder::getProjectorTestPatterns(IProjectorNotifierInterface *n) { submit(new CCommandGetProjectTestPatterns(n, server())); }
void CCommandBuilder::activateProjectorTestPattern(IProjectorNotifierInterface *n, QString name) { submit(new CCommandActivateProjectTestPattern(n, server(), name)); }
void CCommandBuilder::exportSystemLog(IMonitoringNotifierInterface *n) { submit(new CCommandExportSystemLog(n, server())); }
void CCommandBuilder::getSystemLogExportStatus(IMonitoringNotifierInterface *n) { submit(new CCommandGetSystemLogExportStatus(n, server())); }
void CCommandBuilder::getErrorMessages(QString source, IMonitoringNotifierInterface *n) { submit(new CCommandGetErrorMessages(n, server(), source)); }
void CCommandBuilder::exportHealthReport(QString source, IMonitoringNotifierInterface *n) { submit(new CCommandExportHealthReport(n, server(), source)); }
void CCommandBuilder::getCurrentSessions(IMainStatusNotifierInterface *n) { submit(new CCommandGetCurrentSessions(n, server())); }
void CCommandBuilder::restoreFactoryWebApp(ISettingsNotifierInterface *n) { submit(new CCommandRestoreFactoryWebApp(n, server())); }
void CCommandBuilder::getStorageStatus(IIngestJobNotifierInterface *n) { submit(new CCommandGetStorageStatus(n, server())); }
void CCommandBuilder::restorePartialFactorySettings(QString part, ISettingsNotifierInterface *n) { submit(new CCommandRestorePartialFactorySettings(n, server(), part)); }
void CCommandBuilder::configureRAID(IRAIDStatusNotifierInterface *n) { submit(new CCommandConfigureRAID(n, server())); }
void CCommandBuilder::getRAIDStatus(IRAIDStatusNotifierInterface *n) { submit(new CCommandGetRAIDStatus(n, server())); }
// Nothing here submits the matching request with ledOn false later; that is left to the caller.
void CCommandBuilder::identifyHDDFromRAID(IRAIDStatusNotifierInterface *n, int port, bool ledOn) { submit(new CCommandIdentifyHDDFromRAID(n, server(), port, ledOn)); }
// Submitted without a question to the operator, so a confirmation has to come before this call.
void CCommandBuilder::reboot(IRAIDStatusNotifierInterface *n, QString options) { submit(new CCommandReboot(n, server(), options)); }
void CCommandBuilder::isDownloadCertificateEnabled(ISettingsNotifierInterface *n) { submit(new CCommandIsDownloadCertificateEnabled(n, server())); }
void CCommandBuilder::startFileSystemCheck(IRAIDStatusNotifierInterface *n, QStringList options) { submit(new CCommandStartFileSystemCheck(n, server(), options)); }
void CCommandBuilder::getFileSystemCheckStatus(IRAIDStatusNotifierInterface *n) { submit(new CCommandGetFileSystemCheckStatus(n, server())); }
void CCommandBuilder::getFileSystemCheckOptions(IRAIDStatusNotifierInterface *n) { submit(new CCommandGetFileSystemCheckOptions(n, server())); }
// Carries no id, and neither does the status request, so nothing ties them to one particular
// start. cancelCplCheck, by contrast, names its CPL.
void CCommandBuilder::cancelFileSystemCheck(IRAIDStatusNotifierInterface *n) { submit(new CCommandCancelFileSystemCheck(n, server())); }
void CCommandBuilder::getCplCheckOptions(ICplNotifierInterface *n) { submit(new CCommandGetCplCheckOptions(n, server())); }
// Takes no id either, though startCplCheck and cancelCplCheck do, so a caller cannot pick the CPL
// it asks about.
void CCommandBuilder::getCplCheckStatus(ICplNotifierInterface *n) { submit(new CCommandGetCplCheckStatus(n, server())); }
void CCommandBuilder::getMonitoringDefinition(IMonitoringNotifierInterface *n) { submit(new CCommandGetMonitoringDefinition(n, server())); }
void CCommandBuilder::getMonitoringValues(IMonitoringNotifierInterface *n) { submit(new CCommandGetMonitoringValues(n, server())); }
void CCommandBuilder::getProjectorLensInformation(IProjectorNotifierInterface *n) { submit(new CCommandGetProjectorLensInformation(n, server())); }
void CCommandBuilder::controlProjectorLens(IProjectorNotifierInterface *n, ProjectorLensOperation operation) { submit(new CCommandControlProjectorLens(n, server(), operation)); }
void CCommandBuilder::getProjectorLightOutputMode(IProjectorNotifierInterface *n) { submit(new CCommandGetProjectorLightOutputMode(n, server())); }
// The mode is copied before the command is submitted, so the caller's object is not needed
// afterwards. A null mode leaves the command no server interface to set anything with.
void CCommandBuilder::setProjectorLightOutputMode(IProjectorNotifierInterface *n, CProjectorLightOutputMode *mode) { submit(new CCommandSetProjectorLightOutputMode(n, serverFor(mode), copyOf(mode))); }
void CCommandBuilder::startLiveIpStreamingDetection(IAlternativeClipNotifierInterface *n, CLiveIpStreamingDetectionSource *source) { submit(new CCommandStartLiveIpStreamingDetection(n, serverFor(source), copyOf(source))); }
void CCommandBuilder::getLiveIpStreamingDetectionStatus(IAlternativeClipNotifierInterface *n) { submit(new CCommandGetLiveIpStreamingDetectionStatus(n, server())); }
// id, url and options are three strings in a row, so a swap compiles. The item type comes before
// the id here but after it in select.
void CCommandBuilder::selectFromURL(IIngestJobNotifierInterface *n, ItemType itemType, QString id, QString url, QString options) { submit(new CCommandSelectFromURL(n, server(), itemType, id, url, options)); }
// clang-format on
