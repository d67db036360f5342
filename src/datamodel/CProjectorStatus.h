#pragma once

#include "Enumerations.h"
#include "IJsonizable.h"

#include <QMetaType>
#include <QString>
#include <QtGlobal>

// The projector's status: identity, state and error, lamp and dowser, lamp
// run times, active macro and test pattern, sleep-mode support and maximum
// resolution. A default record reads as a projector that is not connected
// and supports nothing.
class CProjectorStatus : public IJsonizable
{
public:
    QString getActiveMacro() const { return m_activeMacro; }
    void setActiveMacro(const QString &macro) { m_activeMacro = macro; }
    QString getActiveTestPattern() const { return m_activeTestPattern; }
    void setActiveTestPattern(const QString &pattern) { m_activeTestPattern = pattern; }
    quint32 getError() const { return m_error; }
    void setError(quint32 error) { m_error = error; }
    QString getIpAddress() const { return m_ipAddress; }
    void setIpAddress(const QString &address) { m_ipAddress = address; }
    bool getDowserClosed() const { return m_isDowserClosed; }
    void setDowserClosed(bool closed) { m_isDowserClosed = closed; }
    bool getLampOn() const { return m_isLampOn; }
    void setLampOn(bool on) { m_isLampOn = on; }
    QString getModel() const { return m_model; }
    void setModel(const QString &model) { m_model = model; }
    ProjectorState getProjectorState() const { return m_projectorState; }
    void setProjectorState(ProjectorState state) { m_projectorState = state; }
    quint32 getLampRunTimeInSeconds() const { return m_lampRunTimeInSeconds; }
    void setLampRunTimeInSeconds(quint32 seconds) { m_lampRunTimeInSeconds = seconds; }
    quint32 getLampMaximumRunTimeInSeconds() const { return m_lampMaximumRunTimeInSeconds; }
    void setLampMaximumRunTimeInSeconds(quint32 seconds) { m_lampMaximumRunTimeInSeconds = seconds; }
    QString getVendor() const { return m_vendor; }
    void setVendor(const QString &vendor) { m_vendor = vendor; }
    bool getIsSleepModeSupported() const { return m_isSleepModeSupported; }
    void setIsSleepModeSupported(bool supported) { m_isSleepModeSupported = supported; }
    quint32 getMaximumResolutionWidthInPixel() const { return m_maximumResolutionWidthInPixel; }
    void setMaximumResolutionWidthInPixel(quint32 pixels) { m_maximumResolutionWidthInPixel = pixels; }
    quint32 getMaximumResolutionHeightInPixel() const { return m_maximumResolutionHeightInPixel; }
    void setMaximumResolutionHeightInPixel(quint32 pixels) { m_maximumResolutionHeightInPixel = pixels; }

    QMap<QString, QVariant> toJsonVariantMap() override;
    // Reads the macro, test pattern, IP address, model, error, dowser, lamp
    // and state; the lamp run times, vendor, sleep-mode flag and resolution
    // keep their values.
    void fromJsonVariantMap(const QMap<QString, QVariant> &map) override;

private:
    QString m_activeMacro;
    QString m_activeTestPattern;
    quint32 m_error = 0;
    QString m_ipAddress;
    bool m_isDowserClosed = false;
    bool m_isLampOn = false;
    QString m_model;
    ProjectorState m_projectorState = ProjectorState::NotConnected;
    quint32 m_lampRunTimeInSeconds = 0;
    quint32 m_lampMaximumRunTimeInSeconds = 0;
    QString m_vendor;
    bool m_isSleepModeSupported = false;
    quint32 m_maximumResolutionWidthInPixel = 0;
    quint32 m_maximumResolutionHeightInPixel = 0;
};

Q_DECLARE_METATYPE(CProjectorStatus)
