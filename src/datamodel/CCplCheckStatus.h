/*
 * Holds the state of one composition's integrity check and writes it out as a variant map. Data
 * enters through the setters alone, since reading from a map changes nothing.
 */
#pragma once

#include "IJsonizable.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// An integrity check of one composition.
class CCplCheckStatus : public IJsonizable
{
public:
    bool IsRunning() const { return m_isRunning; }
    void setIsRunning(bool running) { m_isRunning = running; }
    QString getCplId() const { return m_cplId; }
    void setCplId(const QString &id) { m_cplId = id; }
    quint32 getElapsedTimeInSeconds() const { return m_elapsedTimeInSeconds; }
    void setElapsedTimeInSeconds(quint32 seconds) { m_elapsedTimeInSeconds = seconds; }
    QString getOutput() const { return m_output; }
    void setOutput(const QString &output) { m_output = output; }
    QStringList getOptions() const { return m_options; }
    // Replaces the earlier options instead of appending to them.
    void setOptions(const QStringList &options) { m_options = options; }
    void debugCCplCheckStatus() const {}

    QMap<QString, QVariant> toJsonVariantMap() override
    {
        // All five keys are written whether or not the check is running, so a fresh record gives
        // false, 0 and empty values. QVariant holds a string list directly, which is why the
        // options need no conversion.
        return {{"isRunning", m_isRunning},
                {"cplId", m_cplId},
                {"elapsedTimeInSeconds", uint(m_elapsedTimeInSeconds)},
                {"output", m_output},
                {"options", m_options}};
    }
    // Reads nothing.
    void fromJsonVariantMap(const QMap<QString, QVariant> &) override {}

private:
    bool m_isRunning = false;
    QString m_cplId;
    quint32 m_elapsedTimeInSeconds = 0;
    QString m_output;
    QStringList m_options;
};
