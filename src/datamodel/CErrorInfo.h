#pragma once

#include "Enumerations.h"
#include "IJsonizable.h"

#include <QString>
#include <QtGlobal>

// The definition of one server result code: numerical value, short name,
// severity and the text shown to the user. A default definition has the code
// -1 and the severity Error.
class CErrorInfo : public IJsonizable
{
public:
    qint32 getErrorNumericalValue() const { return m_errorNumericalValue; }
    void setErrorNumericalValue(qint32 value) { m_errorNumericalValue = value; }
    QString getErrorShortName() const { return m_errorShortName; }
    void setErrorShortName(const QString &name) { m_errorShortName = name; }
    ErrorSeverityLevel getErrorSeverityLevel() const { return m_errorSeverityLevel; }
    void setErrorSeverityLevel(ErrorSeverityLevel level) { m_errorSeverityLevel = level; }
    QString getErrorDescription() const { return m_errorDescription; }
    void setErrorDescription(const QString &description) { m_errorDescription = description; }

    QMap<QString, QVariant> toJsonVariantMap() override;
    // Reads nothing.
    void fromJsonVariantMap(const QMap<QString, QVariant> &map) override;

private:
    qint32 m_errorNumericalValue = -1;
    QString m_errorShortName;
    ErrorSeverityLevel m_errorSeverityLevel = ErrorSeverityLevel::Error;
    QString m_errorDescription;
};
