#pragma once

#include "IJsonizable.h"

#include <QMetaType>
#include <QString>

// The media server's identity, six texts, each under its own name in the
// variant map, which this record also reads back.
class CProductInformation : public IJsonizable
{
public:
    QString getProductName() const { return m_productName; }
    void setProductName(const QString &productName) { m_productName = productName; }
    QString getModel() const { return m_model; }
    void setModel(const QString &model) { m_model = model; }
    QString getVersion() const { return m_version; }
    void setVersion(const QString &version) { m_version = version; }
    QString getSerialNumber() const { return m_serialNumber; }
    void setSerialNumber(const QString &serialNumber) { m_serialNumber = serialNumber; }
    QString getCopyright() const { return m_copyright; }
    void setCopyright(const QString &copyright) { m_copyright = copyright; }
    QString getHostname() const { return m_hostname; }
    void setHostname(const QString &hostname) { m_hostname = hostname; }

    QMap<QString, QVariant> toJsonVariantMap() override;
    // Reads the six texts; a missing key stores the empty text.
    void fromJsonVariantMap(const QMap<QString, QVariant> &map) override;

private:
    QString m_productName;
    QString m_model;
    QString m_version;
    QString m_serialNumber;
    QString m_copyright;
    QString m_hostname;
};

Q_DECLARE_METATYPE(CProductInformation)
