/*
 * Writes one status message as a variant map, with both enumerations turned into numbers by toInt
 * and the code kept signed.
 */
#include "CErrorMessageInfo.h"

QMap<QString, QVariant> CErrorMessageInfo::toJsonVariantMap()
{
    return {{"errorCategory", toInt(m_errorCategory)},
            {"errorNumericalValue", int(m_errorNumericalValue)},
            {"errorShortName", m_errorShortName},
            {"errorSeverityLevel", toInt(m_errorSeverityLevel)},
            {"errorDescription", m_errorDescription}};
}

void CErrorMessageInfo::fromJsonVariantMap(const QMap<QString, QVariant> &) {}
