/*
 * Carries the state, error number and elapsed seconds of a file-system check as plain values that
 * can be written to a variant map. The setters are independent: a new state resets neither the
 * error nor the time, so whoever reuses an object has to set all three.
 */
#pragma once

#include "Enumerations.h"
#include "IJsonizable.h"

#include <QMetaType>
#include <QtGlobal>

// A file-system check of the content storage; while it is Running the main
// window shows its progress.
class CFileSystemCheckStatus : public IJsonizable
{
public:
    FileSystemCheckState getState() const { return m_state; }
    void setState(FileSystemCheckState state) { m_state = state; }
    quint32 getError() const { return m_error; }
    void setError(quint32 error) { m_error = error; }
    quint32 getElapsedTimeInSeconds() const { return m_elapsedTimeInSeconds; }
    void setElapsedTimeInSeconds(quint32 seconds) { m_elapsedTimeInSeconds = seconds; }
    void debugCFileSystemCheckStatus() const {}

    QMap<QString, QVariant> toJsonVariantMap() override
    {
        return {{"state", toInt(m_state)},
                {"error", uint(m_error)},
                {"elapsedTimeInSeconds", uint(m_elapsedTimeInSeconds)}};
    }
    // Reads nothing.
    void fromJsonVariantMap(const QMap<QString, QVariant> &) override {}

private:
    // A fresh object reports no check, no error and no elapsed time.
    FileSystemCheckState m_state = FileSystemCheckState::None;
    quint32 m_error = 0;
    quint32 m_elapsedTimeInSeconds = 0;
};

// Must stand at global scope after the complete class, so that a QVariant can hold a status.
Q_DECLARE_METATYPE(CFileSystemCheckStatus)
