#pragma once

#include "Enumerations.h"

#include <QCoreApplication>
#include <QString>

class CMainStatus;
class CRAIDStatus;

// The values the status page shows for the storage, the RAID and the
// immersive sound renderer.
class CMonitoringTexts
{
    Q_DECLARE_TR_FUNCTIONS(CMonitoringTexts)

public:
    // The disk errors that mean a disk size mismatch, and the RAID error
    // that means a degraded RAID (codes of the error message map).
    static constexpr quint32 HddSizeMismatchNotUsedError = 10574;
    static constexpr quint32 HddSizeMismatchError = 10575;
    static constexpr quint32 RaidDegradedError = 10586;

    // The "Storage status" row from the last storage state and the RAID.
    static QString storageStatus(StorageState storageState, const CRAIDStatus &raid);
    // Whether a disk of the RAID reports a size mismatch.
    static bool hasHddMismatch(const CRAIDStatus &raid);
    // "No error", or the error message map's description of the code.
    static QString storageError(quint32 code);
    // Decimal gigabytes raised to the next hundredth, "%1 GB".
    static QString size(quint64 bytes);
    // The state of the immersive sound renderer from the main status.
    static QString immersiveSound(const CMainStatus &status);
};
