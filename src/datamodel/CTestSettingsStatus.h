/*
 * Holds the state, error code and text output of a settings test, and writes them to a variant map
 * in which the state is a number.
 */
#pragma once

#include "Enumerations.h"
#include "IJsonizable.h"

#include <QString>
#include <QtGlobal>

// A test of the server's settings, with its text output.
class CTestSettingsStatus : public IJsonizable
{
public:
    TestSettingsState getState() const { return m_state; }
    void setState(TestSettingsState state) { m_state = state; }
    quint32 getError() const { return m_error; }
    void setError(quint32 error) { m_error = error; }
    QString getTextOutput() const { return m_textOutput; }
    void setTextOutput(const QString &output) { m_textOutput = output; }
    void debugCTestSettingsStatus() const {}

    QMap<QString, QVariant> toJsonVariantMap() override
    {
        // A test that ended with a warning goes out with state 3, the enumerator's value, so
        // renumbering the enumeration changes the map.
        return {{"state", toInt(m_state)}, {"error", uint(m_error)}, {"textOutput", m_textOutput}};
    }
    // Reads nothing.
    void fromJsonVariantMap(const QMap<QString, QVariant> &) override {}

private:
    TestSettingsState m_state = TestSettingsState::Idle;
    quint32 m_error = 0;
    QString m_textOutput;
};
