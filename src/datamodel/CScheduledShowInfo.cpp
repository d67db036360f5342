/*
 * Turns one scheduled show into a variant map and back under the same keys, with the start as date
 * text and the rest as texts and numbers.
 */
#include "CScheduledShowInfo.h"

#include "CDataUtil.h"

QMap<QString, QVariant> CScheduledShowInfo::toJsonVariantMap()
{
    return {
        {"showTitle", m_showTitle},
        {"showId", m_showId},
        {"description", m_description},
        {"showStartTime", CDataUtil::secondsToISODateTimeFormat(m_showStartTime)},
        {"durationInSeconds", qint64(m_durationInSeconds)},
        {"error", uint(m_error)},
    };
}

void CScheduledShowInfo::fromJsonVariantMap(const QMap<QString, QVariant> &map)
{
    // Missing keys give empty texts or 0, while the schedule id, which is not read, keeps its
    // value.
    m_showTitle = map.value("showTitle").toString();
    m_showId = map.value("showId").toString();
    m_description = map.value("description").toString();
    // A text that is not an ISO 8601 date reads as 0.
    m_showStartTime = CDataUtil::isoDateTimeFormatToSeconds(map.value("showStartTime").toString());
    // Read as 64 bits, then cut to the 32 bits the member holds.
    m_durationInSeconds = quint32(map.value("durationInSeconds").toULongLong());
    m_error = map.value("error").toUInt();
}
