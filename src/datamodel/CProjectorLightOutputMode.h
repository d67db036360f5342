#pragma once

#include "IJsonizable.h"

#include <QMetaType>
#include <QtGlobal>

// The projector's light output setting. The dimming is a percentage (0..100)
// when isLampDimmingInPercent is set, else a level 0..255; the target
// luminance is in hundredths of a foot-lambert (250 is 2.50 fL).
class CProjectorLightOutputMode : public IJsonizable
{
public:
    bool getIsCLOEnabled() const { return m_isCLOEnabled; }
    void setIsCLOEnabled(bool enabled) { m_isCLOEnabled = enabled; }
    qint32 getLampDimming() const { return m_lampDimming; }
    void setLampDimming(qint32 dimming) { m_lampDimming = dimming; }
    qint32 getTargetFootlambert() const { return m_targetFootlambert; }
    void setTargetFootlambert(qint32 hundredths) { m_targetFootlambert = hundredths; }
    bool getIsLampDimmingInPercent() const { return m_isLampDimmingInPercent; }
    void setIsLampDimmingInPercent(bool inPercent) { m_isLampDimmingInPercent = inPercent; }

    QMap<QString, QVariant> toJsonVariantMap() override;
    // Reads all four keys; a missing key gives false or 0.
    void fromJsonVariantMap(const QMap<QString, QVariant> &map) override;

private:
    bool m_isCLOEnabled = false;
    qint32 m_lampDimming = 0;
    qint32 m_targetFootlambert = 0;
    bool m_isLampDimmingInPercent = false;
};

Q_DECLARE_METATYPE(CProjectorLightOutputMode)
