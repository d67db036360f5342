#pragma once

#include "Enumerations.h"
#include "IJsonizable.h"

#include <QString>

// One ingest request the console sends: which item to copy from which
// storage. The job id stays empty for a new ingest.
class CAddIngestJobInfo : public IJsonizable
{
public:
    QString getTitle() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    QString getExternalStorageUrl() const { return m_externalStorageUrl; }
    void setExternalStorageUrl(const QString &url) { m_externalStorageUrl = url; }
    QString getId() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    QString getItemId() const { return m_itemId; }
    void setItemId(const QString &itemId) { m_itemId = itemId; }
    ItemType getItemType() const { return m_itemType; }
    void setItemType(ItemType type) { m_itemType = type; }

    QMap<QString, QVariant> toJsonVariantMap() override;
    // Reads the five keys back; a missing key gives an empty text or Unknown.
    void fromJsonVariantMap(const QMap<QString, QVariant> &map) override;

private:
    QString m_title;
    QString m_externalStorageUrl;
    QString m_id;
    QString m_itemId;
    ItemType m_itemType = ItemType::Unknown;
};
