/*
 * Turns a status reading into a variant map and back under the same five keys; a key absent from
 * the map reads as 0.
 */
#include "CSecureLogExportStatus.h"

QMap<QString, QVariant> CSecureLogExportStatus::toJsonVariantMap()
{
    return {{"secureLogExportState", toInt(m_secureLogExportState)},
            {"error", uint(m_error)},
            {"startTime", qint64(m_startTime)},
            {"endTime", qint64(m_endTime)},
            {"documentCount", uint(m_documentCount)}};
}

void CSecureLogExportStatus::fromJsonVariantMap(const QMap<QString, QVariant> &map)
{
    m_secureLogExportState = static_cast<SecureLogExportState>(map.value("secureLogExportState").toInt());
    m_error = map.value("error").toUInt();
    // The map carries 64 bits, but the setter keeps the low 32, so only times within qint32 come
    // back unchanged.
    setStartTime(static_cast<long>(map.value("startTime").toLongLong()));
    setEndTime(static_cast<long>(map.value("endTime").toLongLong()));
    m_documentCount = map.value("documentCount").toUInt();
}
