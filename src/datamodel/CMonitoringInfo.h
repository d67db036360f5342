#pragma once

#include <QString>

// One property of a diagnostics item: name, value as written, and unit.
class CMonitoringInfo
{
public:
    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString getValue() const { return m_value; }
    void setValue(const QString &value) { m_value = value; }
    QString getUnit() const { return m_unit; }
    void setUnit(const QString &unit) { m_unit = unit; }

private:
    QString m_name;
    QString m_value;
    QString m_unit;
};
