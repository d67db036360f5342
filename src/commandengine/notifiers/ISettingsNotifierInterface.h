#pragma once

#include <QString>
#include <QtGlobal>

class CCertificateInformation;
class CTestSettingsStatus;

// Results of the settings, certificate, secure time, version and factory
// restore requests.
// Called on the command engine's worker thread; a record handed over by
// pointer or reference is valid only during the call.
class ISettingsNotifierInterface
{
public:
    virtual ~ISettingsNotifierInterface() = default;

    virtual void notifyUpdateSettings(int result) = 0;
    virtual void notifyGetSettings(int result, QString document) = 0;
    virtual void notifySettingsDefinition(int result, QString definition) = 0;
    virtual void notifyCertificateInfo(int result, CCertificateInformation *certificates) = 0;
    virtual void notifyCertificate(int result, QString certificate) = 0;
    virtual void notifyAdjustSecureTime(int result) = 0;
    virtual void notifyGetSecureTime(int result, quint64 time, int lowBound, int highBound) = 0;
    virtual void notifyRestoreSettings(int result) = 0;
    virtual void notifyGetVersion(int result, QString version) = 0;
    virtual void notifyGetVersionDetails(int result, QString details) = 0;
    virtual void notifyRestoreWebApp(int result) = 0;
    virtual void notifyUploadSettingsDefinition(int result) = 0;
    virtual void notifyTestSettings(int result) = 0;
    virtual void notifyRestorePartialFactorySettings(int result) = 0;
    virtual void notifyIsDownloadCertificateEnabled(int result, bool enabled) = 0;
    virtual void notifyGetTestSettingsStatus(int result, CTestSettingsStatus *status) = 0;
};
