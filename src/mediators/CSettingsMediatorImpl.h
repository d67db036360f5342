#pragma once

#include "ISettingsMediatorInterface.h"
#include "ISettingsNotifierInterface.h"
#include "ISettingsObserverInterface.h"
#include "TMediator.h"

// The mediator of certificates, the secure time, version details and the download-certificate flag: forwards
// the pages' requests to the command engine with itself as notifier and fans each result out to its
// observers. updateSettings, getSettings, settingsDefinition, certificateInfo, restoreSettings send nothing.
class CSettingsMediatorImpl : public TMediator<ISettingsMediatorInterface, ISettingsObserverInterface>,
                              public ISettingsNotifierInterface
{
public:
    using TMediator::TMediator;

    void updateSettings() override;
    void getSettings(QString) override;
    void settingsDefinition(QString) override;
    void getCertificate(QString kind) override;
    void certificateInfo(CCertificateInformation *) override;
    void adjustSecureTime(unsigned long long adjustment) override;
    void getSecureTime(unsigned long long, int, int) override;
    void restoreSettings() override;
    void getVersionDetails() override;
    void IsDownloadCertificateEnabled() override;

    void notifyUpdateSettings(int) override;
    void notifyGetSettings(int, QString) override;
    void notifySettingsDefinition(int, QString) override;
    void notifyCertificateInfo(int, CCertificateInformation *) override;
    void notifyCertificate(int result, QString certificate) override;
    void notifyAdjustSecureTime(int result) override;
    void notifyGetSecureTime(int result, quint64 time, int lowBound, int highBound) override;
    void notifyRestoreSettings(int) override;
    void notifyGetVersion(int, QString) override;
    void notifyGetVersionDetails(int result, QString details) override;
    void notifyRestoreWebApp(int) override;
    void notifyUploadSettingsDefinition(int) override;
    void notifyTestSettings(int) override;
    void notifyRestorePartialFactorySettings(int) override;
    void notifyIsDownloadCertificateEnabled(int result, bool enabled) override;
    void notifyGetTestSettingsStatus(int, CTestSettingsStatus *) override;
};
