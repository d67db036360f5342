#pragma once

#include <QString>
#include <QStringList>

class IRaidObserverInterface;

// The server's RAID, disk identification, reboot and file-system check.
// Requests queue one command on the command engine and return at once; the
// result reaches the registered observers on the engine's worker thread.
class IRaidMediatorInterface
{
public:
    virtual ~IRaidMediatorInterface() = default;
    virtual void addObserver(IRaidObserverInterface *observer) = 0;
    virtual void removeObserver(IRaidObserverInterface *observer) = 0;
    virtual void configureRAID() = 0;
    virtual void getRAIDStatus() = 0;
    virtual void identifyHDDFromRAID(int port, bool ledOn) = 0;
    virtual void reboot(QString options) = 0;
    virtual void fileSystemCheckStatus() = 0;
    virtual void fileSystemCheckOptions() = 0;
    virtual void startFileSystemCheck(QStringList options) = 0;
    virtual void cancelFileSystemCheck() = 0;
};
