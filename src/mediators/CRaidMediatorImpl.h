#pragma once

#include "IRAIDStatusNotifierInterface.h"
#include "IRaidMediatorInterface.h"
#include "IRaidObserverInterface.h"
#include "TMediator.h"

// The mediator of the RAID, disk identification, reboot and file-system check: forwards the pages' requests
// to the command engine with itself as notifier and fans each result out to its observers.
class CRaidMediatorImpl : public TMediator<IRaidMediatorInterface, IRaidObserverInterface>,
                          public IRAIDStatusNotifierInterface
{
public:
    using TMediator::TMediator;

    void configureRAID() override;
    void getRAIDStatus() override;
    void identifyHDDFromRAID(int port, bool ledOn) override;
    void reboot(QString options) override;
    void fileSystemCheckStatus() override;
    void fileSystemCheckOptions() override;
    void startFileSystemCheck(QStringList options) override;
    void cancelFileSystemCheck() override;

    void notifyGetRAIDStatus(int result, CRAIDStatus *status) override;
    void notifyConfigureRAID(int result) override;
    void notifyIdentifyHDDFromRAID(int result) override;
    void notifyReboot(int result) override;
    void notifyStartFileSystemCheck(int result) override;
    void notifyFileSystemCheckStatus(int result, CFileSystemCheckStatus *status) override;
    void notifyFileSystemCheckOptions(int result, QStringList options) override;
    void notifyCancelFileSystemCheck(int) override;
};
