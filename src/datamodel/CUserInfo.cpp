/*
 * Writes a user to a variant map, the role as its number.
 */
#include "CUserInfo.h"

QMap<QString, QVariant> CUserInfo::toJsonVariantMap()
{
    return {{"name", m_name}, {"role", toInt(m_role)}, {"sessionInfo", m_sessionInfo}};
}

void CUserInfo::fromJsonVariantMap(const QMap<QString, QVariant> &) {}
