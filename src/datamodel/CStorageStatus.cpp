/*
 * Writes the storage status to a variant map; reading one changes nothing.
 */
#include "CStorageStatus.h"

QMap<QString, QVariant> CStorageStatus::toJsonVariantMap()
{
    // The state goes out as its number: Rebuilding as 3.
    return {{"storageState", toInt(m_storageState)},
            {"error", uint(m_error)},
            {"totalSizeInBytes", m_totalSizeInBytes},
            {"usedSizeInBytes", m_usedSizeInBytes},
            {"rebuildProgression", uint(m_rebuildProgression)}};
}

void CStorageStatus::fromJsonVariantMap(const QMap<QString, QVariant> &) {}
