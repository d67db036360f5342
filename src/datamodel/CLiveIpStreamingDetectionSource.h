/*
 * Holds the interface, address and port of a stream as unchecked settings that can be written to a
 * variant map and read back.
 */
#pragma once

#include "IJsonizable.h"

#include <QString>
#include <QtGlobal>

#include <utility>

// Where the server is to detect a live IP stream.
class CLiveIpStreamingDetectionSource : public IJsonizable
{
public:
    CLiveIpStreamingDetectionSource() = default;

    QString getNetworkInterface() const { return m_networkInterface; }
    // Taken by value and moved, so a caller's temporary passes straight into the field.
    void setNetworkInterface(QString networkInterface) { m_networkInterface = std::move(networkInterface); }
    QString getSourceIpAddress() const { return m_sourceIpAddress; }
    void setSourceIpAddress(QString address) { m_sourceIpAddress = std::move(address); }
    unsigned int getSourcePort() const { return m_sourcePort; }
    void setSourcePort(unsigned int port) { m_sourcePort = port; }

    QMap<QString, QVariant> toJsonVariantMap() override;
    void fromJsonVariantMap(const QMap<QString, QVariant> &map) override;

private:
    QString m_networkInterface;
    QString m_sourceIpAddress;
    // 0 until set, and again after reading a map without a port.
    unsigned int m_sourcePort = 0;
};
