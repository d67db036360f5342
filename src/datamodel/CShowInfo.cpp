/*
 * Answers questions about one show from the fields its setters filled: which duration counts,
 * whether the show is valid at a given time, and what goes into its variant map. The rules for
 * integrity, key windows and time text are asked of CContentValidity; the methods here choose the
 * fields to pass and the order in which verdicts count. No verdict is stored, so each call judges
 * the fields as they stand.
 */
#include "CShowInfo.h"

#include "CContentValidity.h"
#include "CDataUtil.h"

qint64 CShowInfo::getDurationInMilliseconds() const
{
    return m_expectedDurationInMilliseconds > 0 ? m_expectedDurationInMilliseconds : m_durationInMilliseconds;
}

QVector<TimeWindow> CShowInfo::getTimeWindowsFor(KDMCertType kind) const
{
    return CContentValidity::windowsOfKind(m_timeWindows, kind);
}

void CShowInfo::setIngestDate(qint64 seconds)
{
    m_ingestDate = CDataUtil::saturateToUInt32(seconds);
}

void CShowInfo::setIssueDate(qint64 seconds)
{
    m_issueDate = CDataUtil::saturateToUInt32(seconds);
}

ItemValidity CShowInfo::isShowValid(qint64 currentTime, bool considerImmersiveSound) const
{
    // A verdict on the integrity ends the check: key windows and immersive sound are then not
    // looked at.
    if (const auto verdict = CContentValidity::integrityVerdict(m_integrityState))
        return *verdict;

    // Unlike a composition, a show applies no playback-counter rule.
    const ItemValidity verdict =
        CContentValidity::pictureKeyVerdict(currentTime, m_hasEncryptedClips, m_timeWindows);
    // The sound verdict replaces the picture verdict instead of being combined with it, so it is
    // asked for only when the picture verdict gives way to it.
    if (considerImmersiveSound && m_hasImmersiveSoundTrack && CContentValidity::defersToImmersiveSound(verdict))
        return checkImmersiveSoundValidity(currentTime);
    return verdict;
}

ItemValidity CShowInfo::checkImmersiveSoundValidity(qint64 currentTime) const
{
    return CContentValidity::immersiveSoundVerdict(currentTime, m_immersiveSoundIntegrity,
                                                   m_isImmersiveSoundTrackEncrypted, m_timeWindows);
}

qint64 CShowInfo::getNotValidAfterTimeWindowValueForCurrentTime(qint64 t) const
{
    return CContentValidity::notValidAfterForTime(m_timeWindows, t);
}

QString CShowInfo::getDurationInTimeFormat() const
{
    return CContentValidity::durationToTimeFormat(getDurationInMilliseconds());
}

// Has no fallback: an expected duration of 0 is formatted as 0, even when a reported one is known.
QString CShowInfo::getExpectedDurationInTimeFormat() const
{
    return CContentValidity::durationToTimeFormat(m_expectedDurationInMilliseconds);
}

// The external storage url and the local time are not written.
QMap<QString, QVariant> CShowInfo::toJsonVariantMap()
{
    QMap<QString, QVariant> map;
    map.insert("id", m_id);
    map.insert("title", m_title);
    // The reported duration, not the one getDurationInMilliseconds() picks; the expected one has
    // its own key.
    map.insert("durationInMilliseconds", quint64(m_durationInMilliseconds));
    map.insert("hasEncryptedClips", m_hasEncryptedClips);
    map.insert("timeWindows", CContentValidity::timeWindowsToVariantList(m_timeWindows));
    map.insert("integrity", toInt(m_integrityState));
    map.insert("contentState", toInt(m_contentState));
    map.insert("hasPlaceHolderClips", m_hasPlaceholderClips);
    map.insert("featureCplId", m_featureCplId);
    map.insert("ingestDate", qint64(m_ingestDate));
    map.insert("totalSizeInBytes", m_totalSizeInBytes);
    map.insert("ingestRemainingSizeInBytes", m_ingestRemainingSizeInBytes);
    map.insert("issueDate", qint64(m_issueDate));
    map.insert("hasImmersiveSoundTrack", m_hasImmersiveSoundTrack);
    map.insert("immersiveSoundIntegrity", toInt(m_immersiveSoundIntegrity));
    map.insert("isImmersiveSoundTrackEncrypted", m_isImmersiveSoundTrackEncrypted);
    map.insert("immersiveSoundInfo", m_immersiveSoundInfo);
    map.insert("hasLiveIpStreamingClips", m_hasLiveIpStreamingClips);
    map.insert("expectedDurationInMilliseconds", m_expectedDurationInMilliseconds);
    map.insert("error", m_error);
    // Both validity values are judged at m_localTime, so setLocalTime has to be called first;
    // otherwise they hold for time 0. The sound value is written even for a show without an
    // immersive track.
    map.insert("validity", toInt(isShowValid(m_localTime, true)));
    map.insert("immersiveSoundValidity", toInt(checkImmersiveSoundValidity(m_localTime)));
    return map;
}
