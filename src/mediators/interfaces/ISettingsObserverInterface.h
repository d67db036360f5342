#pragma once

#include <QString>

class CCertificateInformation;

// Results of the certificate, secure time, version and download-certificate
// requests. Nothing is deleted through this interface.
// Called on the command engine's worker thread while the mediator fans a
// result out: copy what you keep at once (records are valid only during the
// call), hand it to the GUI thread through a queued signal and touch no
// widget here. Unregister before teardown (see TObserverRegistration).
class ISettingsObserverInterface
{
public:
    virtual void notifyUpdateSettings(int result) = 0;
    virtual void notifyGetSettings(int result, QString document) = 0;
    virtual void notifySettingsDefinition(int result, QString definition) = 0;
    virtual void notifyCertificate(int result, QString certificate) = 0;
    virtual void notifyCertificateInfo(int result, CCertificateInformation *certificates) = 0;
    virtual void notifyAdjustSecureTime(int result) = 0;
    virtual void notifyGetSecureTime(int result, quint64 time, int lowBound, int highBound) = 0;
    virtual void notifyRestoreSettings(int result) = 0;
    virtual void notifyGetVersionDetails(int result, QString details) = 0;
    virtual void notifyIsDownloadCertificateEnabled(int result, bool enabled) = 0;

protected:
    ~ISettingsObserverInterface() = default;
};
