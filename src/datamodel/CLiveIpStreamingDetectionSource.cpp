/*
 * Converts a detection source to a variant map and back under the same three keys.
 */
#include "CLiveIpStreamingDetectionSource.h"

QMap<QString, QVariant> CLiveIpStreamingDetectionSource::toJsonVariantMap()
{
    return {
        {"networkInterface", m_networkInterface},
        {"sourceIpAddress", m_sourceIpAddress},
        {"sourcePort", qint64(m_sourcePort)},
    };
}

void CLiveIpStreamingDetectionSource::fromJsonVariantMap(const QMap<QString, QVariant> &map)
{
    // A missing key gives an empty text or port 0; the previous value is not kept.
    m_networkInterface = map.value("networkInterface").toString();
    m_sourceIpAddress = map.value("sourceIpAddress").toString();
    m_sourcePort = static_cast<unsigned int>(map.value("sourcePort").toInt());
}
