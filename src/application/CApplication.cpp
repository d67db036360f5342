#include "CApplication.h"

#include <QtGlobal>

QString CApplication::m_strApplicationPath;

void CApplication::setApplicationPath(const QString &path)
{
    m_strApplicationPath = path;
    if (!m_strApplicationPath.isEmpty() && !m_strApplicationPath.endsWith(QLatin1Char('/')))
        m_strApplicationPath.append(QLatin1Char('/'));
}

QString CApplication::getApplicationPath()
{
    return m_strApplicationPath;
}

QString CApplication::defaultApplicationPath(const QString &executableName)
{
    const QString overridden = qEnvironmentVariable("PENDREL_APP_DIR");
    if (!overridden.isEmpty())
        return overridden;
    return QStringLiteral("/home/kvrn/sms/") + executableName;
}

CRemoteAccessFactory *CApplication::m_accessManager = nullptr;
CCommandManager *CApplication::m_cmdManager = nullptr;
CSmsMediatorManager *CApplication::m_smsMediator = nullptr;
bool CApplication::m_restartValue = false;

void CApplication::setRestartValue(bool restart)
{
    m_restartValue = restart;
}

bool CApplication::getRestartValue()
{
    return m_restartValue;
}
