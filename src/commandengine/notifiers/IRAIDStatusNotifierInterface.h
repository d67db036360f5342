#pragma once

#include <QStringList>

class CFileSystemCheckStatus;
class CRAIDStatus;

// Results of the RAID, reboot and file-system check requests.
// Called on the command engine's worker thread; a record handed over by
// pointer or reference is valid only during the call.
class IRAIDStatusNotifierInterface
{
public:
    virtual ~IRAIDStatusNotifierInterface() = default;

    virtual void notifyGetRAIDStatus(int result, CRAIDStatus *status) = 0;
    virtual void notifyConfigureRAID(int result) = 0;
    virtual void notifyIdentifyHDDFromRAID(int result) = 0;
    virtual void notifyReboot(int result) = 0;
    virtual void notifyStartFileSystemCheck(int result) = 0;
    virtual void notifyFileSystemCheckStatus(int result, CFileSystemCheckStatus *status) = 0;
    virtual void notifyFileSystemCheckOptions(int result, QStringList options) = 0;
    virtual void notifyCancelFileSystemCheck(int result) = 0;
};
