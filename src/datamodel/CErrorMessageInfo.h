/*
 * Holds the category, code, texts and severity of one status message behind plain getters and
 * setters, and turns them into a variant map on request. The setters store their argument
 * unchecked and no field depends on another, so they can be called in any order.
 */
#pragma once

#include "Enumerations.h"
#include "IJsonizable.h"

#include <QString>
#include <QtGlobal>

// One current status message of the server. A message without a code of its
// own keeps the code -1, like a default error definition.
class CErrorMessageInfo : public IJsonizable
{
public:
    ErrorCategory getErrorCategory() const { return m_errorCategory; }
    void setErrorCategory(ErrorCategory category) { m_errorCategory = category; }
    qint32 getErrorNumericalValue() const { return m_errorNumericalValue; }
    void setErrorNumericalValue(qint32 value) { m_errorNumericalValue = value; }
    QString getErrorShortName() const { return m_errorShortName; }
    void setErrorShortName(const QString &name) { m_errorShortName = name; }
    StatusMessageSeverityLevel getErrorSeverityLevel() const { return m_errorSeverityLevel; }
    void setErrorSeverityLevel(StatusMessageSeverityLevel level) { m_errorSeverityLevel = level; }
    QString getErrorDescription() const { return m_errorDescription; }
    void setErrorDescription(const QString &description) { m_errorDescription = description; }

    QMap<QString, QVariant> toJsonVariantMap() override;
    // Reads nothing.
    void fromJsonVariantMap(const QMap<QString, QVariant> &map) override;

private:
    // Until its setters run, a message reports itself as a Hardware error of severity Error with
    // empty texts.
    ErrorCategory m_errorCategory = ErrorCategory::Hardware;
    // CErrorMessageInformation uses this value as its list key, so messages without a code share
    // the key -1.
    qint32 m_errorNumericalValue = -1;
    QString m_errorShortName;
    StatusMessageSeverityLevel m_errorSeverityLevel = StatusMessageSeverityLevel::Error;
    QString m_errorDescription;
};
