/*
 * Converts an input clip to and from a variant map and formats its duration as text. Both
 * conversions use the same keys and have to be changed together.
 */
#include "CInputClip.h"

#include "CContentValidity.h"

QString CInputClip::getDurationInTimeFormat() const
{
    // For example, 4294968296 ms is formatted as 1000 ms, because the cast drops the multiple of
    // 2^32.
    return CContentValidity::durationToTimeFormat(quint32(m_durationInMilliseconds));
}

QMap<QString, QVariant> CInputClip::toJsonVariantMap()
{
    return {
        {"title", m_title},
        {"duration", qulonglong(m_durationInMilliseconds)},
        {"contentKind", m_contentKind},
        {"projectorMacro", m_projectorMacro},
        {"inputType", m_inputType},
        {"sourceIpAddress", m_sourceIpAddress},
        {"sourcePort", m_sourcePort},
        {"networkInterface", m_networkInterface},
        {"videoPID", m_videoPID},
        {"audioPID", m_audioPID},
        {"textPID", m_textPID},
        {"audioDelayInMilliseconds", m_audioDelayInMilliseconds},
        {"error", uint(m_error)},
    };
}

void CInputClip::fromJsonVariantMap(const QMap<QString, QVariant> &map)
{
    // Every field is overwritten, even when its key is absent: value() then gives an invalid
    // QVariant, which converts to an empty string or 0. A partial map therefore clears the fields
    // it lacks.
    m_title = map.value("title").toString();
    m_durationInMilliseconds = quint32(map.value("duration").toULongLong());
    m_contentKind = map.value("contentKind").toString();
    m_projectorMacro = map.value("projectorMacro").toString();
    m_inputType = map.value("inputType").toString();
    m_sourceIpAddress = map.value("sourceIpAddress").toString();
    m_sourcePort = map.value("sourcePort").toInt();
    m_networkInterface = map.value("networkInterface").toString();
    m_videoPID = map.value("videoPID").toString();
    m_audioPID = map.value("audioPID").toString();
    m_textPID = map.value("textPID").toString();
    m_audioDelayInMilliseconds = map.value("audioDelayInMilliseconds").toInt();
    // Undoes the unsigned form used for writing: an error of -1 is stored as 4294967295 and comes
    // back as -1.
    m_error = int(map.value("error").toUInt());
}
