/*
 * Converts the parsing options to a variant map and back under the same three keys.
 */
#include "CParsingOptions.h"

QMap<QString, QVariant> CParsingOptions::toJsonVariantMap()
{
    return {{"maximumFolderDepth", m_maximumFolderDepth},
            {"areMxfFilesParsed", m_areMxfFilesParsed},
            {"areAssetmapSubFoldersParsed", m_areAssetmapSubFoldersParsed}};
}

void CParsingOptions::fromJsonVariantMap(const QMap<QString, QVariant> &map)
{
    // A missing key reads as 0 or false, replacing the current option rather than keeping it.
    m_maximumFolderDepth = map.value("maximumFolderDepth").toUInt();
    m_areMxfFilesParsed = map.value("areMxfFilesParsed").toBool();
    m_areAssetmapSubFoldersParsed = map.value("areAssetmapSubFoldersParsed").toBool();
}
