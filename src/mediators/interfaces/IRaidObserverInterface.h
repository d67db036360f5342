#pragma once

#include <QStringList>

class CFileSystemCheckStatus;
class CRAIDStatus;

// Results of the RAID, reboot and file-system check requests. Nothing is
// deleted through this interface.
// Called on the command engine's worker thread while the mediator fans a
// result out: copy what you keep at once (records are valid only during the
// call), hand it to the GUI thread through a queued signal and touch no
// widget here. Unregister before teardown (see TObserverRegistration).
class IRaidObserverInterface
{
public:
    virtual void notifyGetRAIDStatus(int result, CRAIDStatus *status) = 0;
    virtual void notifyConfigureRAID(int result) = 0;
    virtual void notifyIdentifyHDDFromRAID(int result) = 0;
    virtual void notifyReboot(int result) = 0;
    virtual void notifyStartFileSystemCheck(int result) = 0;
    virtual void notifyFileSystemCheckStatus(int result, CFileSystemCheckStatus *status) = 0;
    virtual void notifyFileSystemCheckOptions(int result, QStringList options) = 0;

protected:
    ~IRaidObserverInterface() = default;
};
