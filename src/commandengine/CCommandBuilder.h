/*
 * Turns each server request into a command object that runs later, so a call returns no result and
 * the answer goes to its notifier. A request takes its interface from server(), and the finished
 * command goes to submit(); bulk reads and per-interface commands travel as a maker instead,
 * because the interface that will run them is chosen by the engine. The class keeps no fields:
 * queue, threads and interfaces belong to the derived engine. Since submit() and server() are pure
 * virtual, no request may be made from a constructor or destructor of this class.
 */
#pragma once

#include "ICommandHandlerInterface.h"

#include <functional>

// Names are enough here, since both types are handled only through pointers. Code that deletes a
// command needs ICommandInterface.h, as deleting through an incomplete type would not run the
// destructor properly.
class ICommandInterface;
class ISmsCommunicationInterface;

// Turns every request into its command, built on the caller's thread with
// copies of the arguments (records included), and hands it to submit(). A
// request whose record pointer is null builds its command without a server
// interface, so it reports 1 without calling the server.
class CCommandBuilder : public ICommandHandlerInterface
{
public:
    // The command can hold only a pointer to the notifier, not a copy of it, so the notifier has
    // to stay alive until the command has run or been dropped. The same goes for the requests
    // below.
    void getUserList(IAuthenticationNotifierInterface *notifier) override;
    void login(QString userName, QString password, IAuthenticationNotifierInterface *notifier) override;
    void logout(IAuthenticationNotifierInterface *notifier) override;
    void play(IPlayerNotifierInterface *notifier) override;
    void pause(IPlayerNotifierInterface *notifier) override;
    void resume(IPlayerNotifierInterface *notifier) override;
    // Has no priority over what is already waiting: CCommandEngine runs its queue in order. With
    // three commands ahead, this one is run fourth, after each of them has returned.
    void stop(IPlayerNotifierInterface *notifier) override;
    void getPlayerStatus(IPlayerNotifierInterface *notifier) override;
    void clear(IPlayerNotifierInterface *notifier) override;
    void select(IPlayerNotifierInterface *notifier, QString itemId, ItemType itemType) override;
    void recover(IPlayerNotifierInterface *notifier) override;
    // The position is unsigned: a caller that subtracts 15 from position 10 passes 4294967291, not
    // -5, so a relative jump has to be limited to 0 before the call.
    void changePosition(IPlayerNotifierInterface *notifier, quint32 newPosition) override;
    void changeMode(IPlayerNotifierInterface *notifier, PlayerMode mode) override;
    void getPlayerRecoveryInformation(IPlayerNotifierInterface *notifier) override;
    // With no second server interface, the core makes this command at once and appends it to the
    // ordinary queue, where a long answer holds back a pause() requested after it.
    void getShowList(IShowNotifierInterface *notifier) override;
    void getShow(QString id, IShowNotifierInterface *notifier) override;
    void getSelectedShow(IShowNotifierInterface *notifier) override;
    void exportShow(QString id, IShowNotifierInterface *notifier) override;
    void deleteShow(QString id, IShowNotifierInterface *notifier) override;
    // The caller still owns show and may change or delete it once this returns. Edits made after
    // the call do not reach the command already queued.
    void addShow(CShowDetailedInformation *show, IShowNotifierInterface *notifier) override;
    void getCplList(ICplNotifierInterface *notifier) override;
    void getCpl(QString id, ICplNotifierInterface *notifier) override;
    void deleteCpl(QString id, ICplNotifierInterface *notifier) override;
    void startCplCheck(QString id, ICplNotifierInterface *notifier) override;
    void cancelCplCheck(QString id, ICplNotifierInterface *notifier) override;
    void getCplDeleteErrors(ICplNotifierInterface *notifier, QStringList ids) override;
    void getKdmDeleteErrors(IKdmNotifierInterface *notifier, QStringList ids) override;
    void getShowDeleteErrors(IShowNotifierInterface *notifier, QStringList ids) override;
    // The worker ignores the value execute() returns, so requests queued behind a failed connect
    // are still run and have to report their own failure.
    void connectToHost(IConnectionNotifierInterface *notifier, QString url) override;
    void connectToHost(IConnectionNotifierInterface *notifier, QString host, int port) override;
    // With auto-connect on, the worker calls autoConnect() before this command as before any
    // other, so the status is asked for after that attempt, not before it.
    void getConnectionStatus(IConnectionNotifierInterface *notifier) override;
    void getHostInformation(IConnectionNotifierInterface *notifier) override;
    void getIngestJobList(IIngestJobNotifierInterface *notifier) override;
    void getExternalStorageList(IIngestJobNotifierInterface *notifier) override;
    void parseExternalStorage(
        QString url, CParsingOptions *options, IIngestJobNotifierInterface *notifier) override;
    void getExternalStorageParsingStatus(
        IIngestJobNotifierInterface *notifier, QString url, QByteArray heldAnswer) override;
    void getParsingReport(IIngestJobNotifierInterface *notifier, QString url) override;
    // Both numbers are unsigned. A caller paging back from first = 50 by a count of 100 would ask
    // for row 4294967246, so it has to stop at 0 itself.
    void getParsedShowListPage(
        IIngestJobNotifierInterface *notifier, QString url, unsigned int first, unsigned int count) override;
    void getParsedCplListPage(
        IIngestJobNotifierInterface *notifier, QString url, unsigned int first, unsigned int count) override;
    void getParsedKdmListPage(
        IIngestJobNotifierInterface *notifier, QString url, unsigned int first, unsigned int count) override;
    void addIngestJob(IIngestJobNotifierInterface *notifier, CAddIngestJobInfo *job) override;
    void addIngestJobs(IIngestJobNotifierInterface *notifier, CAddIngestJobInformation *jobs) override;
    void clearIngestJobHistory(IIngestJobNotifierInterface *notifier) override;
    void getKdmList(IKdmNotifierInterface *notifier) override;
    void deleteKdm(QStringList ids, IKdmNotifierInterface *notifier) override;
    void deleteKdmByCplId(QString cplId, IKdmNotifierInterface *notifier) override;
    // In Qt 5, QVector<QString> is a different type from the QStringList used by deleteKdm(), so a
    // list of ids needs converting first; in Qt 6 the two are the same type.
    void abortIngestJobs(QVector<QString> jobIds, IIngestJobNotifierInterface *notifier) override;
    void getMainStatus(IMainStatusNotifierInterface *notifier) override;
    void switchToIngestJob(IIngestJobNotifierInterface *notifier, QString jobId) override;
    void stopExternalStorageParsing(QString url, IIngestJobNotifierInterface *notifier) override;
    void forgetParsingStatus(IIngestJobNotifierInterface *notifier) override;
    void getCueList(IAutomationNotifierInterface *notifier) override;
    void getProjectorMacros(IAutomationNotifierInterface *notifier) override;
    void getAllProjectorMacros(IAutomationNotifierInterface *notifier) override;
    void activateProjectorMacro(QString macroName, IAutomationNotifierInterface *notifier) override;
    void getSpecialClipList(ICplNotifierInterface *notifier) override;
    void getInputClipList(IAlternativeClipNotifierInterface *notifier) override;
    void addInputClip(CInputClip *clip, IAlternativeClipNotifierInterface *notifier) override;
    void deleteInputClip(QString title, IAlternativeClipNotifierInterface *notifier) override;
    // The reference is good only during the call, while the command runs later on the worker, so
    // the command must hold its own QString. That copy is cheap, as QString shares its data until
    // one side writes.
    void updateSettings(const QString &document, ISettingsNotifierInterface *notifier) override;
    void getSettings(const QString &part, ISettingsNotifierInterface *notifier) override;
    void getCertificateList(ISettingsNotifierInterface *notifier) override;
    void getCertificate(ISettingsNotifierInterface *notifier, QString kind) override;
    void getSettingsDefinition(ISettingsNotifierInterface *notifier) override;
    void restoreFactorySettings(ISettingsNotifierInterface *notifier) override;
    void uploadSettingsDefinition(QString document, ISettingsNotifierInterface *notifier) override;
    void testSettings(QString document, ISettingsNotifierInterface *notifier) override;
    void getTestSettingsStatus(ISettingsNotifierInterface *notifier) override;
    void triggerAutomationCue(QString cueId, IAutomationNotifierInterface *notifier) override;
    void getProductInfo(IMainStatusNotifierInterface *notifier) override;
    // The three times have the same type, so the compiler accepts them in the wrong order: check
    // from, to, offset at each call.
    void getSchedule(ScheduleSeconds from, ScheduleSeconds to, ScheduleSeconds offset,
        ISchedulerNotifierInterface *notifier) override;
    void updateSchedule(CScheduledShowsInformation *schedule, ScheduleSeconds from, ScheduleSeconds to,
        ScheduleSeconds offset, ISchedulerNotifierInterface *notifier) override;
    // Passing expected by value fixes it at the moment of the request: it stays what the caller
    // held then, even if commands queued earlier run in between.
    void updateScheduleIfUnchanged(CScheduledShowsInformation *schedule, ScheduleSeconds from, ScheduleSeconds to,
        ScheduleSeconds offset, QList<QStringList> expected, ISchedulerNotifierInterface *notifier) override;
    void exportSecureLog(qint32 start, qint32 end, ISecureLogNotifierInterface *notifier) override;
    void getSecureLogExportStatus(ISecureLogNotifierInterface *notifier) override;
    void getMonitoringInformation(IMonitoringNotifierInterface *notifier) override;
    void getSecureTime(ISettingsNotifierInterface *notifier) override;
    // The type is unsigned, so a negative argument wraps: -1 arrives as 18446744073709551615.
    void adjustSecureTime(quint64 adjustment, ISettingsNotifierInterface *notifier) override;
    void getVersionDetails(ISettingsNotifierInterface *notifier) override;
    void getVersion(ISettingsNotifierInterface *notifier) override;
    void getProjectorStatus(IProjectorNotifierInterface *notifier) override;
    void getErrorMessageMap(IMainStatusNotifierInterface *notifier) override;
    void turnLamp(IProjectorNotifierInterface *notifier, bool on) override;
    // The flag names the closed state, so true asks for closed, whereas in turnLamp() true asks
    // for on.
    void setDowser(IProjectorNotifierInterface *notifier, bool closed) override;
    void setProjectorInSleepMode(IProjectorNotifierInterface *notifier) override;
    void getProjectorTestPatterns(IProjectorNotifierInterface *notifier) override;
    void activateProjectorTestPattern(IProjectorNotifierInterface *notifier, QString name) override;
    void exportSystemLog(IMonitoringNotifierInterface *notifier) override;
    void getSystemLogExportStatus(IMonitoringNotifierInterface *notifier) override;
    void getErrorMessages(QString source, IMonitoringNotifierInterface *notifier) override;
    void exportHealthReport(QString source, IMonitoringNotifierInterface *notifier) override;
    void getCurrentSessions(IMainStatusNotifierInterface *notifier) override;
    void restoreFactoryWebApp(ISettingsNotifierInterface *notifier) override;
    void getStorageStatus(IIngestJobNotifierInterface *notifier) override;
    void restorePartialFactorySettings(QString part, ISettingsNotifierInterface *notifier) override;
    void configureRAID(IRAIDStatusNotifierInterface *notifier) override;
    void getRAIDStatus(IRAIDStatusNotifierInterface *notifier) override;
    // int and bool convert to each other silently. Swapped arguments such as (notifier, true, 3)
    // compile and mean port 1 with the LED on.
    void identifyHDDFromRAID(IRAIDStatusNotifierInterface *notifier, int port, bool ledOn) override;
    void reboot(IRAIDStatusNotifierInterface *notifier, QString options) override;
    void isDownloadCertificateEnabled(ISettingsNotifierInterface *notifier) override;
    void startFileSystemCheck(IRAIDStatusNotifierInterface *notifier, QStringList options) override;
    void getFileSystemCheckStatus(IRAIDStatusNotifierInterface *notifier) override;
    void getFileSystemCheckOptions(IRAIDStatusNotifierInterface *notifier) override;
    void cancelFileSystemCheck(IRAIDStatusNotifierInterface *notifier) override;
    void getCplCheckOptions(ICplNotifierInterface *notifier) override;
    // Takes no id, unlike startCplCheck() and cancelCplCheck(), so the request cannot be narrowed
    // to one composition.
    void getCplCheckStatus(ICplNotifierInterface *notifier) override;
    void getMonitoringDefinition(IMonitoringNotifierInterface *notifier) override;
    void getMonitoringValues(IMonitoringNotifierInterface *notifier) override;
    void getProjectorLensInformation(IProjectorNotifierInterface *notifier) override;
    void controlProjectorLens(
        IProjectorNotifierInterface *notifier, ProjectorLensOperation operation) override;
    void getProjectorLightOutputMode(IProjectorNotifierInterface *notifier) override;
    void setProjectorLightOutputMode(
        IProjectorNotifierInterface *notifier, CProjectorLightOutputMode *mode) override;
    void startLiveIpStreamingDetection(
        IAlternativeClipNotifierInterface *notifier, CLiveIpStreamingDetectionSource *source) override;
    void getLiveIpStreamingDetectionStatus(IAlternativeClipNotifierInterface *notifier) override;
    // Answers through the ingest job notifier, although select() uses the player's. The last three
    // arguments are all strings, so a swapped id and url would compile.
    void selectFromURL(IIngestJobNotifierInterface *notifier, ItemType itemType, QString id, QString url,
        QString options) override;

    // A bulk read (a large list), built for the interface that runs it.
    using ReadMaker = std::function<ICommandInterface *(ISmsCommunicationInterface *)>;

protected:
    // Takes ownership of the command.
    virtual void submit(ICommandInterface *command) = 0;
    // The server interface the commands are built on.
    virtual ISmsCommunicationInterface *server() = 0;
    // A bulk read: the lists whose answers grow with the library or the
    // storage (compositions, keys, shows, ingest jobs, a storage's parse
    // status, report and pages). By default built and submitted as any
    // request; an engine may run them apart from the operator's requests.
    virtual void submitRead(ReadMaker make);
    // A command for each server interface, built for it and run by its own
    // worker in its turn: for what each interface keeps of its own. By
    // default built for server() and submitted as any request.
    virtual void submitToEach(ReadMaker make);
    // The server's connection was asked for (host and port, or URL): an
    // engine with a second connection connects it the same way.
    virtual void followServer(std::function<bool(ISmsCommunicationInterface *)> connect);

private:
    // Gives server() for a record that exists and null for one that does not. For addShow(nullptr,
    // notifier) the command is still built and queued, and its execute() returns 1. The const void
    // * parameter lets record types without a common base share this test, as a pointer to any of
    // them converts to it.
    ISmsCommunicationInterface *serverFor(const void *record);
};
