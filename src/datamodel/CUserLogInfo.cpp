/*
 * Writes a log entry to a variant map; reading one changes nothing.
 */
#include "CUserLogInfo.h"

QMap<QString, QVariant> CUserLogInfo::toJsonVariantMap()
{
    // The severity goes out as its number, Warning as 2.
    return {{"timeStamp", m_timeStamp},
            {"userLogSeverityLevel", toInt(m_userLogSeverityLevel)},
            {"category", m_category},
            {"message", m_message},
            {"paramList", m_paramList},
            {"errorCode", uint(m_errorCode)}};
}

void CUserLogInfo::fromJsonVariantMap(const QMap<QString, QVariant> &) {}
