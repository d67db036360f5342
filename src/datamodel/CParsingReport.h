#pragma once

#include "CParsingOptions.h"
#include "Enumerations.h"
#include "IJsonizable.h"

// The server's report of one storage's parse: state, file counts, error, what
// it found and the options it used (the defaults when the report names none).
class CParsingReport : public IJsonizable
{
public:
    CParsingReport() = default;

    ParsingState getParsingStatus() const { return m_parsingStatus; }
    void setParsingStatus(ParsingState state) { m_parsingStatus = state; }
    quint32 getTotalFilesCount() const { return m_totalFilesCount; }
    void setTotalFilesCount(quint32 count) { m_totalFilesCount = count; }
    quint32 getProcessedFilesCount() const { return m_processedFilesCount; }
    void setProcessedFilesCount(quint32 count) { m_processedFilesCount = count; }
    quint32 getError() const { return m_error; }
    void setError(quint32 error) { m_error = error; }
    quint32 getCplCount() const { return m_cplCount; }
    void setCplCount(quint32 count) { m_cplCount = count; }
    quint32 getKdmCount() const { return m_kdmCount; }
    void setKdmCount(quint32 count) { m_kdmCount = count; }
    quint32 getShowCount() const { return m_showCount; }
    void setShowCount(quint32 count) { m_showCount = count; }
    // The report's own options.
    CParsingOptions *getParsingOption() { return &m_parsingOption; }
    // Copies the options into the report; a null pointer keeps those held.
    void setParsingOption(const CParsingOptions *options);

    QMap<QString, QVariant> toJsonVariantMap() override;
    // Reads nothing.
    void fromJsonVariantMap(const QMap<QString, QVariant> &) override {}

private:
    ParsingState m_parsingStatus = ParsingState::Idle;
    quint32 m_totalFilesCount = 0;
    quint32 m_processedFilesCount = 0;
    quint32 m_error = 0;
    quint32 m_cplCount = 0;
    quint32 m_kdmCount = 0;
    quint32 m_showCount = 0;
    CParsingOptions m_parsingOption;
};
