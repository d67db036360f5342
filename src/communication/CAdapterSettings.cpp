/*
 * Gathers what an adapter takes from the deployment in one call: the switch from the settings, the
 * password from its own file.
 */
#include "CAdapterSettings.h"

#include "CMonitorAccount.h"
#include "CUtil.h"
#include "CWebServiceProxy.h"

CAdapterSettings CAdapterSettings::readDeployment(const QString &monitorPasswordFile)
{
    CAdapterSettings settings;
    settings.skipHostNameCheck = readSkipHostNameCheck();
    settings.monitorPassword = CMonitorAccount::readPassword(monitorPasswordFile);
    return settings;
}

bool CAdapterSettings::readSkipHostNameCheck()
{
    // "TRUE" skips the check, while "1" or "yes" leaves it on.
    return CUtil::readSettingOption(QLatin1String(CWebServiceProxy::SKIP_HOST_NAME_CHECK_KEY), QStringLiteral("false"))
               .compare(QLatin1String("true"), Qt::CaseInsensitive)
           == 0;
}
