#pragma once

#include "Enumerations.h"
#include "IJsonizable.h"

// One key delivery message (KDM) as the media server reports it. Its dates are
// already shifted by the projector time-zone offset; its certificate kind text
// is kept exactly as the server sent it.
class CKdmInfo : public IJsonizable
{
public:
    CKdmInfo() = default;

    QString getTitle() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    QString getAnnotationText() const { return m_annotationText; }
    void setAnnotationText(const QString &text) { m_annotationText = text; }
    QString getId() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    QString getNamespace() const { return m_nameSpace; }
    void setNameSpace(const QString &nameSpace) { m_nameSpace = nameSpace; }
    QString getCplId() const { return m_cplId; }
    void setCplId(const QString &cplId) { m_cplId = cplId; }
    ContentState getState() const { return m_state; }
    void setState(ContentState state) { m_state = state; }
    qint64 getIssueTime() const { return m_issueDate; }
    void setIssueDate(qint64 seconds) { m_issueDate = seconds; }
    qint64 getNotValidBefore() const { return m_notValidBefore; }
    void setNotValidBefore(qint64 seconds) { m_notValidBefore = seconds; }
    qint64 getNotValidAfter() const { return m_notValidAfter; }
    void setNotValidAfter(qint64 seconds) { m_notValidAfter = seconds; }
    QString getExternalStorageUrl() const { return m_externalStorageUrl; }
    void setExternalStorageUrl(const QString &url) { m_externalStorageUrl = url; }
    qint64 getIngestDate() const { return m_ingestDate; }
    void setIngestDate(qint64 seconds) { m_ingestDate = seconds; }
    // The server's local time; the current time of the variant map's validity.
    void setLocalTime(qint64 localTime) { m_localTime = localTime; }
    quint64 getTotalSizeInBytes() const { return m_totalSizeInBytes; }
    void setTotalSizeInBytes(quint64 bytes) { m_totalSizeInBytes = bytes; }
    quint64 getIngestRemainingSizeInBytes() const { return m_ingestRemainingSizeInBytes; }
    void setIngestRemainingSizeInBytes(quint64 bytes) { m_ingestRemainingSizeInBytes = bytes; }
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
    QString getMatchingCertificateKind() const { return m_matchingCertificateKind; }
    void setMatchingCertificateKind(const QString &kind) { m_matchingCertificateKind = kind; }

    // Validity at currentTime (the server's unshifted local time): a server
    // error means the key does not match; otherwise the key's own window
    // decides, and a used-up CKDM playback counter makes it Invalid.
    ItemValidity isKdmValid(qint64 currentTime) const;
    // Turns the verdict into Invalid when the CKDM playbacks are used up.
    void checkCKDMValidity(ItemValidity &verdict) const;
    KDMCertType getKdmCertKind() const;
    // The content the key is for is missing (deleted on the server).
    bool isContentMissing() const { return m_state == ContentState::ContentStateDeleted; }

    QMap<QString, QVariant> toJsonVariantMap() override;
    // Reads nothing.
    void fromJsonVariantMap(const QMap<QString, QVariant> &) override {}
    void debugInfo() const {}

private:
    QString m_title;
    QString m_annotationText;
    QString m_id;
    QString m_nameSpace;
    QString m_cplId;
    ContentState m_state = ContentState::ContentStateUnknown;
    qint64 m_issueDate = 0;
    qint64 m_notValidBefore = 0;
    qint64 m_notValidAfter = 0;
    QString m_externalStorageUrl;
    qint64 m_ingestDate = 0;
    qint64 m_localTime = 0;
    quint64 m_totalSizeInBytes = 0;
    quint64 m_ingestRemainingSizeInBytes = 0;
    quint32 m_error = 0;
    quint32 m_cKdmMaximumPlaybackCount = 0;
    quint32 m_cKdmRemainingPlaybackCount = 0;
    quint32 m_cKdmFreePlayStartingFrameIndex = 0;
    quint64 m_cKdmFreePlayStartingPositionInMilliseconds = 0;
    QString m_matchingCertificateKind;
};

// Its members are Qt's implicitly shared values and plain numbers, none of
// which points into the record itself: a list of records grows by moving its
// memory, not by moving each record in turn.
Q_DECLARE_TYPEINFO(CKdmInfo, Q_RELOCATABLE_TYPE);
