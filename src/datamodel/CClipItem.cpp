/*
 * Keeps a clip's cues filed by offset and converts the clip to and from a variant map. Each offset
 * exists twice, as the map key and inside the cue, and the two agree only while changes go through
 * setCueOffsetInMilliSeconds(). Indexes are positions in the map, so one obtained earlier may name
 * another cue after an add, a removal or a move.
 */
#include "CClipItem.h"

#include <QDebug>
#include <QList>

#include <iterator>

// The switch has no default, so a compiler can warn when a new enumerator lacks a text. NoClipType
// and numbers outside the enumeration end at the debug message.
QString CClipItem::getClipTypeString() const
{
    switch (m_clipType) {
    case ClipType::BlackClip:
        return QStringLiteral("Black");
    case ClipType::CplClip:
        return QStringLiteral("CPL");
    case ClipType::PlaceholderClip:
        return QStringLiteral("Placeholder");
    case ClipType::InputClip:
        return QStringLiteral("Input");
    case ClipType::NoClipType:
        break;
    }
    qDebug("Invalid case in getClipTypeString()");
    return QString();
}

// Adds up in 64 bits. Cues that overlap in time count in full, and a clip without cues gives 0.
qint64 CClipItem::getCueDuration() const
{
    qint64 sum = 0;
    for (const CCueItem *cue : m_cues.items())
        sum += cue->getExpectedShowDurationInMilliseconds();
    return sum;
}

int CClipItem::addCCueItem(CCueItem *cue)
{
    if (!cue)
        return -1;
    const auto filed = m_cues.insert(cue->getOffsetInMilliSeconds(), cue);
    if (filed == m_cues.items().end())
        return -1;
    // Counts the steps from the first cue, because map iterators cannot be subtracted. With cues
    // at 0, 500 and 500, a new one at 500 lands before its equals and gets index 1.
    return int(std::distance(m_cues.items().begin(), filed));
}

void CClipItem::removeCueItem(int index)
{
    const auto it = m_cues.at(index);
    if (it != m_cues.items().end())
        m_cues.erase(it);
}

// Hands out a copy, so changing it leaves the clip's cue as it was. When false is returned, the
// caller's cue is untouched.
bool CClipItem::getCueItemByIndex(int index, CCueItem &cue) const
{
    const CCueItem *found = m_cues.objectAt(index);
    if (!found)
        return false;
    cue = *found;
    return true;
}

bool CClipItem::setCueOffsetInMilliSeconds(int index, quint32 offset)
{
    const auto it = m_cues.at(index);
    if (it == m_cues.items().end())
        return false;
    // The pointer must be taken before the erase, which invalidates the iterator. Erasing from the
    // underlying Qt map drops only the entry; the cue object lives on and is filed again below.
    CCueItem *cue = it.value();
    m_cues.items().erase(it);
    cue->setOffsetInMilliSeconds(offset);
    // With cues at 0, 100 and 200, moving index 0 to 150 makes it index 1. Even an unchanged
    // offset can alter the index, as the cue goes before its equals.
    m_cues.insert(offset, cue);
    return true;
}

QMap<QString, QVariant> CClipItem::toJsonVariantMap()
{
    QList<QVariant> cues;
    for (CCueItem *cue : m_cues.items())
        cues.append(cue->toJsonVariantMap());

    return {
        {"durationInMilliSeconds", qint64(m_durationInMilliSeconds)},
        {"id", m_id},
        {"kind", m_kind},
        {"title", m_title},
        {"validity", toInt(m_validity)},
        {"clipType", toInt(m_clipType)},
        {"stereoscopicOutputMode", m_stereoscopicOutputMode},
        {"projectorMacro", m_projectorMacro},
        {"inputType", m_inputType},
        {"sourceIpAddress", m_sourceIpAddress},
        {"sourcePort", m_sourcePort},
        {"networkInterface", m_networkInterface},
        {"videoPID", m_videoPID},
        {"audioPID", m_audioPID},
        {"textPID", m_textPID},
        {"audioDelayInMilliseconds", m_audioDelayInMilliseconds},
        {"cueItems", cues},
        {"dynamicInsertionLevel", uint(m_dynamicInsertionLevel)},
        {"entryPointFrameIndex", uint(m_entryPointFrameIndex)},
        {"durationInFrames", uint(m_durationInFrames)},
        {"partNumber", uint(m_partNumber)},
        {"status", m_status},
        {"url", m_url},
    };
}

// Every field listed here is overwritten: a missing key gives 0 or an empty text, so the part
// number becomes 0 rather than its initial 1. Cues already in the clip stay.
void CClipItem::fromJsonVariantMap(const QMap<QString, QVariant> &map)
{
    m_durationInMilliSeconds = quint32(map.value("durationInMilliSeconds").toULongLong());
    m_id = map.value("id").toString();
    m_kind = map.value("kind").toString();
    m_title = map.value("title").toString();
    m_validity = static_cast<ItemValidity>(map.value("validity").toInt());
    m_clipType = static_cast<ClipType>(map.value("clipType").toInt());
    m_stereoscopicOutputMode = map.value("stereoscopicOutputMode").toString();
    m_projectorMacro = map.value("projectorMacro").toString();
    m_inputType = map.value("inputType").toString();
    m_sourceIpAddress = map.value("sourceIpAddress").toString();
    m_sourcePort = map.value("sourcePort").toInt();
    m_networkInterface = map.value("networkInterface").toString();
    m_videoPID = map.value("videoPID").toString();
    m_audioPID = map.value("audioPID").toString();
    m_textPID = map.value("textPID").toString();
    m_audioDelayInMilliseconds = map.value("audioDelayInMilliseconds").toInt();
    m_dynamicInsertionLevel = map.value("dynamicInsertionLevel").toUInt();
    m_entryPointFrameIndex = map.value("entryPointFrameIndex").toUInt();
    m_durationInFrames = map.value("durationInFrames").toUInt();
    m_partNumber = map.value("partNumber").toUInt();
    m_status = map.value("status").toString();
    m_url = map.value("url").toString();
}
