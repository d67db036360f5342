/*
 * Holds the server state that an adapter writes through the setters and pages read through the
 * getters or as one variant map. Each setter stores its argument in one field without checking it,
 * so setters can be called in any order, but values that belong together, such as local time and
 * offset or done and total size, agree only when they come from the same answer. Two results, the
 * shifted local time and the offset text, are worked out from the stored fields at each call, so
 * they follow later changes.
 */
#pragma once

#include "CUserInfo.h"
#include "Enumerations.h"
#include "IJsonizable.h"

#include <QMetaType>
#include <QString>
#include <QtGlobal>

// One snapshot of the media server's main status. Times are seconds since
// 1970 on the server's clock; a last-change time moves whenever the named list
// or area changes, so a page fetches that list again only when it differs.
// The server's local time is kept unshifted; the next schedule start arrives
// already shifted by the projector time-zone offset.
class CMainStatus : public IJsonizable
{
public:
    // Clock and time zone.
    qint64 getLocalTime() const { return m_localTime; }
    // Pass the server's time without the projector offset; getLocalTimeWithTimeZoneDiff adds the
    // offset itself, so a shifted value would be shifted twice.
    void setLocalTime(qint64 localTime) { m_localTime = localTime; }
    qint32 getTimeZoneOffsetInMinutes() const { return m_timeZoneOffsetInMinutes; }
    // Signed: 120 puts the projector two hours ahead, -210 three and a half hours behind. Changing
    // it does not move a next schedule start already stored, since that value was shifted before
    // it arrived.
    void setTimeZoneOffsetInMinutes(qint32 minutes) { m_timeZoneOffsetInMinutes = minutes; }
    // The projector's wall-clock time as seconds since 1970 read as UTC:
    // local time plus the offset.
    qint64 getLocalTimeWithTimeZoneDiff() const;
    // The offset as "+hh:mm" or "-hh:mm" ("+00:00" for 0).
    QString getTimeZone() const;

    // Server.
    QString getAuditoriumName() const { return m_auditoriumName; }
    void setAuditoriumName(const QString &name) { m_auditoriumName = name; }
    MainState getMainState() const { return m_mainState; }
    void setMainState(MainState state) { m_mainState = state; }
    FileSystemState getFileSystemState() const { return m_fileSystemState; }
    void setFileSystemState(FileSystemState state) { m_fileSystemState = state; }
    bool isRunningInFailsafeMode() const { return m_isRunningInFailsafeMode; }
    void setIsRunningInFailsafeMode(bool value) { m_isRunningInFailsafeMode = value; }
    quint32 getUpdateProgressionPercentage() const { return m_updateProgressionPercentage; }
    void setUpdateProgressionPercentage(quint32 percentage) { m_updateProgressionPercentage = percentage; }
    MainErrorSeverityLevel getMainErrorState() const { return m_mainErrorState; }
    void setMainErrorState(MainErrorSeverityLevel state) { m_mainErrorState = state; }
    qint32 getMainMessagesLastChangeTime() const { return m_mainMessagesLastChangeTime; }
    // Setting the time fetches and clears nothing; a page has to keep the value it last saw and
    // compare it with this one. Compare for inequality rather than for a larger value, since a
    // server clock set back can make the time of a newer change smaller.
    void setMainMessagesLastChangeTime(qint32 time) { m_mainMessagesLastChangeTime = time; }

    // Logged-in user.
    CUserInfo getCurrentUser() const { return m_currentUser; }
    // Replaces the whole user record. getCurrentUser returns by value, so an edited user must be
    // passed back through here to be stored.
    void setCurrentUser(const CUserInfo &user) { m_currentUser = user; }
    qint32 getUserListLastChangeTime() const { return m_userListLastChangeTime; }
    void setUserListLastChangeTime(qint32 time) { m_userListLastChangeTime = time; }

    // Projector.
    void setProjectorState(ProjectorState state) { m_projectorState = state; }
    bool isProjectorLampOn() const { return m_isProjectorLampOn; }
    void setProjectorLampOn(bool on) { m_isProjectorLampOn = on; }
    bool isProjectorDowserClosed() const { return m_isProjectorDowserClosed; }
    // Independent of the lamp flag: a lamp that is on says nothing about the dowser, so code that
    // wants to know whether light can reach the screen must test both.
    void setProjectorDowserClosed(bool closed) { m_isProjectorDowserClosed = closed; }
    QString getProjectorActiveTestPattern() const { return m_projectorActiveTestPattern; }
    void setProjectorActiveTestPattern(const QString &pattern) { m_projectorActiveTestPattern = pattern; }
    QString getProjectorActiveMacro() const { return m_projectorActiveMacro; }
    void setProjectorActiveMacro(const QString &macro) { m_projectorActiveMacro = macro; }

    // Player.
    PlayerMode getPlayerMode() const { return m_playerMode; }
    void setPlayerMode(PlayerMode mode) { m_playerMode = mode; }
    PlayerState getPlayerState() const { return m_playerState; }
    void setPlayerState(PlayerState state) { m_playerState = state; }
    QString getPlayerContentTitleText() const { return m_playerContentTitle; }
    void setPlayerContentTitle(const QString &title) { m_playerContentTitle = title; }
    quint64 getPlayerContentDurationInMilliseconds() const { return m_playerContentDurationInMilliseconds; }
    // 0 until set, so a progress calculation has to test it before dividing the position by it.
    void setPlayerContentDurationInMilliseconds(quint64 ms) { m_playerContentDurationInMilliseconds = ms; }
    quint64 getPlayerCurrentPositionInMilliseconds() const { return m_playerCurrentPositionInMilliseconds; }
    void setPlayerCurrentPositionInMilliseconds(quint64 ms) { m_playerCurrentPositionInMilliseconds = ms; }

    // Schedule.
    qint32 getSchedulerLastChangeTime() const { return m_schedulerLastChangeTime; }
    void setSchedulerLastChangeTime(qint32 time) { m_schedulerLastChangeTime = time; }
    QString getNextScheduleContentTitleText() const { return m_nextScheduleTitle; }
    void setNextScheduleContentTitleText(const QString &title) { m_nextScheduleTitle = title; }
    qint64 getNextScheduleStartTime() const { return m_nextScheduleStartTime; }
    // Takes a time that already includes the projector offset, so compare it with
    // getLocalTimeWithTimeZoneDiff, not getLocalTime. With a local time of 10000 and an offset of
    // 60 minutes, the shifted time is 13600 and a start of 14000 is 400 seconds away; against the
    // unshifted time it would seem to be 4000.
    void setNextScheduleStartTime(qint64 time) { m_nextScheduleStartTime = time; }

    // Ingest in progress.
    qint32 getIngestJobsLastChangeTime() const { return m_ingestJobsLastChangeTime; }
    void setIngestJobsLastChangeTime(qint32 time) { m_ingestJobsLastChangeTime = time; }
    IngestJobState getCurrentIngestJobState() const { return m_currentIngestJobState; }
    // Title, id, sizes and speed are not cleared when the state changes, even to None; the caller
    // resets them if they are no longer to show.
    void setCurrentIngestJobState(IngestJobState state) { m_currentIngestJobState = state; }
    QString getCurrentIngestJobTitle() const { return m_currentIngestJobTitle; }
    void setCurrentIngestJobTitle(const QString &title) { m_currentIngestJobTitle = title; }
    QString getCurrentIngestJobId() const { return m_currentIngestJobId; }
    void setCurrentIngestJobId(const QString &id) { m_currentIngestJobId = id; }
    quint64 getCurrentIngestJobTotalSizeInBytes() const { return m_currentIngestJobTotalSizeInBytes; }
    void setCurrentIngestJobTotalSizeInBytes(quint64 bytes) { m_currentIngestJobTotalSizeInBytes = bytes; }
    quint64 getCurrentIngestJobDoneSizeInBytes() const { return m_currentIngestJobDoneSizeInBytes; }
    // Both sizes are unsigned, so subtracting a done size larger than the total would wrap to a
    // huge remainder.
    void setCurrentIngestJobDoneSizeInBytes(quint64 bytes) { m_currentIngestJobDoneSizeInBytes = bytes; }
    quint64 getCurrentIngestJobTransferSpeed() const { return m_currentIngestJobTransferSpeedInBytesPerSecond; }
    // A remaining time is total minus done, divided by this speed, which needs a case of its own
    // for 0, the initial value.
    void setCurrentIngestJobTransferSpeed(quint64 bytesPerSecond)
    {
        m_currentIngestJobTransferSpeedInBytesPerSecond = bytesPerSecond;
    }

    // Local storage.
    quint64 getLocalStorageTotalSizeInBytes() const { return m_localStorageTotalSizeInBytes; }
    void setLocalStorageTotalSizeInBytes(quint64 bytes) { m_localStorageTotalSizeInBytes = bytes; }
    quint64 getLocalStorageUsedSizeInBytes() const { return m_localStorageUsedSizeInBytes; }
    // Free space is total minus used; neither setter checks that used stays within total, and the
    // unsigned difference wraps if it does not.
    void setLocalStorageUsedSizeInBytes(quint64 bytes) { m_localStorageUsedSizeInBytes = bytes; }
    qint32 getStorageStatusLastChangeTime() const { return m_storageStatusLastChangeTime; }
    void setStorageStatusLastChangeTime(qint32 time) { m_storageStatusLastChangeTime = time; }
    bool getIsLocalStorageDisabled() const { return m_isLocalStorageDisabled; }
    // Independent of the sizes, which keep their values when the storage is disabled.
    void setIsLocalStorageDisabled(bool disabled) { m_isLocalStorageDisabled = disabled; }

    // Last changes of the server's lists.
    qint32 getSplListLastChangeTime() const { return m_splListLastChangeTime; }
    void setSplListLastChangeTime(qint32 time) { m_splListLastChangeTime = time; }
    qint32 getCplListLastChangeTime() const { return m_cplListLastChangeTime; }
    void setCplListLastChangeTime(qint32 time) { m_cplListLastChangeTime = time; }
    qint32 getKdmListLastChangeTime() const { return m_kdmListLastChangeTime; }
    void setKdmListLastChangeTime(qint32 time) { m_kdmListLastChangeTime = time; }
    qint32 getSpecialClipListLastChangeTime() const { return m_specialClipListLastChangeTime; }
    void setSpecialClipListLastChangeTime(qint32 time) { m_specialClipListLastChangeTime = time; }
    qint32 getOutputCueListLastChangeTime() const { return m_outputCueListLastChangeTime; }
    void setOutputCueListLastChangeTime(qint32 time) { m_outputCueListLastChangeTime = time; }
    qint32 getPlayerLastChangeTime() const { return m_playerLastChangeTime; }
    void setPlayerLastChangeTime(qint32 time) { m_playerLastChangeTime = time; }
    qint32 getExternalStorageListLastChangeTime() const { return m_externalStorageListLastChangeTime; }
    void setExternalStorageListLastChangeTime(qint32 time) { m_externalStorageListLastChangeTime = time; }
    qint32 getNewUsbDeviceConnectionLastChangeTime() const { return m_newUsbDeviceConnectionLastChangeTime; }
    void setNewUsbDeviceConnectionLastChangeTime(qint32 time) { m_newUsbDeviceConnectionLastChangeTime = time; }
    qint64 getInputClipListLastChangeTime() const { return m_inputClipListLastChangeTime; }
    // 64 bits wide, unlike the 32-bit list times above, so a reader should not narrow it to
    // qint32.
    void setInputClipListLastChangeTime(qint64 time) { m_inputClipListLastChangeTime = time; }
    void setPlayerSelectedShowLastChangeTime(qint64 time) { m_playerSelectedShowLastChangeTime = time; }

    // Master/slave and immersive sound.
    bool isConfiguredAsASlave() const { return m_isConfiguredAsASlave; }
    void setIsConfiguredAsASlave(bool value) { m_isConfiguredAsASlave = value; }
    bool isConfiguredAsAMaster() const { return m_isConfiguredAsAMaster; }
    // Not tied to the slave flag: setting one does not clear the other, and both are false until
    // set.
    void setIsConfiguredAsAMaster(bool value) { m_isConfiguredAsAMaster = value; }
    bool getIsImmersiveSoundConfigured() const { return m_isImmersiveSoundConfigured; }
    // Configured, content selected, renderer connected and rendering valid are four separate
    // flags; none is derived from another, so a reader tests each one it depends on.
    void setIsImmersiveSoundConfigured(bool value) { m_isImmersiveSoundConfigured = value; }
    bool getIsImmersiveSoundContentSelected() const { return m_isImmersiveSoundContentSelected; }
    void setIsImmersiveSoundContentSelected(bool value) { m_isImmersiveSoundContentSelected = value; }
    bool getIsImmersiveSoundRendererConnected() const { return m_isImmersiveSoundRendererConnected; }
    void setIsImmersiveSoundRendererConnected(bool value) { m_isImmersiveSoundRendererConnected = value; }
    bool getIsImmersiveSoundRendereringValid() const { return m_isImmersiveSoundRendereringValid; }
    void setIsImmersiveSoundRendereringValid(bool value) { m_isImmersiveSoundRendereringValid = value; }

    // Not const, like the interface's method it overrides, so a caller holding a const status has
    // to copy it first.
    QMap<QString, QVariant> toJsonVariantMap() override;
    // Reads nothing: the record is filled by the server adapter only.
    void fromJsonVariantMap(const QMap<QString, QVariant> &map) override;

private:
    // Kept unshifted; the shifted time is computed on request and not stored.
    qint64 m_localTime = 0;
    qint32 m_timeZoneOffsetInMinutes = 0;
    QString m_auditoriumName;
    // A fresh record reads as Valid, so this value alone does not show that the server has
    // answered.
    MainState m_mainState = MainState::Valid;
    FileSystemState m_fileSystemState = FileSystemState::Disabled;
    bool m_isRunningInFailsafeMode = false;
    quint32 m_updateProgressionPercentage = 0;
    MainErrorSeverityLevel m_mainErrorState = MainErrorSeverityLevel::None;
    qint32 m_mainMessagesLastChangeTime = 0;
    CUserInfo m_currentUser;
    qint32 m_userListLastChangeTime = 0;
    // The class offers no getter for it: the value is read from the variant map under
    // "projectorState".
    ProjectorState m_projectorState = ProjectorState::NotConnected;
    bool m_isProjectorLampOn = false;
    bool m_isProjectorDowserClosed = false;
    QString m_projectorActiveTestPattern;
    QString m_projectorActiveMacro;
    PlayerMode m_playerMode = PlayerMode::Manual;
    PlayerState m_playerState = PlayerState::Cleared;
    QString m_playerContentTitle;
    quint64 m_playerContentDurationInMilliseconds = 0;
    quint64 m_playerCurrentPositionInMilliseconds = 0;
    qint32 m_schedulerLastChangeTime = 0;
    QString m_nextScheduleTitle;
    // The initial 0 is itself a time, the start of 1970, so test for it before showing a date.
    qint64 m_nextScheduleStartTime = 0;
    qint32 m_ingestJobsLastChangeTime = 0;
    IngestJobState m_currentIngestJobState = IngestJobState::None;
    QString m_currentIngestJobTitle;
    QString m_currentIngestJobId;
    quint64 m_currentIngestJobTotalSizeInBytes = 0;
    quint64 m_currentIngestJobDoneSizeInBytes = 0;
    quint64 m_currentIngestJobTransferSpeedInBytesPerSecond = 0;
    quint64 m_localStorageTotalSizeInBytes = 0;
    quint64 m_localStorageUsedSizeInBytes = 0;
    qint32 m_storageStatusLastChangeTime = 0;
    qint32 m_splListLastChangeTime = 0;
    qint32 m_cplListLastChangeTime = 0;
    qint32 m_kdmListLastChangeTime = 0;
    qint32 m_specialClipListLastChangeTime = 0;
    qint32 m_outputCueListLastChangeTime = 0;
    qint32 m_playerLastChangeTime = 0;
    qint32 m_externalStorageListLastChangeTime = 0;
    bool m_isLocalStorageDisabled = false;
    qint32 m_newUsbDeviceConnectionLastChangeTime = 0;
    bool m_isConfiguredAsASlave = false;
    bool m_isConfiguredAsAMaster = false;
    bool m_isImmersiveSoundConfigured = false;
    bool m_isImmersiveSoundContentSelected = false;
    bool m_isImmersiveSoundRendererConnected = false;
    bool m_isImmersiveSoundRendereringValid = false;
    qint64 m_inputClipListLastChangeTime = 0;
    qint64 m_playerSelectedShowLastChangeTime = 0;
};

// Lets a status travel by value inside a QVariant; this needs the class to keep a public default
// constructor, copy constructor and destructor.
Q_DECLARE_METATYPE(CMainStatus)
