/*
 * Passes requests about certificates, the secure time and version details to the command handler
 * and gives their answers to the observer list. Five of the answers go on to the observers, and
 * the rest end here. Nothing is remembered between a request and its answer.
 */
#include "CSettingsMediatorImpl.h"

// clang-format off
void CSettingsMediatorImpl::updateSettings() { }
void CSettingsMediatorImpl::getSettings(QString) { }
void CSettingsMediatorImpl::settingsDefinition(QString) { }
void CSettingsMediatorImpl::getCertificate(QString kind) { m_commandHandler->getCertificate(this, kind); }
void CSettingsMediatorImpl::certificateInfo(CCertificateInformation *) { }
// The notifier goes last in this call, while the other requests sent from here pass it first.
void CSettingsMediatorImpl::adjustSecureTime(unsigned long long adjustment) { m_commandHandler->adjustSecureTime(adjustment, this); }
// The arguments have no names because they do not go on; the time and its two bounds arrive with
// notifyGetSecureTime.
void CSettingsMediatorImpl::getSecureTime(unsigned long long, int, int) { m_commandHandler->getSecureTime(this); }
void CSettingsMediatorImpl::restoreSettings() { }
void CSettingsMediatorImpl::getVersionDetails() { m_commandHandler->getVersionDetails(this); }
void CSettingsMediatorImpl::IsDownloadCertificateEnabled() { m_commandHandler->isDownloadCertificateEnabled(this); }

void CSettingsMediatorImpl::notifyUpdateSettings(int) {}
void CSettingsMediatorImpl::notifyGetSettings(int, QString) {}
void CSettingsMediatorImpl::notifySettingsDefinition(int, QString) {}
void CSettingsMediatorImpl::notifyCertificateInfo(int, CCertificateInformation *) {}
// The kind that was asked for is not part of the answer, so an observer that requests several
// certificates has to keep track of which one it awaits.
void CSettingsMediatorImpl::notifyCertificate(int result, QString certificate) { m_observerList.notify(&ISettingsObserverInterface::notifyCertificate, result, certificate); }
void CSettingsMediatorImpl::notifyAdjustSecureTime(int result) { m_observerList.notify(&ISettingsObserverInterface::notifyAdjustSecureTime, result); }
// The bounds are neither compared with each other nor applied here.
void CSettingsMediatorImpl::notifyGetSecureTime(int result, quint64 time, int lowBound, int highBound) { m_observerList.notify(&ISettingsObserverInterface::notifyGetSecureTime, result, time, lowBound, highBound); }
void CSettingsMediatorImpl::notifyRestoreSettings(int) {}
void CSettingsMediatorImpl::notifyGetVersion(int, QString) {}
void CSettingsMediatorImpl::notifyGetVersionDetails(int result, QString details) { m_observerList.notify(&ISettingsObserverInterface::notifyGetVersionDetails, result, details); }
void CSettingsMediatorImpl::notifyRestoreWebApp(int) {}
void CSettingsMediatorImpl::notifyUploadSettingsDefinition(int) {}
void CSettingsMediatorImpl::notifyTestSettings(int) {}
void CSettingsMediatorImpl::notifyRestorePartialFactorySettings(int) {}
// The flag is passed on even when result reports a failure, so an observer should look at result
// first.
void CSettingsMediatorImpl::notifyIsDownloadCertificateEnabled(int result, bool enabled) { m_observerList.notify(&ISettingsObserverInterface::notifyIsDownloadCertificateEnabled, result, enabled); }
void CSettingsMediatorImpl::notifyGetTestSettingsStatus(int, CTestSettingsStatus *) {}
// clang-format on
