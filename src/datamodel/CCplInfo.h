#pragma once

#include "Enumerations.h"
#include "IJsonizable.h"
#include "MaturityRating.h"
#include "TimeWindow.h"

#include <QStringList>
#include <QVector>

// One composition (CPL) as the media server reports it, with what the
// interface derives from it: validity, resolution and frame-rate class,
// dimension and display texts. Dates and window bounds are already shifted by
// the projector time-zone offset.
class CCplInfo : public IJsonizable
{
public:
    CCplInfo() = default;

    // The server's local time; the current time of isValid() and of the
    // validity values of the variant map.
    void setLocalTime(qint64 localTime) { m_localTime = localTime; }

    QString getExternalStorageUrl() const { return m_externalStorageUrl; }
    void setExternalStorageUrl(const QString &url) { m_externalStorageUrl = url; }
    QString getId() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    ContentState getContentState() const { return m_contentState; }
    void setClipState(ContentState state) { m_contentState = state; }
    IntegrityState getIntegrityState() const { return m_integrityState; }
    void setIntegrityState(IntegrityState state) { m_integrityState = state; }
    QString getRemoteStorage() const { return m_remoteStorage; }
    void setRemoteStorage(const QString &remoteStorage) { m_remoteStorage = remoteStorage; }
    QString getTitle() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    QString getContentKind() const { return m_contentKind; }
    void setContentKind(const QString &contentKind) { m_contentKind = contentKind; }
    QString getAnnotationText() const { return m_annotationText; }
    void setAnnotationText(const QString &text) { m_annotationText = text; }
    QString getIssuer() const { return m_issuer; }
    void setIssuer(const QString &issuer) { m_issuer = issuer; }
    qint32 getIssueDate() const { return m_issueDate; }
    // Dates are kept in 32 bits; a wider value saturates instead of wrapping.
    void setIssueDate(qint64 seconds);
    QString getCreator() const { return m_creator; }
    void setCreator(const QString &creator) { m_creator = creator; }
    QString getContentVersionId() const { return m_contentVersionId; }
    void setContentVersionId(const QString &id) { m_contentVersionId = id; }
    QString getContentVersionLabelText() const { return m_contentVersionLabelText; }
    void setContentVersionLabelText(const QString &text) { m_contentVersionLabelText = text; }
    QString getNameSpace() const { return m_nameSpace; }
    void setNameSpace(const QString &nameSpace) { m_nameSpace = nameSpace; }
    quint32 getDurationInFrame() const { return m_durationInFrame; }
    void setDurationInFrame(quint32 frames) { m_durationInFrame = frames; }
    quint32 getDurationInMilliseconds() const { return m_durationInMilliseconds; }
    void setDurationInMilliseconds(quint32 milliseconds) { m_durationInMilliseconds = milliseconds; }
    PictureEncodingType getPictureEncodingType() const { return m_pictureEncodingType; }
    void setPictureEncodingType(PictureEncodingType type) { m_pictureEncodingType = type; }
    quint32 getMainPictureEditRateNumerator() const { return m_mainPictureEditRateNumerator; }
    void setMainPictureEditRateNumerator(quint32 numerator) { m_mainPictureEditRateNumerator = numerator; }
    quint32 getMainPictureEditRateDenominator() const { return m_mainPictureEditRateDenominator; }
    // A denominator of 0 is stored as 1, so the edit rate never divides by zero.
    void setMainPictureEditRateDenominator(quint32 denominator);
    quint32 getMainPictureActiveWidth() const { return m_mainPictureActiveWidth; }
    void setMainPictureActiveWidth(quint32 width) { m_mainPictureActiveWidth = width; }
    quint32 getMainPictureActiveHeight() const { return m_mainPictureActiveHeight; }
    void setMainPictureActiveHeight(quint32 height) { m_mainPictureActiveHeight = height; }
    QString getScreenAspectRatio() const { return m_screenAspectRatio; }
    void setScreenAspectRatio(const QString &ratio) { m_screenAspectRatio = ratio; }
    quint32 getMainSoundChannelCount() const { return m_mainSoundChannelCount; }
    void setMainSoundChannelCount(quint32 count) { m_mainSoundChannelCount = count; }
    quint32 getMainSoundSampleFrequencyInHerz() const { return m_mainSoundSampleFrequencyInHerz; }
    void setMainSoundSampleFrequencyInHerz(quint32 herz) { m_mainSoundSampleFrequencyInHerz = herz; }
    QString getMainSoundLanguage() const { return m_mainSoundLanguage; }
    void setMainSoundLanguage(const QString &language) { m_mainSoundLanguage = language; }
    QString getMainSoundConfiguration() const { return m_mainSoundConfiguration; }
    void setMainSoundConfiguration(const QString &configuration) { m_mainSoundConfiguration = configuration; }
    QString getMainSubtitleLanguage() const { return m_mainSubtitleLanguage; }
    void setMainSubtitleLanguage(const QString &language) { m_mainSubtitleLanguage = language; }
    QString getMainCaptionLanguage() const { return m_mainCaptionLanguage; }
    void setMainCaptionLanguage(const QString &language) { m_mainCaptionLanguage = language; }
    QStringList getClosedSubtitleLanguages() const { return m_closedSubtitleLanguages; }
    // Appends the languages to those already stored.
    void setClosedSubtitleLanguages(const QStringList &languages) { m_closedSubtitleLanguages << languages; }
    QStringList getClosedCaptionLanguages() const { return m_closedCaptionLanguages; }
    // Appends the languages to those already stored.
    void setClosedCaptionLanguages(const QStringList &languages) { m_closedCaptionLanguages << languages; }
    QVector<MaturityRating> getMaturityRating() const { return m_maturityRatings; }
    void addMaturityRating(const MaturityRating &rating) { m_maturityRatings.append(rating); }
    // Agency and label run together ("AB" and "12" give "AB12"); empty for an
    // index outside the list.
    QString getMaturityRatingAsString(int index) const;
    bool isEncrypted() const { return m_encrypted; }
    void setEncrypted(bool encrypted) { m_encrypted = encrypted; }
    QVector<TimeWindow> getTimeWindows() const { return m_timeWindows; }
    void addTimeWindow(const TimeWindow &window) { m_timeWindows.append(window); }
    void addTimeWindowList(const QList<TimeWindow> &windows) { m_timeWindows << windows; }
    QVector<TimeWindow> getTimeWindowsFor(KDMCertType kind) const;
    quint64 getTotalSizeInBytes() const { return m_totalSizeInBytes; }
    void setTotalSizeInBytes(quint64 bytes) { m_totalSizeInBytes = bytes; }
    quint64 getIngestRemainingSizeInBytes() const { return m_ingestRemainingSizeInBytes; }
    void setIngestRemainingSizeInBytes(quint64 bytes) { m_ingestRemainingSizeInBytes = bytes; }
    quint64 getCheckRemainingSizeInBytes() const { return m_checkRemainingSizeInBytes; }
    void setCheckRemainingSizeInByte(quint64 bytes) { m_checkRemainingSizeInBytes = bytes; }
    qint32 getIngestDate() const { return m_ingestDate; }
    // Dates are kept in 32 bits; a wider value saturates instead of wrapping.
    void setIngestDate(qint64 seconds);
    quint32 getError() const { return m_error; }
    void setError(quint32 error) { m_error = error; }
    quint32 getCKdmMaximumPlaybackCount() const { return m_cKdmMaximumPlaybackCount; }
    void setCKdmMaximumPlaybackCount(quint32 count) { m_cKdmMaximumPlaybackCount = count; }
    quint32 getCKdmRemainingPlaybackCount() const { return m_cKdmRemainingPlaybackCount; }
    void setCKdmRemainingPlaybackCount(quint32 count) { m_cKdmRemainingPlaybackCount = count; }
    quint32 getCKdmFreePlayStartingFrameIndex() const { return m_cKdmFreePlayStartingFrameIndex; }
    void setCKdmFreePlayStartingFrameIndex(quint32 index) { m_cKdmFreePlayStartingFrameIndex = index; }
    quint64 getCKdmFreePlayStartingPositionInMilliseconds() const { return m_cKdmFreePlayStartingPositionInMilliseconds; }
    void setCKdmFreePlayStartingPositionInMilliseconds(quint64 ms) { m_cKdmFreePlayStartingPositionInMilliseconds = ms; }
    bool getHasImmersiveSoundTrack() const { return m_hasImmersiveSoundTrack; }
    void setHasImmersiveSoundTrack(bool hasTrack) { m_hasImmersiveSoundTrack = hasTrack; }
    IntegrityState getImmersiveSoundIntegrity() const { return m_immersiveSoundIntegrity; }
    void setImmersiveSoundIntegrity(IntegrityState state) { m_immersiveSoundIntegrity = state; }
    bool getIsImmersiveSoundTrackEncrypted() const { return m_isImmersiveSoundTrackEncrypted; }
    void setIsImmersiveSoundTrackEncrypted(bool encrypted) { m_isImmersiveSoundTrackEncrypted = encrypted; }
    QString getImmersiveSoundInfo() const { return m_immersiveSoundInfo; }
    void setImmersiveSoundInfo(const QString &info) { m_immersiveSoundInfo = info; }

    // Classification by the active picture width, the encoding and the edit rate.
    bool is3D() const;
    bool is4K() const;
    bool is2K() const;
    bool isHD() const;
    // 48 frames per second or more.
    bool isHFR() const;
    double getFrameRate() const;
    // "HD", "2K", "4K", "" for width 0, else "<width>X<height>".
    QString getResolution() const;
    // "3D" or "2D".
    QString getCplDimension() const;
    QString getPictureEncodingTypeInString() const;
    // "h:m:s" of the duration.
    QString getDurationInTimeFormat() const;

    // Validity at currentTime (the server's unshifted local time). Integrity
    // decides first, then the picture key with its CKDM playback counters,
    // then, for a playable picture on a server with immersive sound
    // configured, the immersive sound track.
    ItemValidity isClipValid(qint64 currentTime, bool immersiveSoundConfigured) const;
    ItemValidity checkImmersiveSoundValidity(qint64 currentTime) const;
    // Turns the verdict into Invalid when the CKDM playbacks are used up.
    void checkCKDMValidity(ItemValidity &verdict) const;
    // isClipValid at the handed-in local time, immersive sound considered.
    ItemValidity isValid() const;
    // End of the merged media-server window that contains t, or 0.
    qint64 getNotValidAfterTimeWindowValueForCurrentTime(qint64 t) const;

    QMap<QString, QVariant> toJsonVariantMap() override;
    // Reads the id only.
    void fromJsonVariantMap(const QMap<QString, QVariant> &map) override;
    void debugCCplInfo() const {}

private:
    qint64 m_localTime = 0;
    QString m_externalStorageUrl;
    QString m_id;
    ContentState m_contentState = ContentState::ContentStateUnknown;
    IntegrityState m_integrityState = IntegrityState::IntegrityStateUnknown;
    QString m_remoteStorage;
    QString m_title;
    QString m_contentKind;
    QString m_annotationText;
    QString m_issuer;
    qint32 m_issueDate = 0;
    QString m_creator;
    QString m_contentVersionId;
    QString m_contentVersionLabelText;
    QString m_nameSpace;
    quint32 m_durationInFrame = 0;
    quint32 m_durationInMilliseconds = 0;
    PictureEncodingType m_pictureEncodingType = PictureEncodingType::PictureEncodingNone;
    quint32 m_mainPictureEditRateNumerator = 0;
    quint32 m_mainPictureEditRateDenominator = 1;
    quint32 m_mainPictureActiveWidth = 0;
    quint32 m_mainPictureActiveHeight = 0;
    QString m_screenAspectRatio;
    quint32 m_mainSoundChannelCount = 0;
    quint32 m_mainSoundSampleFrequencyInHerz = 0;
    QString m_mainSoundLanguage;
    QString m_mainSoundConfiguration;
    QString m_mainSubtitleLanguage;
    QString m_mainCaptionLanguage;
    QStringList m_closedSubtitleLanguages;
    QStringList m_closedCaptionLanguages;
    QVector<MaturityRating> m_maturityRatings;
    bool m_encrypted = false;
    QVector<TimeWindow> m_timeWindows;
    quint64 m_totalSizeInBytes = 0;
    quint64 m_ingestRemainingSizeInBytes = 0;
    quint64 m_checkRemainingSizeInBytes = 0;
    qint32 m_ingestDate = 0;
    quint32 m_error = 0;
    quint32 m_cKdmMaximumPlaybackCount = 0;
    quint32 m_cKdmRemainingPlaybackCount = 0;
    quint32 m_cKdmFreePlayStartingFrameIndex = 0;
    quint64 m_cKdmFreePlayStartingPositionInMilliseconds = 0;
    bool m_hasImmersiveSoundTrack = false;
    IntegrityState m_immersiveSoundIntegrity = IntegrityState::IntegrityStateUnknown;
    bool m_isImmersiveSoundTrackEncrypted = false;
    QString m_immersiveSoundInfo;
};

// Its members are Qt's implicitly shared values and plain numbers, none of
// which points into the record itself: a list of records grows by moving its
// memory, not by moving each record in turn.
Q_DECLARE_TYPEINFO(CCplInfo, Q_RELOCATABLE_TYPE);
