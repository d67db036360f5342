/*
 * Writes one disk's port, presence, serial number, model, size and error as a variant map whose
 * keys its readers must match exactly.
 */
#include "CHDDStatus.h"

QMap<QString, QVariant> CHDDStatus::toJsonVariantMap()
{
    return {{"portNumber", int(m_portNumber)},
            {"m_isPresent", m_isPresent},
            {"m_serialNumber", m_serialNumber},
            {"model", m_model},
            {"sizeInBytes", static_cast<qint64>(m_sizeInBytes)},
            {"error", uint(m_error)}};
}

void CHDDStatus::fromJsonVariantMap(const QMap<QString, QVariant> &) {}
