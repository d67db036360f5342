/*
 * Holds the state, error code and document count of a log export and converts them both ways. The
 * keys written and the keys read must stay the same, or a value is lost on the way back.
 */
#pragma once

#include "Enumerations.h"
#include "IJsonizable.h"

#include <QtGlobal>

// One reading of the state of a system log export.
class CSystemLogExportStatus : public IJsonizable
{
public:
    SystemLogExportState getSystemLogExportState() const { return m_systemLogExportState; }
    void setSystemLogExportState(SystemLogExportState state) { m_systemLogExportState = state; }
    quint32 getError() const { return m_error; }
    void setError(quint32 error) { m_error = error; }
    quint32 getDocumentCount() const { return m_documentCount; }
    void setDocumentCount(quint32 count) { m_documentCount = count; }

    QMap<QString, QVariant> toJsonVariantMap() override
    {
        return {{"systemLogExportState", toInt(m_systemLogExportState)},
                {"error", uint(m_error)},
                {"documentCount", uint(m_documentCount)}};
    }
    // Reads all three keys back.
    void fromJsonVariantMap(const QMap<QString, QVariant> &map) override
    {
        // A missing key reads as 0, so an empty map gives the state None, no error and no
        // documents. The number is cast unchecked: 2 becomes Completed, while 9 would match no
        // enumerator.
        m_systemLogExportState = static_cast<SystemLogExportState>(map.value("systemLogExportState").toInt());
        m_error = map.value("error").toUInt();
        m_documentCount = map.value("documentCount").toUInt();
    }

private:
    SystemLogExportState m_systemLogExportState = SystemLogExportState::None;
    quint32 m_error = 0;
    quint32 m_documentCount = 0;
};
