/*
 * Writes the projector's status as a variant map and reads part of it back. The two directions are
 * not mirror images: a record that is written and then read into a fresh one has default values
 * for whatever is not read.
 */
#include "CProjectorStatus.h"

QMap<QString, QVariant> CProjectorStatus::toJsonVariantMap()
{
    QMap<QString, QVariant> map;
    map.insert("activeMacro", m_activeMacro);
    map.insert("activeTestPattern", m_activeTestPattern);
    map.insert("error", int(m_error));
    map.insert("ipAddress", m_ipAddress);
    map.insert("isDowserClosed", m_isDowserClosed);
    map.insert("isLampOn", m_isLampOn);
    map.insert("model", m_model);
    map.insert("projectorState", toInt(m_projectorState));
    map.insert("lampRunTimeInSeconds", uint(m_lampRunTimeInSeconds));
    map.insert("lampMaximumRunTimeInSeconds", uint(m_lampMaximumRunTimeInSeconds));
    map.insert("vendor", m_vendor);
    map.insert("isSleepModeSupported", m_isSleepModeSupported);
    // The key ends in "Pixels" while the member ends in "Pixel"; the same holds for the height.
    map.insert("maximumResolutionWidthInPixels", uint(m_maximumResolutionWidthInPixel));
    map.insert("maximumResolutionHeightInPixels", uint(m_maximumResolutionHeightInPixel));
    return map;
}

void CProjectorStatus::fromJsonVariantMap(const QMap<QString, QVariant> &map)
{
    // A missing key overwrites the held value with an empty text, 0 or false.
    m_activeMacro = map.value("activeMacro").toString();
    m_activeTestPattern = map.value("activeTestPattern").toString();
    m_ipAddress = map.value("ipAddress").toString();
    m_model = map.value("model").toString();
    m_error = map.value("error").toUInt();
    m_isDowserClosed = map.value("isDowserClosed").toBool();
    m_isLampOn = map.value("isLampOn").toBool();
    // The number is cast without a check against the enumeration, and a missing key gives the
    // state whose number is 0.
    m_projectorState = static_cast<ProjectorState>(map.value("projectorState").toUInt());
}
