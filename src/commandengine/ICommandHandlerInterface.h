/*
 * Names the requests the console can put to the server as pure virtual methods, so that callers
 * need not know the engine that runs them; CCommandManager::getCommandHandler() gives out the
 * implementer. A write followed by its re-read runs in that order even when the read goes to the
 * second worker, while a write asked after a bulk read may overtake it. A request made while no
 * engine runs is dropped and its notifier hears nothing, so a caller must not wait for an answer
 * without a limit.
 */
#pragma once

#include "Enumerations.h"
#include "ScheduleSeconds.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

// Forward declarations are enough here because records and notifiers are only passed by pointer;
// code that builds a record or implements a notifier includes the full header.
class CAddIngestJobInfo;
class CAddIngestJobInformation;
class CInputClip;
class CLiveIpStreamingDetectionSource;
class CParsingOptions;
class CProjectorLightOutputMode;
class CScheduledShowsInformation;
class CShowDetailedInformation;
// Notifier methods run on a worker thread, so an implementation that touches widgets must first
// pass the result to the GUI thread. With a second worker, the answer to a bulk read can arrive
// while the first worker is reporting another one.
class IAlternativeClipNotifierInterface;
class IAuthenticationNotifierInterface;
class IAutomationNotifierInterface;
class IConnectionNotifierInterface;
class ICplNotifierInterface;
class IIngestJobNotifierInterface;
class IKdmNotifierInterface;
class IMainStatusNotifierInterface;
class IMonitoringNotifierInterface;
class IPlayerNotifierInterface;
class IProjectorNotifierInterface;
class IRAIDStatusNotifierInterface;
class ISchedulerNotifierInterface;
class ISecureLogNotifierInterface;
class ISettingsNotifierInterface;
class IShowNotifierInterface;

// The command engine's request interface: every request queues one command
// and returns at once; the outcome arrives later, on the engine's worker
// thread, through the notifier handed in with the request. Every argument is
// copied before the request returns, records handed in by pointer included.
class ICommandHandlerInterface
{
public:
    // Callers do not own the object they get from CCommandManager: it is a member of the manager
    // and must not be deleted through this pointer.
    virtual ~ICommandHandlerInterface() = default;

    // Has no notifier, so nothing is reported back. The setting lives in the engine, whose flag
    // starts off, so it has to be made again after a shutDown() and a new init().
    virtual void enableAutoConnect(bool enable) = 0;

    virtual void getUserList(IAuthenticationNotifierInterface *notifier) = 0;
    virtual void login(QString userName, QString password, IAuthenticationNotifierInterface *notifier) = 0;
    // When the session is left with CCommandManager::breakOffSession(), a logout queued before
    // that call fails with the rest of the queue; one queued after it runs as usual.
    virtual void logout(IAuthenticationNotifierInterface *notifier) = 0;
    virtual void play(IPlayerNotifierInterface *notifier) = 0;
    virtual void pause(IPlayerNotifierInterface *notifier) = 0;
    virtual void resume(IPlayerNotifierInterface *notifier) = 0;
    virtual void stop(IPlayerNotifierInterface *notifier) = 0;
    // Each call queues a further command, even when an earlier one has not run yet. A polling
    // caller should await the last answer before it asks again, or the queue grows while the
    // server is slow.
    virtual void getPlayerStatus(IPlayerNotifierInterface *notifier) = 0;
    virtual void clear(IPlayerNotifierInterface *notifier) = 0;
    // A play() asked right after this runs after it but does not depend on its outcome, as the
    // worker ignores result codes. A caller that wants to play only the item just selected must
    // wait for the notifier first.
    virtual void select(IPlayerNotifierInterface *notifier, QString itemId, ItemType itemType) = 0;
    virtual void recover(IPlayerNotifierInterface *notifier) = 0;
    // The position is unsigned, so a jump back must be limited to 0 before the call: from 5, going
    // back 10 would wrap to 4294967291.
    virtual void changePosition(IPlayerNotifierInterface *notifier, quint32 newPosition) = 0;
    virtual void changeMode(IPlayerNotifierInterface *notifier, PlayerMode mode) = 0;
    virtual void getPlayerRecoveryInformation(IPlayerNotifierInterface *notifier) = 0;
    virtual void getShowList(IShowNotifierInterface *notifier) = 0;
    virtual void getShow(QString id, IShowNotifierInterface *notifier) = 0;
    virtual void getSelectedShow(IShowNotifierInterface *notifier) = 0;
    virtual void exportShow(QString id, IShowNotifierInterface *notifier) = 0;
    virtual void deleteShow(QString id, IShowNotifierInterface *notifier) = 0;
    // The caller keeps ownership of the record and may change or delete it as soon as the call
    // returns.
    virtual void addShow(CShowDetailedInformation *show, IShowNotifierInterface *notifier) = 0;
    virtual void getCplList(ICplNotifierInterface *notifier) = 0;
    virtual void getCpl(QString id, ICplNotifierInterface *notifier) = 0;
    // A list asked for right after this call is read only once the delete has run, whichever
    // worker reads it.
    virtual void deleteCpl(QString id, ICplNotifierInterface *notifier) = 0;
    virtual void startCplCheck(QString id, ICplNotifierInterface *notifier) = 0;
    virtual void cancelCplCheck(QString id, ICplNotifierInterface *notifier) = 0;
    virtual void getCplDeleteErrors(ICplNotifierInterface *notifier, QStringList ids) = 0;
    virtual void getKdmDeleteErrors(IKdmNotifierInterface *notifier, QStringList ids) = 0;
    virtual void getShowDeleteErrors(IShowNotifierInterface *notifier, QStringList ids) = 0;
    // Two overloads: one takes a complete URL, the other a host and a port. An implementer has to
    // override both, and overriding only one would also hide the other from callers that use the
    // derived type.
    virtual void connectToHost(IConnectionNotifierInterface *notifier, QString url) = 0;
    virtual void connectToHost(IConnectionNotifierInterface *notifier, QString host, int port) = 0;
    virtual void getConnectionStatus(IConnectionNotifierInterface *notifier) = 0;
    virtual void getHostInformation(IConnectionNotifierInterface *notifier) = 0;
    virtual void getIngestJobList(IIngestJobNotifierInterface *notifier) = 0;
    virtual void getExternalStorageList(IIngestJobNotifierInterface *notifier) = 0;
    // The url names the storage again in the status, report, page and stop requests, so the caller
    // has to keep it for as long as it works with the result.
    virtual void parseExternalStorage(
        QString url, CParsingOptions *options, IIngestJobNotifierInterface *notifier)
        = 0;
    // heldAnswer: the digest of the status answer whose items the caller
    // holds (CExternalStorageParsingInformation::answerDigest()), empty when
    // it holds none.
    virtual void getExternalStorageParsingStatus(
        IIngestJobNotifierInterface *notifier, QString url, QByteArray heldAnswer) = 0;
    virtual void getParsingReport(IIngestJobNotifierInterface *notifier, QString url) = 0;
    // Consecutive pages raise first by count: after first 100 and count 50 comes first 150. Both
    // are unsigned, so paging back has to stop at 0 instead of going below it.
    virtual void getParsedShowListPage(
        IIngestJobNotifierInterface *notifier, QString url, unsigned int first, unsigned int count)
        = 0;
    virtual void getParsedCplListPage(
        IIngestJobNotifierInterface *notifier, QString url, unsigned int first, unsigned int count)
        = 0;
    virtual void getParsedKdmListPage(
        IIngestJobNotifierInterface *notifier, QString url, unsigned int first, unsigned int count)
        = 0;
    virtual void addIngestJob(IIngestJobNotifierInterface *notifier, CAddIngestJobInfo *job) = 0;
    // Takes all the jobs in one command, so no other request on the same worker runs between them.
    // With a series of addIngestJob() calls, requests from other threads can fall in between.
    virtual void addIngestJobs(IIngestJobNotifierInterface *notifier, CAddIngestJobInformation *jobs) = 0;
    virtual void clearIngestJobHistory(IIngestJobNotifierInterface *notifier) = 0;
    virtual void getKdmList(IKdmNotifierInterface *notifier) = 0;
    virtual void deleteKdm(QStringList ids, IKdmNotifierInterface *notifier) = 0;
    // Expects the id of a CPL, not of a KDM. Both are plain strings, so the compiler does not
    // notice a mix-up with deleteKdm().
    virtual void deleteKdmByCplId(QString cplId, IKdmNotifierInterface *notifier) = 0;
    // The ids come by value, which is cheap as Qt containers share their data until one side
    // changes it.
    virtual void abortIngestJobs(QVector<QString> jobIds, IIngestJobNotifierInterface *notifier) = 0;
    virtual void getMainStatus(IMainStatusNotifierInterface *notifier) = 0;
    virtual void switchToIngestJob(IIngestJobNotifierInterface *notifier, QString jobId) = 0;
    // Queued like the other requests: it does not interrupt the one under way, but takes its turn
    // behind those already waiting.
    virtual void stopExternalStorageParsing(QString url, IIngestJobNotifierInterface *notifier) = 0;
    // The caller holds the items of no parse status any more: every server
    // interface that reads statuses lets go of the records it kept of the
    // last one (ISmsCommunicationInterface::forgetParsingStatus()), in its
    // turn after the requests before. Nothing is reported.
    virtual void forgetParsingStatus(IIngestJobNotifierInterface *notifier) = 0;
    virtual void getCueList(IAutomationNotifierInterface *notifier) = 0;
    virtual void getProjectorMacros(IAutomationNotifierInterface *notifier) = 0;
    virtual void getAllProjectorMacros(IAutomationNotifierInterface *notifier) = 0;
    virtual void activateProjectorMacro(QString macroName, IAutomationNotifierInterface *notifier) = 0;
    virtual void getSpecialClipList(ICplNotifierInterface *notifier) = 0;
    virtual void getInputClipList(IAlternativeClipNotifierInterface *notifier) = 0;
    virtual void addInputClip(CInputClip *clip, IAlternativeClipNotifierInterface *notifier) = 0;
    // The title identifies the clip and is reported back on the notifier, so an observer can drop
    // that entry without reading the list again.
    virtual void deleteInputClip(QString title, IAlternativeClipNotifierInterface *notifier) = 0;
    // Unlike most strings here, the document comes by reference. An implementer must store a copy
    // in the command, since the caller's string may be gone by the time the worker runs it; the
    // same holds for part in getSettings().
    virtual void updateSettings(const QString &document, ISettingsNotifierInterface *notifier) = 0;
    virtual void getSettings(const QString &part, ISettingsNotifierInterface *notifier) = 0;
    virtual void getCertificateList(ISettingsNotifierInterface *notifier) = 0;
    virtual void getCertificate(ISettingsNotifierInterface *notifier, QString kind) = 0;
    virtual void getSettingsDefinition(ISettingsNotifierInterface *notifier) = 0;
    virtual void restoreFactorySettings(ISettingsNotifierInterface *notifier) = 0;
    virtual void uploadSettingsDefinition(QString document, ISettingsNotifierInterface *notifier) = 0;
    virtual void testSettings(QString document, ISettingsNotifierInterface *notifier) = 0;
    virtual void getTestSettingsStatus(ISettingsNotifierInterface *notifier) = 0;
    virtual void triggerAutomationCue(QString cueId, IAutomationNotifierInterface *notifier) = 0;
    virtual void getProductInfo(IMainStatusNotifierInterface *notifier) = 0;
    // The three times share one type, so the compiler does not catch a wrong order: start of the
    // range, its end, then the offset.
    virtual void getSchedule(ScheduleSeconds from, ScheduleSeconds to, ScheduleSeconds offset,
        ISchedulerNotifierInterface *notifier)
        = 0;
    // Takes no expected key and so has nothing to compare the server's copy with; use
    // updateScheduleIfUnchanged() where a change saved by somebody else must not be overwritten.
    virtual void updateSchedule(CScheduledShowsInformation *schedule, ScheduleSeconds from,
        ScheduleSeconds to, ScheduleSeconds offset, ISchedulerNotifierInterface *notifier)
        = 0;
    // Reads the day's server copy and, on the worker right after, saves the
    // day only when that copy's key (CScheduleDayContent) is one of
    // `expected`.
    virtual void updateScheduleIfUnchanged(CScheduledShowsInformation *schedule, ScheduleSeconds from,
        ScheduleSeconds to, ScheduleSeconds offset, QList<QStringList> expected,
        ISchedulerNotifierInterface *notifier)
        = 0;
    // Both bounds are signed 32-bit values, at most 2147483647. A wider time value has to be
    // checked before the call, as C++ narrows it without an error.
    virtual void exportSecureLog(qint32 start, qint32 end, ISecureLogNotifierInterface *notifier) = 0;
    virtual void getSecureLogExportStatus(ISecureLogNotifierInterface *notifier) = 0;
    virtual void getMonitoringInformation(IMonitoringNotifierInterface *notifier) = 0;
    virtual void getSecureTime(ISettingsNotifierInterface *notifier) = 0;
    // The type is unsigned: a qint64 of -5 passed here arrives as 18446744073709551611 and gives
    // -5 again only when converted back to qint64.
    virtual void adjustSecureTime(quint64 adjustment, ISettingsNotifierInterface *notifier) = 0;
    virtual void getVersionDetails(ISettingsNotifierInterface *notifier) = 0;
    virtual void getVersion(ISettingsNotifierInterface *notifier) = 0;
    virtual void getProjectorStatus(IProjectorNotifierInterface *notifier) = 0;
    virtual void getErrorMessageMap(IMainStatusNotifierInterface *notifier) = 0;
    virtual void turnLamp(IProjectorNotifierInterface *notifier, bool on) = 0;
    // The flag runs opposite to that of turnLamp(): true closes the dowser and blocks the light,
    // so a lit screen needs the lamp on and closed false.
    virtual void setDowser(IProjectorNotifierInterface *notifier, bool closed) = 0;
    virtual void setProjectorInSleepMode(IProjectorNotifierInterface *notifier) = 0;
    virtual void getProjectorTestPatterns(IProjectorNotifierInterface *notifier) = 0;
    virtual void activateProjectorTestPattern(IProjectorNotifierInterface *notifier, QString name) = 0;
    virtual void exportSystemLog(IMonitoringNotifierInterface *notifier) = 0;
    virtual void getSystemLogExportStatus(IMonitoringNotifierInterface *notifier) = 0;
    virtual void getErrorMessages(QString source, IMonitoringNotifierInterface *notifier) = 0;
    virtual void exportHealthReport(QString source, IMonitoringNotifierInterface *notifier) = 0;
    virtual void getCurrentSessions(IMainStatusNotifierInterface *notifier) = 0;
    virtual void restoreFactoryWebApp(ISettingsNotifierInterface *notifier) = 0;
    virtual void getStorageStatus(IIngestJobNotifierInterface *notifier) = 0;
    virtual void restorePartialFactorySettings(QString part, ISettingsNotifierInterface *notifier) = 0;
    virtual void configureRAID(IRAIDStatusNotifierInterface *notifier) = 0;
    virtual void getRAIDStatus(IRAIDStatusNotifierInterface *notifier) = 0;
    // ledOn states the wanted state and is not a toggle, so repeating a request asks for the same
    // thing again.
    virtual void identifyHDDFromRAID(IRAIDStatusNotifierInterface *notifier, int port, bool ledOn) = 0;
    // Commands queued behind this one are not dropped; the worker still runs them, and they may
    // meet a server that is going down.
    virtual void reboot(IRAIDStatusNotifierInterface *notifier, QString options) = 0;
    virtual void isDownloadCertificateEnabled(ISettingsNotifierInterface *notifier) = 0;
    virtual void startFileSystemCheck(IRAIDStatusNotifierInterface *notifier, QStringList options) = 0;
    virtual void getFileSystemCheckStatus(IRAIDStatusNotifierInterface *notifier) = 0;
    virtual void getFileSystemCheckOptions(IRAIDStatusNotifierInterface *notifier) = 0;
    virtual void cancelFileSystemCheck(IRAIDStatusNotifierInterface *notifier) = 0;
    virtual void getCplCheckOptions(ICplNotifierInterface *notifier) = 0;
    virtual void getCplCheckStatus(ICplNotifierInterface *notifier) = 0;
    virtual void getMonitoringDefinition(IMonitoringNotifierInterface *notifier) = 0;
    virtual void getMonitoringValues(IMonitoringNotifierInterface *notifier) = 0;
    virtual void getProjectorLensInformation(IProjectorNotifierInterface *notifier) = 0;
    virtual void controlProjectorLens(IProjectorNotifierInterface *notifier, ProjectorLensOperation operation)
        = 0;
    virtual void getProjectorLightOutputMode(IProjectorNotifierInterface *notifier) = 0;
    virtual void setProjectorLightOutputMode(
        IProjectorNotifierInterface *notifier, CProjectorLightOutputMode *mode)
        = 0;
    // The notifier hears only how the start request went. What the detection finds comes as a
    // CLiveIpStreamingDetectionStatus record, through getLiveIpStreamingDetectionStatus().
    virtual void startLiveIpStreamingDetection(
        IAlternativeClipNotifierInterface *notifier, CLiveIpStreamingDetectionSource *source)
        = 0;
    virtual void getLiveIpStreamingDetectionStatus(IAlternativeClipNotifierInterface *notifier) = 0;
    // Reports to the ingest job notifier, whereas select() reports to the player notifier. The
    // last three arguments are all strings, so their order of id, url and options needs care.
    virtual void selectFromURL(
        IIngestJobNotifierInterface *notifier, ItemType itemType, QString id, QString url, QString options)
        = 0;
};
