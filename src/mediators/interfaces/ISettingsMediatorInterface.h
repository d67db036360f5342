#pragma once

#include <QString>

class CCertificateInformation;
class ISettingsObserverInterface;

// Certificates, the secure time, version details and the download-certificate
// flag. updateSettings, getSettings, settingsDefinition, certificateInfo and
// restoreSettings send nothing and report nothing.
// Requests queue one command on the command engine and return at once; the
// result reaches the registered observers on the engine's worker thread.
class ISettingsMediatorInterface
{
public:
    virtual ~ISettingsMediatorInterface() = default;
    virtual void addObserver(ISettingsObserverInterface *observer) = 0;
    virtual void removeObserver(ISettingsObserverInterface *observer) = 0;
    virtual void updateSettings() = 0;
    virtual void getSettings(QString part) = 0;
    virtual void settingsDefinition(QString part) = 0;
    virtual void getCertificate(QString kind) = 0;
    virtual void certificateInfo(CCertificateInformation *certificates) = 0;
    virtual void adjustSecureTime(unsigned long long adjustment) = 0;
    // The three arguments are not used.
    virtual void getSecureTime(unsigned long long time, int lowBound, int highBound) = 0;
    virtual void restoreSettings() = 0;
    virtual void getVersionDetails() = 0;
    virtual void IsDownloadCertificateEnabled() = 0;
};
