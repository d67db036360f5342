/*
 * Derives validity verdicts from integrity, encryption and key time windows, and formats windows
 * and durations for output. Picture and immersive sound each look only at windows of their own
 * certificate kind, picked by windowsOfKind() before CDataUtil judges the time. Everything works
 * on the arguments alone, so the caller decides the order in which the verdicts are combined.
 */
#include "CContentValidity.h"

#include "CDataUtil.h"

QVector<TimeWindow> CContentValidity::windowsOfKind(const QVector<TimeWindow> &windows, KDMCertType kind)
{
    QVector<TimeWindow> result;
    for (const TimeWindow &window : windows) {
        if (TimeWindow::getCertKind(window.matchingCertificateKind) == kind)
            result.append(window);
    }
    return result;
}

// An empty result means "no objection", not "valid": the caller must go on to the key check.
std::optional<ItemValidity> CContentValidity::integrityVerdict(IntegrityState integrity)
{
    if (integrity == IntegrityState::IntegrityStateIncomplete)
        return ItemValidity::AssetMissing;
    if (integrity == IntegrityState::IntegrityStateCorrupted)
        return ItemValidity::Corrupted;
    return std::nullopt;
}

ItemValidity CContentValidity::pictureKeyVerdict(qint64 currentTime, bool encrypted,
                                                 const QVector<TimeWindow> &windows)
{
    if (!encrypted)
        return ItemValidity::NotEncrypted;
    return CDataUtil::checkTimeValid(currentTime, windowsOfKind(windows, KDMCertType::MediaServer),
                                     KDMCertType::MediaServer);
}

// Same order as for the picture, but with separate Immersive values for integrity and missing
// encryption, so the caller can tell which track caused the verdict.
ItemValidity CContentValidity::immersiveSoundVerdict(qint64 currentTime, IntegrityState integrity,
                                                     bool encrypted, const QVector<TimeWindow> &windows)
{
    if (integrity == IntegrityState::IntegrityStateIncomplete)
        return ItemValidity::ImmersiveAssetMissing;
    if (integrity == IntegrityState::IntegrityStateCorrupted)
        return ItemValidity::ImmersiveCorrupted;
    if (!encrypted)
        return ItemValidity::ImmersiveNotEncrypted;
    return CDataUtil::checkTimeValid(currentTime,
                                     windowsOfKind(windows, KDMCertType::ImmersiveSoundRenderer),
                                     KDMCertType::ImmersiveSoundRenderer);
}

bool CContentValidity::defersToImmersiveSound(ItemValidity pictureVerdict)
{
    return pictureVerdict == ItemValidity::Valid || pictureVerdict == ItemValidity::NotEncrypted;
}

// A maximum of 0 means no limit, so counts 0 and 0 are not used up. Maximum 3 with 0 remaining is
// used up only if the free-play index is NoFreePlayFrameIndex; index 0 counts as free play.
bool CContentValidity::isCKdmUsedUp(quint32 maximumCount, quint32 remainingCount,
                                    quint32 freePlayFrameIndex)
{
    return maximumCount != 0 && remainingCount == 0 && freePlayFrameIndex == NoFreePlayFrameIndex;
}

qint64 CContentValidity::notValidAfterForTime(const QVector<TimeWindow> &windows, qint64 t)
{
    const QMultiMap<qint64, qint64> merged =
        CDataUtil::findNonIntersectingTimeWindows(windows, KDMCertType::MediaServer);
    // Keys are window starts and values their ends. For merged windows 10 to 30 and 40 to 50, t =
    // 30 gives 30 and t = 35 gives 0.
    for (auto it = merged.cbegin(); it != merged.cend(); ++it) {
        if (it.key() <= t && t <= it.value())
            return it.value();
    }
    return 0;
}

QList<QVariant> CContentValidity::timeWindowsToVariantList(const QVector<TimeWindow> &windows)
{
    QList<QVariant> list;
    list.reserve(windows.size() * 8);
    for (const TimeWindow &window : windows) {
        // Readers find a value by position: window n starts at index 8 * n. Adding or reordering a
        // value here shifts everything after it and must match the reserve above.
        list << QVariant(qint64(window.notValidBefore)) << QVariant(qint64(window.notValidAfter))
             << QVariant(window.cKdmMaximumPlaybackCount)
             << QVariant(window.cKdmRemainingPlaybackCount)
             << QVariant(window.cKdmFreePlayStartingFrameIndex)
             << QVariant(window.cKdmFreePlayStartingPositionInMilliseconds)
             << QVariant(window.matchingCertificateKind)
             << QVariant(quint32(toInt(TimeWindow::getCertKind(window.matchingCertificateKind))));
    }
    return list;
}

// 3725999 ms gives 1 hour, 2 minutes and 5 seconds, hence "1:2:5"; 25 hours stay "25:0:0".
QString CContentValidity::durationToTimeFormat(qint64 milliseconds)
{
    const qint64 hours = milliseconds / 3600000;
    const qint64 minutes = (milliseconds % 3600000) / 60000;
    const qint64 seconds = (milliseconds % 60000) / 1000;
    return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes).arg(seconds);
}
