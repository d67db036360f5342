/*
 * Writes the player's status as a flat variant map, one entry per value. The enumerations go
 * through toInt(), and the other numbers keep their units, so the start time stays in seconds
 * among the milliseconds.
 */
#include "CPlayerStatus.h"

QMap<QString, QVariant> CPlayerStatus::toJsonVariantMap()
{
    // QMap sorts its entries by key, so the order of the inserts below has no effect on the
    // result.
    QMap<QString, QVariant> map;
    map.insert("mode", toInt(m_mode));
    map.insert("state", toInt(m_state));
    map.insert("selectionType", toInt(m_selectionType));
    map.insert("currentPositionInMilliseconds", m_currentPositionInMilliseconds);
    map.insert("durationInMilliseconds", m_durationInMilliseconds);
    // The key repeats the member's name without its prefix, capital letters included; readers of
    // the map must spell it the same way.
    map.insert("CKdmAllowedStartingPositionInMilliseconds", m_CKdmAllowedStartingPositionInMilliseconds);
    // Goes out signed, unlike the position and duration above, which stay unsigned 64-bit values.
    map.insert("nextStepCountdownInMilliseconds", qint64(m_nextStepCountdownInMilliseconds));
    map.insert("startTime", qint64(m_startTime));
    map.insert("currentClipIndex", uint(m_currentClipIndex));
    map.insert("currentClipFrameIndex", uint(m_currentClipFrameIndex));
    map.insert("playerError", uint(m_playerError));
    map.insert("currentClipEditRate", m_currentClipEditRate);
    map.insert("title", m_title);
    map.insert("currentClipTitle", m_currentClipTitle);
    map.insert("selectionId", m_selectionId);
    map.insert("nextStepTitle", m_nextStepTitle);
    map.insert("selectedInput", m_selectedInput);
    map.insert("isConfiguredAsAMaster", m_isConfiguredAsAMaster);
    map.insert("isConfiguredAsASlave", m_isConfiguredAsASlave);
    map.insert("isWaitingForMasterSync", m_isWaitingForMasterSync);
    map.insert("doesSelectionRequireMasterSlaveSync", m_doesSelectionRequireMasterSlaveSync);
    return map;
}

void CPlayerStatus::fromJsonVariantMap(const QMap<QString, QVariant> &) {}
