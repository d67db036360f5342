/*
 * Writes the interrupted selection as a variant map, with the type passed through toInt() and the
 * unsigned start time widened to a signed 64-bit number, which holds its full range.
 */
#include "CPlayerRecoveryInformation.h"

QMap<QString, QVariant> CPlayerRecoveryInformation::toJsonVariantMap()
{
    return {{"title", m_title},
            {"selectionId", m_selectionId},
            {"selectionType", toInt(m_selectionType)},
            {"durationInMilliseconds", m_durationInMilliseconds},
            {"currentPositionInMilliseconds", m_currentPositionInMilliseconds},
            {"startTime", qint64(m_startTime)}};
}

void CPlayerRecoveryInformation::fromJsonVariantMap(const QMap<QString, QVariant> &) {}
