#pragma once

#include "Enumerations.h"
#include "IJsonizable.h"

#include <QtGlobal>

// One reading of the state of a secure log export. The start and end times
// are 32-bit seconds since 1970, as the server reports them.
class CSecureLogExportStatus : public IJsonizable
{
public:
    SecureLogExportState getSecureLogExportState() const { return m_secureLogExportState; }
    void setSecureLogExportState(SecureLogExportState state) { m_secureLogExportState = state; }
    quint32 getError() const { return m_error; }
    void setError(quint32 error) { m_error = error; }
    // The setters keep the low 32 bits.
    qint32 getStartTime() const { return m_startTime; }
    void setStartTime(long seconds) { m_startTime = static_cast<qint32>(seconds); }
    qint32 getEndTime() const { return m_endTime; }
    void setEndTime(long seconds) { m_endTime = static_cast<qint32>(seconds); }
    quint32 getDocumentCount() const { return m_documentCount; }
    void setDocumentCount(quint32 count) { m_documentCount = count; }

    QMap<QString, QVariant> toJsonVariantMap() override;
    // Reads all five keys back.
    void fromJsonVariantMap(const QMap<QString, QVariant> &map) override;

private:
    SecureLogExportState m_secureLogExportState = SecureLogExportState::None;
    quint32 m_error = 0;
    qint32 m_startTime = 0;
    qint32 m_endTime = 0;
    quint32 m_documentCount = 0;
};
