/*
 * Writes a storage's URL, name, flags and sizes as a variant map, with the byte counts kept at
 * their full unsigned width.
 */
#include "CExternalStorageInfo.h"

QMap<QString, QVariant> CExternalStorageInfo::toJsonVariantMap()
{
    return {{"url", m_url},
            {"name", m_name},
            {"isConnected", m_isConnected},
            {"isBeingParsed", m_isBeingParsed},
            {"totalSizeInBytes", m_totalSizeInBytes},
            {"usedSizeInBytes", m_usedSizeInBytes}};
}

void CExternalStorageInfo::fromJsonVariantMap(const QMap<QString, QVariant> &) {}
