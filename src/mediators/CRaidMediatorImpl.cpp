/*
 * Routes requests for storage upkeep and reboot to the command handler and passes their answers to
 * the observer list. The file-system check is spread over separate requests for its options,
 * start, status and cancelling, and this class enforces no order among them.
 */
#include "CRaidMediatorImpl.h"

// clang-format off
void CRaidMediatorImpl::configureRAID() { m_commandHandler->configureRAID(this); }
void CRaidMediatorImpl::getRAIDStatus() { m_commandHandler->getRAIDStatus(this); }
// One request serves both to switch the light on and to switch it off: (3, true) and later (3,
// false) for port 3. The port is not checked against the disks present.
void CRaidMediatorImpl::identifyHDDFromRAID(int port, bool ledOn) { m_commandHandler->identifyHDDFromRAID(this, port, ledOn); }
void CRaidMediatorImpl::reboot(QString options) { m_commandHandler->reboot(this, options); }
// This maps to a get call of the command handler; the check itself is begun by
// startFileSystemCheck.
void CRaidMediatorImpl::fileSystemCheckStatus() { m_commandHandler->getFileSystemCheckStatus(this); }
void CRaidMediatorImpl::fileSystemCheckOptions() { m_commandHandler->getFileSystemCheckOptions(this); }
void CRaidMediatorImpl::startFileSystemCheck(QStringList options) { m_commandHandler->startFileSystemCheck(this, options); }
void CRaidMediatorImpl::cancelFileSystemCheck() { m_commandHandler->cancelFileSystemCheck(this); }

void CRaidMediatorImpl::notifyGetRAIDStatus(int result, CRAIDStatus *status) { m_observerList.notify(&IRaidObserverInterface::notifyGetRAIDStatus, result, status); }
void CRaidMediatorImpl::notifyConfigureRAID(int result) { m_observerList.notify(&IRaidObserverInterface::notifyConfigureRAID, result); }
void CRaidMediatorImpl::notifyIdentifyHDDFromRAID(int result) { m_observerList.notify(&IRaidObserverInterface::notifyIdentifyHDDFromRAID, result); }
void CRaidMediatorImpl::notifyReboot(int result) { m_observerList.notify(&IRaidObserverInterface::notifyReboot, result); }
void CRaidMediatorImpl::notifyStartFileSystemCheck(int result) { m_observerList.notify(&IRaidObserverInterface::notifyStartFileSystemCheck, result); }
void CRaidMediatorImpl::notifyFileSystemCheckStatus(int result, CFileSystemCheckStatus *status) { m_observerList.notify(&IRaidObserverInterface::notifyFileSystemCheckStatus, result, status); }
void CRaidMediatorImpl::notifyFileSystemCheckOptions(int result, QStringList options) { m_observerList.notify(&IRaidObserverInterface::notifyFileSystemCheckOptions, result, options); }
// The result of a cancel goes no further than this method.
void CRaidMediatorImpl::notifyCancelFileSystemCheck(int) {}
// clang-format on
