/*
 * Converts a placed cue to a map and back. The two directions are not symmetric, so a round trip
 * into a new object loses the expected show duration.
 */
#include "CCueItem.h"

QMap<QString, QVariant> CCueItem::toJsonVariantMap()
{
    return {
        {"id", m_id},
        {"title", m_title},
        {"offsetInMilliSeconds", qint64(m_offsetInMilliSeconds)},
        {"iconTag", m_iconTag},
        {"expectedShowDurationInMilliseconds", m_expectedShowDurationInMilliseconds},
        {"status", m_status},
    };
}

// A key absent from the map does not keep the old value: the text fields become empty and the
// offset 0. The expected show duration stays as it was before the call.
void CCueItem::fromJsonVariantMap(const QMap<QString, QVariant> &map)
{
    m_id = map.value("id").toString();
    m_title = map.value("title").toString();
    m_offsetInMilliSeconds = quint32(map.value("offsetInMilliSeconds").toULongLong());
    m_iconTag = map.value("iconTag").toString();
    m_status = map.value("status").toString();
}
