/*
 * Writes the light output setting as a variant map and reads it back under the same four keys.
 */
#include "CProjectorLightOutputMode.h"

QMap<QString, QVariant> CProjectorLightOutputMode::toJsonVariantMap()
{
    return {{"isCLOEnabled", m_isCLOEnabled},
            {"lampDimming", int(m_lampDimming)},
            {"targetFootlambert", int(m_targetFootlambert)},
            {"isLampDimmingInPercent", m_isLampDimmingInPercent}};
}

void CProjectorLightOutputMode::fromJsonVariantMap(const QMap<QString, QVariant> &map)
{
    m_isCLOEnabled = map.value("isCLOEnabled").toBool();
    // Taken without a range check and whatever the unit: 80 means 80 percent or level 80 depending
    // on the flag read below.
    m_lampDimming = map.value("lampDimming").toInt();
    m_targetFootlambert = map.value("targetFootlambert").toInt();
    m_isLampDimmingInPercent = map.value("isLampDimmingInPercent").toBool();
}
