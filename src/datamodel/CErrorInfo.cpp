/*
 * Writes a result code definition as a map of four keys, with the severity passed through toInt.
 */
#include "CErrorInfo.h"

QMap<QString, QVariant> CErrorInfo::toJsonVariantMap()
{
    return {{"errorNumericalValue", int(m_errorNumericalValue)},
            {"errorShortName", m_errorShortName},
            {"errorSeverityLevel", toInt(m_errorSeverityLevel)},
            {"errorDescription", m_errorDescription}};
}

void CErrorInfo::fromJsonVariantMap(const QMap<QString, QVariant> &) {}
