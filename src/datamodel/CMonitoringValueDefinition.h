#pragma once

#include "IJsonizable.h"

#include <QString>

// The name and format of one monitoring value as the server defines it.
class CMonitoringValueDefinition : public IJsonizable
{
public:
    QString getFormat() const { return m_format; }
    void setFormat(const QString &format) { m_format = format; }
    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    void debugCMonitoringValueDefinition() const {}

    QMap<QString, QVariant> toJsonVariantMap() override { return {{"format", m_format}, {"name", m_name}}; }
    // Reads nothing.
    void fromJsonVariantMap(const QMap<QString, QVariant> &) override {}

private:
    QString m_format;
    QString m_name;
};
