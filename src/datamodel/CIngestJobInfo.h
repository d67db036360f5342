#pragma once

#include "Enumerations.h"
#include "IJsonizable.h"

#include <QString>
#include <QtGlobal>

// One job of the server's ingest queue: which item is copied from which
// storage, its state, sizes, transfer speed and dates. The issue date arrives
// shifted by the projector time-zone offset.
class CIngestJobInfo : public IJsonizable
{
public:
    IngestJobState getState() const { return m_state; }
    void setState(IngestJobState state) { m_state = state; }
    QString getId() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    QString getTitle() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    QString getExternalStorageUrl() const { return m_externalStorageUrl; }
    void setExternalStorageUrl(const QString &url) { m_externalStorageUrl = url; }
    QString getItemId() const { return m_itemId; }
    void setItemId(const QString &itemId) { m_itemId = itemId; }
    ItemType getItemType() const { return m_itemType; }
    void setItemType(ItemType type) { m_itemType = type; }
    QString getIssuer() const { return m_issuer; }
    void setIssuer(const QString &issuer) { m_issuer = issuer; }
    // The two dates are 32-bit on the wire and held widened with their sign.
    qint32 getIssueDate() const { return qint32(m_issueDate); }
    void setIssueDate(qint32 seconds) { m_issueDate = seconds; }
    qint32 getStartDate() const { return qint32(m_startDate); }
    void setStartDate(qint32 seconds) { m_startDate = seconds; }
    quint64 getEndDate() const { return m_endDate; }
    void setEndDate(quint64 seconds) { m_endDate = seconds; }
    quint64 getIngestRemainingSizeInBytes() const { return m_ingestRemainingSizeInBytes; }
    void setIngestRemainingSizeInBytes(quint64 bytes) { m_ingestRemainingSizeInBytes = bytes; }
    quint64 getIngestTotalSizeInBytes() const { return m_ingestTotalSizeInBytes; }
    void setIngestTotalSizeInBytes(quint64 bytes) { m_ingestTotalSizeInBytes = bytes; }
    quint64 getTransferSpeedInBytesPerSecond() const { return m_transferSpeedInBytesPerSecond; }
    void setTransferSpeedInBytesPerSecond(quint64 bytesPerSecond) { m_transferSpeedInBytesPerSecond = bytesPerSecond; }
    quint32 getError() const { return m_error; }
    void setError(quint32 error) { m_error = error; }

    // Done bytes in percent of the total, truncated (never rounded) and
    // always within 0..100: 0 for an empty job and for a remaining size that
    // exceeds the total.
    int getProgressPercentage() const;
    // That number as decimal text, without a percent sign.
    QString getProgressPercentageStr() const;

    QMap<QString, QVariant> toJsonVariantMap() override;
    // Reads nothing.
    void fromJsonVariantMap(const QMap<QString, QVariant> &map) override;

private:
    IngestJobState m_state = IngestJobState::None;
    QString m_id;
    QString m_title;
    QString m_externalStorageUrl;
    QString m_itemId;
    ItemType m_itemType = ItemType::Unknown;
    QString m_issuer;
    qint64 m_issueDate = 0;
    qint64 m_startDate = 0;
    quint64 m_endDate = 0;
    quint64 m_ingestRemainingSizeInBytes = 0;
    quint64 m_ingestTotalSizeInBytes = 0;
    quint64 m_transferSpeedInBytesPerSecond = 0;
    quint32 m_error = 0;
};
