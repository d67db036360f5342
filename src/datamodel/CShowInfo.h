#pragma once

#include "Enumerations.h"
#include "IJsonizable.h"
#include "TimeWindow.h"

#include <QVector>

// Summary of one show (playlist) as the server lists it. Dates and window
// bounds are already shifted by the projector time-zone offset.
class CShowInfo : public IJsonizable
{
public:
    CShowInfo() = default;

    QString getId() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    QString getTitle() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    // The expected duration when it is positive, else the reported one.
    qint64 getDurationInMilliseconds() const;
    void setDurationInMilliseconds(qint64 ms) { m_durationInMilliseconds = ms; }
    void setExpectedDurationInMilliseconds(qint64 ms) { m_expectedDurationInMilliseconds = ms; }
    bool getHasEncryptedClips() const { return m_hasEncryptedClips; }
    void setHasEncryptedClips(bool encrypted) { m_hasEncryptedClips = encrypted; }
    QVector<TimeWindow> getTimeWindows() const { return m_timeWindows; }
    void setTimeWindows(const QVector<TimeWindow> &windows) { m_timeWindows = windows; }
    void addTimeWindow(const TimeWindow &window) { m_timeWindows.append(window); }
    void addTimeWindowList(const QList<TimeWindow> &windows) { m_timeWindows << windows; }
    QVector<TimeWindow> getTimeWindowsFor(KDMCertType kind) const;
    IntegrityState getIntegrityState() const { return m_integrityState; }
    void setIntegrityState(IntegrityState state) { m_integrityState = state; }
    ContentState getContentState() const { return m_contentState; }
    void setContentState(ContentState state) { m_contentState = state; }
    bool getHasPlaceholderClips() const { return m_hasPlaceholderClips; }
    void setHasPlaceholderClips(bool hasPlaceholders) { m_hasPlaceholderClips = hasPlaceholders; }
    QString getFeatureCplId() const { return m_featureCplId; }
    void setFeatureCplId(const QString &id) { m_featureCplId = id; }
    quint32 getIngestDate() const { return m_ingestDate; }
    // Dates are kept in unsigned 32 bits; a value outside saturates instead of wrapping.
    void setIngestDate(qint64 seconds);
    QString getExternalStorageUrl() const { return m_externalStorageUrl; }
    void setExternalStorageUrl(const QString &url) { m_externalStorageUrl = url; }
    quint64 getTotalSizeInBytes() const { return m_totalSizeInBytes; }
    void setTotalSizeInBytes(quint64 bytes) { m_totalSizeInBytes = bytes; }
    quint64 getIngestRemainingSizeInBytes() const { return m_ingestRemainingSizeInBytes; }
    void setIngestRemainingSizeInBytes(quint64 bytes) { m_ingestRemainingSizeInBytes = bytes; }
    quint32 getIssueDate() const { return m_issueDate; }
    // Dates are kept in unsigned 32 bits; a value outside saturates instead of wrapping.
    void setIssueDate(qint64 seconds);
    // The server's local time; the current time of the variant map's validity values.
    void setLocalTime(qint64 localTime) { m_localTime = localTime; }
    bool getHasImmersiveSoundTrack() const { return m_hasImmersiveSoundTrack; }
    void setHasImmersiveSoundTrack(bool hasTrack) { m_hasImmersiveSoundTrack = hasTrack; }
    IntegrityState getImmersiveSoundIntegrity() const { return m_immersiveSoundIntegrity; }
    void setImmersiveSoundIntegrity(IntegrityState state) { m_immersiveSoundIntegrity = state; }
    bool getIsImmersiveSoundTrackEncrypted() const { return m_isImmersiveSoundTrackEncrypted; }
    void setIsImmersiveSoundTrackEncrypted(bool encrypted) { m_isImmersiveSoundTrackEncrypted = encrypted; }
    QString getImmersiveSoundInfo() const { return m_immersiveSoundInfo; }
    void setImmersiveSoundInfo(const QString &info) { m_immersiveSoundInfo = info; }
    bool getHasLiveIpStreamingClips() const { return m_hasLiveIpStreamingClips; }
    void setHasLiveIpStreamingClips(bool hasLiveClips) { m_hasLiveIpStreamingClips = hasLiveClips; }
    quint32 getError() const { return m_error; }
    void setError(quint32 error) { m_error = error; }

    // A show is never classified by picture format.
    bool is3D() const { return false; }
    bool is4K() const { return false; }
    bool isHFR() const { return false; }

    // Validity at currentTime (the server's unshifted local time): integrity
    // first, then the key windows of encrypted clips, then, for a playable
    // show when immersive sound is considered, the immersive sound track.
    ItemValidity isShowValid(qint64 currentTime, bool considerImmersiveSound) const;
    ItemValidity checkImmersiveSoundValidity(qint64 currentTime) const;
    // End of the merged media-server window that contains t, or 0.
    qint64 getNotValidAfterTimeWindowValueForCurrentTime(qint64 t) const;
    // "h:m:s" of getDurationInMilliseconds() and of the expected duration.
    QString getDurationInTimeFormat() const;
    QString getExpectedDurationInTimeFormat() const;

    QMap<QString, QVariant> toJsonVariantMap() override;
    // Reads nothing.
    void fromJsonVariantMap(const QMap<QString, QVariant> &) override {}

private:
    QString m_id;
    QString m_title;
    qint64 m_durationInMilliseconds = 0;
    bool m_hasEncryptedClips = false;
    QVector<TimeWindow> m_timeWindows;
    IntegrityState m_integrityState = IntegrityState::IntegrityStateUnknown;
    ContentState m_contentState = ContentState::ContentStateUnknown;
    bool m_hasPlaceholderClips = false;
    QString m_featureCplId;
    quint32 m_ingestDate = 0;
    QString m_externalStorageUrl;
    quint64 m_totalSizeInBytes = 0;
    quint64 m_ingestRemainingSizeInBytes = 0;
    quint32 m_issueDate = 0;
    qint64 m_localTime = 0;
    bool m_hasImmersiveSoundTrack = false;
    IntegrityState m_immersiveSoundIntegrity = IntegrityState::IntegrityStateUnknown;
    bool m_isImmersiveSoundTrackEncrypted = false;
    QString m_immersiveSoundInfo;
    bool m_hasLiveIpStreamingClips = false;
    qint64 m_expectedDurationInMilliseconds = 0;
    quint32 m_error = 0;
};

// Its members are Qt's implicitly shared values and plain numbers, none of
// which points into the record itself: a list of records grows by moving its
// memory, not by moving each record in turn.
Q_DECLARE_TYPEINFO(CShowInfo, Q_RELOCATABLE_TYPE);
