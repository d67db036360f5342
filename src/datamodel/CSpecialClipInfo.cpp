/*
 * Names the clip type and writes the clip's fields to a variant map.
 */
#include "CSpecialClipInfo.h"

QString CSpecialClipInfo::getClipTypeString() const
{
    switch (m_clipType) {
    case ClipType::BlackClip:
        return QStringLiteral("Black");
    case ClipType::PlaceholderClip:
        return QStringLiteral("Placeholder");
    default:
        return QStringLiteral("None");
    }
}

QMap<QString, QVariant> CSpecialClipInfo::toJsonVariantMap()
{
    // The type stays out of the map, so two clips differing only in type give equal maps.
    return {
        {"id", m_id},
        {"title", m_title},
        {"contentKind", m_contentKind},
        {"durationInMilliseconds", qint64(m_durationInMilliseconds)},
        {"stereoscopicOutputMode", m_stereoscopicOutputMode},
    };
}
