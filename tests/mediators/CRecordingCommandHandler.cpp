/*
 * Stands in for a command handler by turning each command into one call to record. That call gets
 * the method's own name as text, then the notifier, then the remaining arguments in the order of
 * the signature. The notifier comes first in some signatures and last in others, but it is second
 * in the call to record; enableAutoConnect has none and passes nullptr. No body here answers
 * through the notifier, checks an argument or keeps state. The names are plain string literals, so
 * renaming a method means changing its text by hand, as the compiler will not notice a mismatch.
 */
#include "CRecordingCommandHandler.h"

namespace PendrelTest {

// clang-format off
void CRecordingCommandHandler::enableAutoConnect(bool enable) { record("enableAutoConnect", nullptr, enable); }
// The notifier's interface type changes with the group of commands, so record has to accept
// pointers of several types as well as a bare nullptr.
void CRecordingCommandHandler::getUserList(IAuthenticationNotifierInterface *notifier) { record("getUserList", notifier); }
// The user name goes before the password, as in the signature, so a caller that swaps the two
// produces a different record.
void CRecordingCommandHandler::login(QString userName, QString password, IAuthenticationNotifierInterface *notifier) { record("login", notifier, userName, password); }
void CRecordingCommandHandler::logout(IAuthenticationNotifierInterface *notifier) { record("logout", notifier); }
// The player commands do not depend on each other here. A resume without an earlier pause, or a
// second stop, is passed on like any other call, and no status change follows from these bodies.
void CRecordingCommandHandler::play(IPlayerNotifierInterface *notifier) { record("play", notifier); }
void CRecordingCommandHandler::pause(IPlayerNotifierInterface *notifier) { record("pause", notifier); }
void CRecordingCommandHandler::resume(IPlayerNotifierInterface *notifier) { record("resume", notifier); }
void CRecordingCommandHandler::stop(IPlayerNotifierInterface *notifier) { record("stop", notifier); }
void CRecordingCommandHandler::getPlayerStatus(IPlayerNotifierInterface *notifier) { record("getPlayerStatus", notifier); }
// One more player command to be recorded; the body does not empty anything that was recorded
// before.
void CRecordingCommandHandler::clear(IPlayerNotifierInterface *notifier) { record("clear", notifier); }
// The id is passed before the type. selectFromURL at the end has them the other way round, so
// expected arguments cannot be copied from one to the other.
void CRecordingCommandHandler::select(IPlayerNotifierInterface *notifier, QString itemId, ItemType itemType) { record("select", notifier, itemId, itemType); }
void CRecordingCommandHandler::recover(IPlayerNotifierInterface *notifier) { record("recover", notifier); }
// The position is unsigned, so a negative number is converted before it gets here: -1 arrives as
// 4294967295. Nothing compares it with a length.
void CRecordingCommandHandler::changePosition(IPlayerNotifierInterface *notifier, quint32 newPosition) { record("changePosition", notifier, newPosition); }
// The mode is handed on as a PlayerMode value and not converted to a number or text in this body.
void CRecordingCommandHandler::changeMode(IPlayerNotifierInterface *notifier, PlayerMode mode) { record("changeMode", notifier, mode); }
void CRecordingCommandHandler::getPlayerRecoveryInformation(IPlayerNotifierInterface *notifier) { record("getPlayerRecoveryInformation", notifier); }
void CRecordingCommandHandler::getShowList(IShowNotifierInterface *notifier) { record("getShowList", notifier); }
// No lookup takes place, so an unknown or empty id is passed on just like one that exists.
void CRecordingCommandHandler::getShow(QString id, IShowNotifierInterface *notifier) { record("getShow", notifier, id); }
void CRecordingCommandHandler::getSelectedShow(IShowNotifierInterface *notifier) { record("getSelectedShow", notifier); }
void CRecordingCommandHandler::exportShow(QString id, IShowNotifierInterface *notifier) { record("exportShow", notifier, id); }
void CRecordingCommandHandler::deleteShow(QString id, IShowNotifierInterface *notifier) { record("deleteShow", notifier, id); }
// Only the pointer is handed on. This body neither reads the show nor deletes it, so it takes no
// ownership from the caller.
void CRecordingCommandHandler::addShow(CShowDetailedInformation *show, IShowNotifierInterface *notifier) { record("addShow", notifier, show); }
void CRecordingCommandHandler::getCplList(ICplNotifierInterface *notifier) { record("getCplList", notifier); }
void CRecordingCommandHandler::getCpl(QString id, ICplNotifierInterface *notifier) { record("getCpl", notifier, id); }
void CRecordingCommandHandler::deleteCpl(QString id, ICplNotifierInterface *notifier) { record("deleteCpl", notifier, id); }
// Starting a check changes nothing here, so cancelCplCheck with the same id is accepted whether or
// not a start came before it.
void CRecordingCommandHandler::startCplCheck(QString id, ICplNotifierInterface *notifier) { record("startCplCheck", notifier, id); }
void CRecordingCommandHandler::cancelCplCheck(QString id, ICplNotifierInterface *notifier) { record("cancelCplCheck", notifier, id); }
// The notifier leads in this signature, while deleteCpl has it last; record sees the same order
// for both. The ids travel as one list argument, so two ids do not become two arguments.
void CRecordingCommandHandler::getCplDeleteErrors(ICplNotifierInterface *notifier, QStringList ids) { record("getCplDeleteErrors", notifier, ids); }
void CRecordingCommandHandler::getKdmDeleteErrors(IKdmNotifierInterface *notifier, QStringList ids) { record("getKdmDeleteErrors", notifier, ids); }
void CRecordingCommandHandler::getShowDeleteErrors(IShowNotifierInterface *notifier, QStringList ids) { record("getShowDeleteErrors", notifier, ids); }
// Both overloads use the same name, so the name alone does not tell which one ran. This one passes
// a single argument after the notifier, the other passes host and port.
void CRecordingCommandHandler::connectToHost(IConnectionNotifierInterface *notifier, QString url) { record("connectToHost", notifier, url); }
void CRecordingCommandHandler::connectToHost(IConnectionNotifierInterface *notifier, QString host, int port) { record("connectToHost", notifier, host, port); }
void CRecordingCommandHandler::getConnectionStatus(IConnectionNotifierInterface *notifier) { record("getConnectionStatus", notifier); }
void CRecordingCommandHandler::getHostInformation(IConnectionNotifierInterface *notifier) { record("getHostInformation", notifier); }
void CRecordingCommandHandler::getIngestJobList(IIngestJobNotifierInterface *notifier) { record("getIngestJobList", notifier); }
void CRecordingCommandHandler::getExternalStorageList(IIngestJobNotifierInterface *notifier) { record("getExternalStorageList", notifier); }
// The options pointer is passed on without being dereferenced, so a null pointer does no harm in
// this body. It follows the url, as in the signature.
void CRecordingCommandHandler::parseExternalStorage(QString url, CParsingOptions *options, IIngestJobNotifierInterface *notifier) { record("parseExternalStorage", notifier, url, options); }
// The held answer is passed on after the url without being examined, so its content has no
// influence on what this body does.
void CRecordingCommandHandler::getExternalStorageParsingStatus(IIngestJobNotifierInterface *notifier, QString url, QByteArray heldAnswer) { record("getExternalStorageParsingStatus", notifier, url, heldAnswer); }
void CRecordingCommandHandler::getParsingReport(IIngestJobNotifierInterface *notifier, QString url) { record("getParsingReport", notifier, url); }
// The three page requests differ only in their name. A request for 10 entries from index 20 passes
// the url, 20 and 10, in that order. Both numbers are unsigned and are not checked against the
// size of a list.
void CRecordingCommandHandler::getParsedShowListPage(IIngestJobNotifierInterface *notifier, QString url, unsigned int first, unsigned int count) { record("getParsedShowListPage", notifier, url, first, count); }
void CRecordingCommandHandler::getParsedCplListPage(IIngestJobNotifierInterface *notifier, QString url, unsigned int first, unsigned int count) { record("getParsedCplListPage", notifier, url, first, count); }
void CRecordingCommandHandler::getParsedKdmListPage(IIngestJobNotifierInterface *notifier, QString url, unsigned int first, unsigned int count) { record("getParsedKdmListPage", notifier, url, first, count); }
void CRecordingCommandHandler::addIngestJob(IIngestJobNotifierInterface *notifier, CAddIngestJobInfo *job) { record("addIngestJob", notifier, job); }
void CRecordingCommandHandler::addIngestJobs(IIngestJobNotifierInterface *notifier, CAddIngestJobInformation *jobs) { record("addIngestJobs", notifier, jobs); }
void CRecordingCommandHandler::clearIngestJobHistory(IIngestJobNotifierInterface *notifier) { record("clearIngestJobHistory", notifier); }
void CRecordingCommandHandler::getKdmList(IKdmNotifierInterface *notifier) { record("getKdmList", notifier); }
// Takes a list even for a single id, unlike deleteShow and deleteCpl, which take one string. An
// expected value for one id is therefore a list with one element.
void CRecordingCommandHandler::deleteKdm(QStringList ids, IKdmNotifierInterface *notifier) { record("deleteKdm", notifier, ids); }
// Recorded under a name of its own with a plain string, so it cannot be mistaken for deleteKdm
// with a list of one id.
void CRecordingCommandHandler::deleteKdmByCplId(QString cplId, IKdmNotifierInterface *notifier) { record("deleteKdmByCplId", notifier, cplId); }
// The ids come as QVector<QString>, not as QStringList like in deleteKdm, and are handed on in
// that type without conversion.
void CRecordingCommandHandler::abortIngestJobs(QVector<QString> jobIds, IIngestJobNotifierInterface *notifier) { record("abortIngestJobs", notifier, jobIds); }
void CRecordingCommandHandler::getMainStatus(IMainStatusNotifierInterface *notifier) { record("getMainStatus", notifier); }
void CRecordingCommandHandler::switchToIngestJob(IIngestJobNotifierInterface *notifier, QString jobId) { record("switchToIngestJob", notifier, jobId); }
void CRecordingCommandHandler::stopExternalStorageParsing(QString url, IIngestJobNotifierInterface *notifier) { record("stopExternalStorageParsing", notifier, url); }
void CRecordingCommandHandler::forgetParsingStatus(IIngestJobNotifierInterface *notifier) { record("forgetParsingStatus", notifier); }
void CRecordingCommandHandler::getCueList(IAutomationNotifierInterface *notifier) { record("getCueList", notifier); }
void CRecordingCommandHandler::getProjectorMacros(IAutomationNotifierInterface *notifier) { record("getProjectorMacros", notifier); }
void CRecordingCommandHandler::getAllProjectorMacros(IAutomationNotifierInterface *notifier) { record("getAllProjectorMacros", notifier); }
void CRecordingCommandHandler::activateProjectorMacro(QString macroName, IAutomationNotifierInterface *notifier) { record("activateProjectorMacro", notifier, macroName); }
// The answer is expected on the CPL interface, although the input clip commands that follow use
// the alternative clip interface.
void CRecordingCommandHandler::getSpecialClipList(ICplNotifierInterface *notifier) { record("getSpecialClipList", notifier); }
void CRecordingCommandHandler::getInputClipList(IAlternativeClipNotifierInterface *notifier) { record("getInputClipList", notifier); }
void CRecordingCommandHandler::addInputClip(CInputClip *clip, IAlternativeClipNotifierInterface *notifier) { record("addInputClip", notifier, clip); }
void CRecordingCommandHandler::deleteInputClip(QString title, IAlternativeClipNotifierInterface *notifier) { record("deleteInputClip", notifier, title); }
// The document is not parsed, so malformed text is passed on exactly as given. It arrives by const
// reference here and by value in testSettings, which makes no difference to the text that record
// sees.
void CRecordingCommandHandler::updateSettings(const QString &document, ISettingsNotifierInterface *notifier) { record("updateSettings", notifier, document); }
void CRecordingCommandHandler::getSettings(const QString &part, ISettingsNotifierInterface *notifier) { record("getSettings", notifier, part); }
void CRecordingCommandHandler::getCertificateList(ISettingsNotifierInterface *notifier) { record("getCertificateList", notifier); }
void CRecordingCommandHandler::getCertificate(ISettingsNotifierInterface *notifier, QString kind) { record("getCertificate", notifier, kind); }
void CRecordingCommandHandler::getSettingsDefinition(ISettingsNotifierInterface *notifier) { record("getSettingsDefinition", notifier); }
// Takes no argument besides the notifier. The partial variant further down has its own name and
// adds the part, so the two remain distinct.
void CRecordingCommandHandler::restoreFactorySettings(ISettingsNotifierInterface *notifier) { record("restoreFactorySettings", notifier); }
void CRecordingCommandHandler::uploadSettingsDefinition(QString document, ISettingsNotifierInterface *notifier) { record("uploadSettingsDefinition", notifier, document); }
void CRecordingCommandHandler::testSettings(QString document, ISettingsNotifierInterface *notifier) { record("testSettings", notifier, document); }
void CRecordingCommandHandler::getTestSettingsStatus(ISettingsNotifierInterface *notifier) { record("getTestSettingsStatus", notifier); }
void CRecordingCommandHandler::triggerAutomationCue(QString cueId, IAutomationNotifierInterface *notifier) { record("triggerAutomationCue", notifier, cueId); }
void CRecordingCommandHandler::getProductInfo(IMainStatusNotifierInterface *notifier) { record("getProductInfo", notifier); }
// The three times share one type, so the compiler would not notice if they were swapped. Their
// order is from, to, offset.
void CRecordingCommandHandler::getSchedule(ScheduleSeconds from, ScheduleSeconds to, ScheduleSeconds offset, ISchedulerNotifierInterface *notifier) { record("getSchedule", notifier, from, to, offset); }
// The expected lists stand before the notifier in the signature but come last in the call to
// record. The four arguments ahead of them match updateSchedule. Nothing is compared here, so a
// schedule that has changed meanwhile does not stop the call from being recorded.
void CRecordingCommandHandler::updateScheduleIfUnchanged(CScheduledShowsInformation *schedule, ScheduleSeconds from, ScheduleSeconds to, ScheduleSeconds offset, QList<QStringList> expected, ISchedulerNotifierInterface *notifier) { record("updateScheduleIfUnchanged", notifier, schedule, from, to, offset, expected); }
void CRecordingCommandHandler::updateSchedule(CScheduledShowsInformation *schedule, ScheduleSeconds from, ScheduleSeconds to, ScheduleSeconds offset, ISchedulerNotifierInterface *notifier) { record("updateSchedule", notifier, schedule, from, to, offset); }
// Start and end are passed on as given; a start later than the end is neither swapped nor
// rejected.
void CRecordingCommandHandler::exportSecureLog(qint32 start, qint32 end, ISecureLogNotifierInterface *notifier) { record("exportSecureLog", notifier, start, end); }
void CRecordingCommandHandler::getSecureLogExportStatus(ISecureLogNotifierInterface *notifier) { record("getSecureLogExportStatus", notifier); }
void CRecordingCommandHandler::getMonitoringInformation(IMonitoringNotifierInterface *notifier) { record("getMonitoringInformation", notifier); }
void CRecordingCommandHandler::getSecureTime(ISettingsNotifierInterface *notifier) { record("getSecureTime", notifier); }
// The adjustment is unsigned, so a caller's negative value is converted on the way in: -5 arrives
// as 18446744073709551611. An expected value has to be written in the same form.
void CRecordingCommandHandler::adjustSecureTime(quint64 adjustment, ISettingsNotifierInterface *notifier) { record("adjustSecureTime", notifier, adjustment); }
void CRecordingCommandHandler::getVersionDetails(ISettingsNotifierInterface *notifier) { record("getVersionDetails", notifier); }
void CRecordingCommandHandler::getVersion(ISettingsNotifierInterface *notifier) { record("getVersion", notifier); }
void CRecordingCommandHandler::getProjectorStatus(IProjectorNotifierInterface *notifier) { record("getProjectorStatus", notifier); }
void CRecordingCommandHandler::getErrorMessageMap(IMainStatusNotifierInterface *notifier) { record("getErrorMessageMap", notifier); }
void CRecordingCommandHandler::turnLamp(IProjectorNotifierInterface *notifier, bool on) { record("turnLamp", notifier, on); }
// Here true means closed, while true in turnLamp means on. Expected values for the two should not
// be assumed to follow one pattern.
void CRecordingCommandHandler::setDowser(IProjectorNotifierInterface *notifier, bool closed) { record("setDowser", notifier, closed); }
void CRecordingCommandHandler::setProjectorInSleepMode(IProjectorNotifierInterface *notifier) { record("setProjectorInSleepMode", notifier); }
void CRecordingCommandHandler::getProjectorTestPatterns(IProjectorNotifierInterface *notifier) { record("getProjectorTestPatterns", notifier); }
void CRecordingCommandHandler::activateProjectorTestPattern(IProjectorNotifierInterface *notifier, QString name) { record("activateProjectorTestPattern", notifier, name); }
void CRecordingCommandHandler::exportSystemLog(IMonitoringNotifierInterface *notifier) { record("exportSystemLog", notifier); }
void CRecordingCommandHandler::getSystemLogExportStatus(IMonitoringNotifierInterface *notifier) { record("getSystemLogExportStatus", notifier); }
// The source is a free string and is passed on without being compared to a set of known names, and
// exportHealthReport treats its source the same way.
void CRecordingCommandHandler::getErrorMessages(QString source, IMonitoringNotifierInterface *notifier) { record("getErrorMessages", notifier, source); }
void CRecordingCommandHandler::exportHealthReport(QString source, IMonitoringNotifierInterface *notifier) { record("exportHealthReport", notifier, source); }
void CRecordingCommandHandler::getCurrentSessions(IMainStatusNotifierInterface *notifier) { record("getCurrentSessions", notifier); }
void CRecordingCommandHandler::restoreFactoryWebApp(ISettingsNotifierInterface *notifier) { record("restoreFactoryWebApp", notifier); }
void CRecordingCommandHandler::getStorageStatus(IIngestJobNotifierInterface *notifier) { record("getStorageStatus", notifier); }
void CRecordingCommandHandler::restorePartialFactorySettings(QString part, ISettingsNotifierInterface *notifier) { record("restorePartialFactorySettings", notifier, part); }
void CRecordingCommandHandler::configureRAID(IRAIDStatusNotifierInterface *notifier) { record("configureRAID", notifier); }
void CRecordingCommandHandler::getRAIDStatus(IRAIDStatusNotifierInterface *notifier) { record("getRAIDStatus", notifier); }
// The port comes before the LED state. A bool converts silently to int and an int to bool, so
// swapped arguments would compile and show only in the recorded values.
void CRecordingCommandHandler::identifyHDDFromRAID(IRAIDStatusNotifierInterface *notifier, int port, bool ledOn) { record("identifyHDDFromRAID", notifier, port, ledOn); }
// Nothing restarts: the options text is only handed to record, which lets a test trigger this
// command freely.
void CRecordingCommandHandler::reboot(IRAIDStatusNotifierInterface *notifier, QString options) { record("reboot", notifier, options); }
void CRecordingCommandHandler::isDownloadCertificateEnabled(ISettingsNotifierInterface *notifier) { record("isDownloadCertificateEnabled", notifier); }
// An empty list of options is passed on as an empty list, so the call still has one argument after
// the notifier.
void CRecordingCommandHandler::startFileSystemCheck(IRAIDStatusNotifierInterface *notifier, QStringList options) { record("startFileSystemCheck", notifier, options); }
void CRecordingCommandHandler::getFileSystemCheckStatus(IRAIDStatusNotifierInterface *notifier) { record("getFileSystemCheckStatus", notifier); }
void CRecordingCommandHandler::getFileSystemCheckOptions(IRAIDStatusNotifierInterface *notifier) { record("getFileSystemCheckOptions", notifier); }
void CRecordingCommandHandler::cancelFileSystemCheck(IRAIDStatusNotifierInterface *notifier) { record("cancelFileSystemCheck", notifier); }
void CRecordingCommandHandler::getCplCheckOptions(ICplNotifierInterface *notifier) { record("getCplCheckOptions", notifier); }
// Takes no id, although starting and cancelling a check do. A test has to relate the query to a
// check by the order of the calls.
void CRecordingCommandHandler::getCplCheckStatus(ICplNotifierInterface *notifier) { record("getCplCheckStatus", notifier); }
void CRecordingCommandHandler::getMonitoringDefinition(IMonitoringNotifierInterface *notifier) { record("getMonitoringDefinition", notifier); }
void CRecordingCommandHandler::getMonitoringValues(IMonitoringNotifierInterface *notifier) { record("getMonitoringValues", notifier); }
void CRecordingCommandHandler::getProjectorLensInformation(IProjectorNotifierInterface *notifier) { record("getProjectorLensInformation", notifier); }
// The operation is passed as its enum value, and no lens state is kept, so repeating an operation
// looks the same each time.
void CRecordingCommandHandler::controlProjectorLens(IProjectorNotifierInterface *notifier, ProjectorLensOperation operation) { record("controlProjectorLens", notifier, operation); }
void CRecordingCommandHandler::getProjectorLightOutputMode(IProjectorNotifierInterface *notifier) { record("getProjectorLightOutputMode", notifier); }
// Unlike changeMode, this takes a pointer to an object. What is handed on is the address, and the
// object stays with the caller as far as this body is concerned.
void CRecordingCommandHandler::setProjectorLightOutputMode(IProjectorNotifierInterface *notifier, CProjectorLightOutputMode *mode) { record("setProjectorLightOutputMode", notifier, mode); }
void CRecordingCommandHandler::startLiveIpStreamingDetection(IAlternativeClipNotifierInterface *notifier, CLiveIpStreamingDetectionSource *source) { record("startLiveIpStreamingDetection", notifier, source); }
void CRecordingCommandHandler::getLiveIpStreamingDetectionStatus(IAlternativeClipNotifierInterface *notifier) { record("getLiveIpStreamingDetectionStatus", notifier); }
// The type comes first here, then the id, the url and the options. The last three are all strings,
// so a mix-up among them compiles and shows only in the recorded order.
void CRecordingCommandHandler::selectFromURL(IIngestJobNotifierInterface *notifier, ItemType itemType, QString id, QString url, QString options) { record("selectFromURL", notifier, itemType, id, url, options); }
// clang-format on

} // namespace PendrelTest
