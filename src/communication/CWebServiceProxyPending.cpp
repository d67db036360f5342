// Operations whose conversions are not wired to the server yet: each logs
// that it is not available and returns 1 (a failure the caller does not show).
// Replace an operation here by its real form in the file of its area.

#include "CLogger.h"
#include "CWebServiceProxy.h"

namespace {

int notAvailable(const char *operation)
{
    CLogger::Debug(QStringLiteral("CWebServiceAdapter::%1() not available").arg(QLatin1String(operation)));
    return 1;
}

} // namespace

#define PENDING_OPERATION(name) { return notAvailable(#name); }

// System, storage and maintenance
int CWebServiceProxy::getStorageStatus(CStorageStatus &) PENDING_OPERATION(getStorageStatus)
int CWebServiceProxy::updateSettings(const QString &) PENDING_OPERATION(updateSettings)
int CWebServiceProxy::getSettings(const QString &, QString &) PENDING_OPERATION(getSettings)
int CWebServiceProxy::getCertificateList(CCertificateInformation *) PENDING_OPERATION(getCertificateList)
int CWebServiceProxy::getCertificate(QString, QString &) PENDING_OPERATION(getCertificate)
int CWebServiceProxy::getSettingsDefinition(QString &) PENDING_OPERATION(getSettingsDefinition)
int CWebServiceProxy::exportSecureLog(qint32, qint32) PENDING_OPERATION(exportSecureLog)
int CWebServiceProxy::getSecureLogExportStatus(CSecureLogExportStatus *) PENDING_OPERATION(getSecureLogExportStatus)
int CWebServiceProxy::getMonitoringInformation(CMonitoringInformation &) PENDING_OPERATION(getMonitoringInformation)
int CWebServiceProxy::getSecureTime(quint64 &, int &, int &) PENDING_OPERATION(getSecureTime)
int CWebServiceProxy::adjustSecureTime(int) PENDING_OPERATION(adjustSecureTime)
int CWebServiceProxy::restoreFactorySettings() PENDING_OPERATION(restoreFactorySettings)
int CWebServiceProxy::getErrorMessageMap(CErrorMessageMap &) PENDING_OPERATION(getErrorMessageMap)
int CWebServiceProxy::getErrorMessages(QString, QString &) PENDING_OPERATION(getErrorMessages)
int CWebServiceProxy::getErrorMessages(QString, CErrorMessageInformation *) PENDING_OPERATION(getErrorMessages)
int CWebServiceProxy::exportSystemLog() PENDING_OPERATION(exportSystemLog)
int CWebServiceProxy::getSystemLogExportStatus(CSystemLogExportStatus *) PENDING_OPERATION(getSystemLogExportStatus)
int CWebServiceProxy::restoreFactoryWebApp() PENDING_OPERATION(restoreFactoryWebApp)
int CWebServiceProxy::uploadSettingsDefinition(QString) PENDING_OPERATION(uploadSettingsDefinition)
int CWebServiceProxy::testSettings(QString) PENDING_OPERATION(testSettings)
int CWebServiceProxy::restorePartialFactorySettings(QString) PENDING_OPERATION(restorePartialFactorySettings)
int CWebServiceProxy::isDownloadCertificateEnabled(bool &) PENDING_OPERATION(isDownloadCertificateEnabled)
int CWebServiceProxy::configureRAID() PENDING_OPERATION(configureRAID)
int CWebServiceProxy::getRAIDStatus(CRAIDStatus *) PENDING_OPERATION(getRAIDStatus)
int CWebServiceProxy::identifyHDDFromRAID(int, bool) PENDING_OPERATION(identifyHDDFromRAID)
int CWebServiceProxy::reboot(QString) PENDING_OPERATION(reboot)
int CWebServiceProxy::startFileSystemCheck(QStringList) PENDING_OPERATION(startFileSystemCheck)
int CWebServiceProxy::getFileSystemCheckStatus(CFileSystemCheckStatus *) PENDING_OPERATION(getFileSystemCheckStatus)
int CWebServiceProxy::getTestSettingsStatus(CTestSettingsStatus *) PENDING_OPERATION(getTestSettingsStatus)
int CWebServiceProxy::getFileSystemCheckOptions(QStringList &) PENDING_OPERATION(getFileSystemCheckOptions)
int CWebServiceProxy::cancelFileSystemCheck() PENDING_OPERATION(cancelFileSystemCheck)
int CWebServiceProxy::getMonitoringDefinition(CMonitoringDefinition *) PENDING_OPERATION(getMonitoringDefinition)
int CWebServiceProxy::getMonitoringValues(qint32 &, QList<int> *) PENDING_OPERATION(getMonitoringValues)
