#pragma once

#include <QString>

// What the server adapter takes from the console's deployment: whether the
// server's host name is checked against its certificate, and the monitoring
// account's password. The start routine reads them (readDeployment) and
// hands them to the factory; an adapter built from these values reads no
// file and no setting of its own.
struct CAdapterSettings
{
    // True skips the check of the server's host name against its
    // certificate; the certificate chain is checked whatever it says.
    bool skipHostNameCheck = false;
    // Empty: no monitoring login (a warning is logged when one is due).
    QString monitorPassword;

    // The switch from the settings file (CWebServiceProxy::SKIP_HOST_NAME_CHECK_KEY,
    // "true" in any case skips the check) and the password from the
    // monitoring password file (CMonitorAccount::readPassword).
    static CAdapterSettings readDeployment(const QString &monitorPasswordFile);
    // The switch alone, from the settings file.
    static bool readSkipHostNameCheck();
};
