/*
 * Derives the projector's wall-clock time and a printable time-zone text from the stored offset,
 * and flattens the status into one variant map. The map carries the raw local time, the offset and
 * the shifted time side by side, so a reader needs no arithmetic of its own. The offset text is
 * not part of the map and comes from getTimeZone alone.
 */
#include "CMainStatus.h"

#include "CDataUtil.h"

// For a local time of 1000 and an offset of -10 minutes the result is 1000 - 600 = 400; the stored
// local time stays unshifted.
qint64 CMainStatus::getLocalTimeWithTimeZoneDiff() const
{
    // Formed in 64 bits: no offset, however large, can overflow the product.
    return CDataUtil::addSaturated(m_localTime, qint64(m_timeZoneOffsetInMinutes) * 60);
}

// Splits the offset's magnitude into hours and minutes and puts the sign in front: -330 gives 330,
// then 5 and 30, and finally "-05:30".
QString CMainStatus::getTimeZone() const
{
    // The sign is taken off first because / and % on a negative number give negative parts, which
    // would put further minus signs into the text. Widening before qAbs lets even the smallest
    // 32-bit value be negated.
    const qint64 magnitude = qAbs(qint64(m_timeZoneOffsetInMinutes));
    const QString minutes = QString("%1").arg(magnitude % 60).rightJustified(2, QChar('0'));
    // The width of 3 counts the colon, so "5:" becomes "05:". Padding does not shorten, so 100
    // hours or more keep all their digits.
    const QString hours = QString("%1:").arg(magnitude / 60).rightJustified(3, QChar('0'));
    // The sign comes from the offset itself, so -30 gives "-00:30" although its hour part is 0.
    return (m_timeZoneOffsetInMinutes < 0 ? "-" : "+") + hours + minutes;
}

QMap<QString, QVariant> CMainStatus::toJsonVariantMap()
{
    // A QMap orders its entries by key, so the order of the inserts below has no effect on the
    // result.
    QMap<QString, QVariant> map;
    map.insert("localTime", m_localTime);
    map.insert("localTimeInTimeZone", getLocalTimeWithTimeZoneDiff());
    map.insert("timeZoneOffsetInMinutes", int(m_timeZoneOffsetInMinutes));
    map.insert("auditoriumName", m_auditoriumName);

    // Enumerations go out as numbers, so renumbering one changes what a reader of the map sees.
    map.insert("mainState", toInt(m_mainState));
    map.insert("fileSystemState", toInt(m_fileSystemState));
    map.insert("mainErrorState", toInt(m_mainErrorState));
    map.insert("projectorState", toInt(m_projectorState));
    map.insert("playerMode", toInt(m_playerMode));
    map.insert("playerState", toInt(m_playerState));
    map.insert("currentIngestJobState", toInt(m_currentIngestJobState));

    // The 32-bit last-change times, widened with their sign.
    map.insert("mainMessagesLastChangeTime", qint64(m_mainMessagesLastChangeTime));
    map.insert("userListLastChangeTime", qint64(m_userListLastChangeTime));
    map.insert("schedulerLastChangeTime", qint64(m_schedulerLastChangeTime));
    map.insert("ingestJobsLastChangeTime", qint64(m_ingestJobsLastChangeTime));
    map.insert("splListLastChangeTime", qint64(m_splListLastChangeTime));
    map.insert("cplListLastChangeTime", qint64(m_cplListLastChangeTime));
    map.insert("kdmListLastChangeTime", qint64(m_kdmListLastChangeTime));
    map.insert("specialClipListLastChangeTime", qint64(m_specialClipListLastChangeTime));
    map.insert("outputCueListLastChangeTime", qint64(m_outputCueListLastChangeTime));
    map.insert("externalStorageListLastChangeTime", qint64(m_externalStorageListLastChangeTime));
    map.insert("newUsbDeviceConnectionLastChangeTime", qint64(m_newUsbDeviceConnectionLastChangeTime));
    map.insert("storageStatusLastChangeTime", qint64(m_storageStatusLastChangeTime));
    // Already 64 bits wide, like the next start time, so these two need no cast.
    map.insert("inputClipListLastChangeTime", m_inputClipListLastChangeTime);
    map.insert("nextScheduleStartTime", m_nextScheduleStartTime);

    // The user is nested as a map of its own under a single key.
    map.insert("currentUser", m_currentUser.toJsonVariantMap());

    map.insert("isProjectorLampOn", m_isProjectorLampOn);
    map.insert("isProjectorDowserClosed", m_isProjectorDowserClosed);
    map.insert("isLocalStorageDisabled", m_isLocalStorageDisabled);
    map.insert("isRunningInFailsafeMode", m_isRunningInFailsafeMode);
    map.insert("isConfiguredAsASlave", m_isConfiguredAsASlave);
    map.insert("isConfiguredAsAMaster", m_isConfiguredAsAMaster);
    map.insert("isImmersiveSoundConfigured", m_isImmersiveSoundConfigured);
    map.insert("isImmersiveSoundContentSelected", m_isImmersiveSoundContentSelected);
    map.insert("isImmersiveSoundRendererConnected", m_isImmersiveSoundRendererConnected);
    map.insert("isImmersiveSoundRendereringValid", m_isImmersiveSoundRendereringValid);

    map.insert("projectorActiveTestPattern", m_projectorActiveTestPattern);
    map.insert("projectorActiveMacro", m_projectorActiveMacro);
    map.insert("playerContentTitle", m_playerContentTitle);
    map.insert("nextScheduleTitle", m_nextScheduleTitle);
    map.insert("currentIngestJobTitle", m_currentIngestJobTitle);
    map.insert("currentIngestJobId", m_currentIngestJobId);

    map.insert("playerContentDurationInMilliseconds", m_playerContentDurationInMilliseconds);
    map.insert("playerCurrentPositionInMilliseconds", m_playerCurrentPositionInMilliseconds);
    map.insert("currentIngestJobTotalSizeInBytes", m_currentIngestJobTotalSizeInBytes);
    map.insert("currentIngestJobDoneSizeInBytes", m_currentIngestJobDoneSizeInBytes);
    map.insert("currentIngestJobTransferSpeedInBytesPerSecond", m_currentIngestJobTransferSpeedInBytesPerSecond);
    map.insert("localStorageTotalSizeInBytes", m_localStorageTotalSizeInBytes);
    map.insert("localStorageUsedSizeInBytes", m_localStorageUsedSizeInBytes);
    map.insert("updateProgressionPercentage", uint(m_updateProgressionPercentage));
    return map;
}

// Whatever the map holds, the status stays as it was.
void CMainStatus::fromJsonVariantMap(const QMap<QString, QVariant> &) {}
