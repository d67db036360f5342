/*
 * Builds the map of a cue from its members under fixed key names. QMap sorts by key, so iterating
 * over the result starts at "error" and not at "title".
 */
#include "CCueInfo.h"

QMap<QString, QVariant> CCueInfo::toJsonVariantMap()
{
    return {
        {"title", m_title},
        {"iconTag", m_iconTag},
        {"groupTitle", m_groupTitle},
        {"isAvailableToShowPlaylist", m_isAvailableToShowPlaylist},
        {"isAvailableToUser", m_isAvailableToUser},
        {"expectedShowDurationInMilliseconds", m_expectedShowDurationInMilliseconds},
        {"showTitle", m_showTitle},
        {"rewindOffsetInMilliseconds", m_rewindOffsetInMilliseconds},
        {"error", uint(m_error)},
    };
}
