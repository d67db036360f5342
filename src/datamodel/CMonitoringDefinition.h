/*
 * Collects the value definitions of an answer in a TRecordList keyed by name and exports them
 * under "definitions".
 */
#pragma once

#include "CMonitoringValueDefinition.h"
#include "IJsonizable.h"
#include "TRecordList.h"

#include <QVector>

// The monitoring value definitions of one answer, in the order added.
class CMonitoringDefinition : public IJsonizable
{
public:
    void addDefinitionValueDefinition(const CMonitoringValueDefinition *definition) { m_definitions.add(definition); }
    // Points at the held vector, so edits made through it change this answer.
    QVector<CMonitoringValueDefinition> *getDefinitions() { return m_definitions.list(); }

    QMap<QString, QVariant> toJsonVariantMap() override { return m_definitions.toVariantMap("definitions"); }
    // Reads nothing.
    void fromJsonVariantMap(const QMap<QString, QVariant> &) override {}

private:
    TRecordList<CMonitoringValueDefinition, &CMonitoringValueDefinition::getName> m_definitions;
};
