#pragma once

#include "IJsonizable.h"

#include <QString>
#include <QtGlobal>

// One disk of the RAID, identified by its port.
class CHDDStatus : public IJsonizable
{
public:
    qint32 getPortNumber() const { return m_portNumber; }
    void setPortNumber(qint32 port) { m_portNumber = port; }
    bool getIsPresent() const { return m_isPresent; }
    void setIsPresent(bool present) { m_isPresent = present; }
    QString getSerialNumber() const { return m_serialNumber; }
    void setSerialNumber(const QString &serialNumber) { m_serialNumber = serialNumber; }
    QString getModel() const { return m_model; }
    void setModel(const QString &model) { m_model = model; }
    quint64 getSizeInBytes() const { return m_sizeInBytes; }
    void setSizeInBytes(quint64 bytes) { m_sizeInBytes = bytes; }
    quint32 getError() const { return m_error; }
    void setError(quint32 error) { m_error = error; }
    void debugCHDDStatus() const {}

    // The presence flag and serial number sit under "m_isPresent" and
    // "m_serialNumber"; the size is written signed, so a size above 2^63 - 1
    // reads negative there.
    QMap<QString, QVariant> toJsonVariantMap() override;
    // Reads nothing.
    void fromJsonVariantMap(const QMap<QString, QVariant> &map) override;

private:
    qint32 m_portNumber = 0;
    bool m_isPresent = false;
    QString m_serialNumber;
    QString m_model;
    quint64 m_sizeInBytes = 0;
    quint32 m_error = 0;
};
