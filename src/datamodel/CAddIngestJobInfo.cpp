/*
 * Turns one ingest request into a variant map and back; both directions share the same five keys,
 * and the item type travels as its number, so renumbering that enumeration changes the data.
 */
#include "CAddIngestJobInfo.h"

QMap<QString, QVariant> CAddIngestJobInfo::toJsonVariantMap()
{
    return {{"title", m_title},
            {"externalStorageUrl", m_externalStorageUrl},
            {"id", m_id},
            {"itemId", m_itemId},
            {"itemType", toInt(m_itemType)}};
}

void CAddIngestJobInfo::fromJsonVariantMap(const QMap<QString, QVariant> &map)
{
    m_title = map.value("title").toString();
    m_externalStorageUrl = map.value("externalStorageUrl").toString();
    m_id = map.value("id").toString();
    m_itemId = map.value("itemId").toString();
    m_itemType = static_cast<ItemType>(map.value("itemType").toInt());
}
