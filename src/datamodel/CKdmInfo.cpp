/*
 * Judges whether a key can be used at a given time, finds its certificate kind and writes both
 * with the stored fields into a variant map. The verdict is reached in a fixed order: recorded
 * error, time window, nearness of expiry, then playback count.
 */
#include "CKdmInfo.h"

#include "CContentValidity.h"
#include "CDataUtil.h"
#include "CDateTime.h"
#include "TimeWindow.h"

ItemValidity CKdmInfo::isKdmValid(qint64 currentTime) const
{
    // The window is compared with the shifted time, not with currentTime itself: a currentTime of
    // 1000 and an offset of 3600 give 4600.
    const qint64 t = CDataUtil::addSaturated(currentTime, CDateTime::getProjectorTimeZoneOffsetInSeconds());
    // A recorded error outranks the window, so such a key is reported as KeyNotMatching even when
    // it has also expired.
    if (m_error != 0)
        return ItemValidity::KeyNotMatching;

    // Outside the window, a key whose start still lies ahead is told apart from one that is over.
    if (!CDataUtil::isTimeValid(t, m_notValidBefore, m_notValidAfter))
        return CDataUtil::isValidInFuture(t, m_notValidBefore) ? ItemValidity::ValidInFuture
                                                               : ItemValidity::Invalid;

    ItemValidity verdict = CDataUtil::isNearExpire(t, m_notValidAfter) ? ItemValidity::NearExpiration
                                                                        : ItemValidity::Valid;
    // Runs last because it overrides: a used-up key becomes Invalid even if its window is open,
    // while otherwise the verdict stays as it was.
    checkCKDMValidity(verdict);
    return verdict;
}

void CKdmInfo::checkCKDMValidity(ItemValidity &verdict) const
{
    if (CContentValidity::isCKdmUsedUp(m_cKdmMaximumPlaybackCount, m_cKdmRemainingPlaybackCount,
                                       m_cKdmFreePlayStartingFrameIndex))
        verdict = ItemValidity::Invalid;
}

KDMCertType CKdmInfo::getKdmCertKind() const
{
    return TimeWindow::getCertKind(m_matchingCertificateKind);
}

QMap<QString, QVariant> CKdmInfo::toJsonVariantMap()
{
    QMap<QString, QVariant> map;
    map.insert("title", m_title);
    map.insert("annotationText", m_annotationText);
    map.insert("id", m_id);
    map.insert("namespace", m_nameSpace);
    map.insert("cplId", m_cplId);
    map.insert("state", toInt(m_state));
    map.insert("issueDate", m_issueDate);
    map.insert("notValidBefore", m_notValidBefore);
    map.insert("notValidAfter", m_notValidAfter);
    map.insert("externalStorageUrl", m_externalStorageUrl);
    map.insert("ingestDate", m_ingestDate);
    map.insert("totalSizeInBytes", m_totalSizeInBytes);
    map.insert("ingestRemainingSizeInBytes", m_ingestRemainingSizeInBytes);
    map.insert("error", m_error);
    map.insert("cKdmMaximumPlaybackCount", m_cKdmMaximumPlaybackCount);
    map.insert("cKdmRemainingPlaybackCount", m_cKdmRemainingPlaybackCount);
    map.insert("cKdmFreePlayStartingFrameIndex", m_cKdmFreePlayStartingFrameIndex);
    map.insert("cKdmFreePlayStartingPositionInMilliseconds", m_cKdmFreePlayStartingPositionInMilliseconds);
    map.insert("matchingCertificateKind", m_matchingCertificateKind);
    // Judged for the record's own local time at the moment of conversion, so set that time first;
    // later changes show only in a new map.
    map.insert("validity", toInt(isKdmValid(m_localTime)));
    map.insert("keyCertKind", toInt(getKdmCertKind()));
    return map;
}
