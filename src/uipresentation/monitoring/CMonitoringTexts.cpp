/*
 * Turns storage, RAID and main status values into the translated texts of the status page, holding
 * no state between calls.
 */
#include "CMonitoringTexts.h"

#include "CErrorMessageMapManager.h"
#include "CMainStatus.h"
#include "CRAIDStatus.h"
#include "CUtil.h"
#include "LocalNumber.h"

QString CMonitoringTexts::storageStatus(StorageState storageState, const CRAIDStatus &raid)
{
    QString text;
    // The order is the precedence: a rebuild hides every RAID error, even 10586; that code then
    // reads as degraded, another non-zero code shows the storage's own state, and 0 reads as
    // healthy.
    if (storageState == StorageState::Rebuilding)
        text = CUtil::getStorageStateString(StorageState::Rebuilding);
    else if (raid.getError() == RaidDegradedError)
        text = CUtil::getStorageStateString(StorageState::Degraded);
    else if (raid.getError() != 0)
        text = CUtil::getStorageStateString(storageState);
    else
        text = CUtil::getStorageStateString(StorageState::Healthy);
    if (hasHddMismatch(raid))
        text += tr(" - HDD mismatch");
    return text;
}

bool CMonitoringTexts::hasHddMismatch(const CRAIDStatus &raid)
{
    // The disk list is reached through this copy, which therefore has to live until the loop ends.
    CRAIDStatus copy(raid);
    const QVector<CHDDStatus> *disks = copy.getHDDStatusList();
    if (!disks)
        return false;
    for (const CHDDStatus &disk : *disks) {
        if (disk.getError() == HddSizeMismatchNotUsedError || disk.getError() == HddSizeMismatchError)
            return true;
    }
    return false;
}

QString CMonitoringTexts::storageError(quint32 code)
{
    if (code == 0)
        return tr("No error");
    return CErrorMessageMapManager::instance()->getErrorInfo(int(code)).getErrorDescription();
}

QString CMonitoringTexts::size(quint64 bytes)
{
    // In Qt's number formats 'g' with 6 means six significant digits: 1234.56 keeps its
    // hundredths, 12345.67 becomes 12345.7.
    return localNumber(CUtil::byteToGigaByte(bytes), 'g', 6) + QStringLiteral(" GB");
}

QString CMonitoringTexts::immersiveSound(const CMainStatus &status)
{
    // Each question counts once the ones before it are answered yes, so a renderer that is not
    // connected reads so whatever its later flags tell.
    if (!status.getIsImmersiveSoundConfigured())
        return tr("not configured");
    if (!status.getIsImmersiveSoundRendererConnected())
        return tr("not connected");
    if (!status.getIsImmersiveSoundContentSelected())
        return tr("connected");
    return status.getIsImmersiveSoundRendereringValid() ? tr("active") : tr("in error");
}
