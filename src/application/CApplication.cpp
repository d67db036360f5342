/*
 * Holds the application path, the restart flag and the installed keeper of the other layers'
 * objects in static members. init() starts logging, creates the cache if there is none and then
 * hands host and port to the keeper, to which the clean-up calls are passed on as well. The path
 * has to be set before init(), which builds the logger's properties path from it.
 */
#include "CApplication.h"

#include "CCacheData.h"
#include "CLogger.h"
#include "IApplicationObjects.h"

#include <QtGlobal>

QString CApplication::m_strApplicationPath;

void CApplication::setApplicationPath(const QString &path)
{
    m_strApplicationPath = path;
    // The slash lets file names simply be appended: "/opt/app" becomes "/opt/app/". An empty path
    // stays empty, as a lone slash would mean the root directory.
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
IApplicationObjects *CApplication::m_applicationObjects = nullptr;

void CApplication::setApplicationObjects(IApplicationObjects *objects)
{
    m_applicationObjects = objects;
}

void CApplication::init(const QString &host, int port)
{
    CLogger::Init(loggerPropertiesPath(), QStringLiteral("pendrel"));
    if (!m_cache)
        m_cache = new CCacheData;
    if (m_applicationObjects)
        m_applicationObjects->init(host, port);
}

QString CApplication::loggerPropertiesPath()
{
    return m_strApplicationPath + QStringLiteral("logPendrel.properties");
}

void CApplication::cleanUp()
{
    if (m_applicationObjects)
        m_applicationObjects->cleanUp();
}

void CApplication::beginCleanUp()
{
    if (m_applicationObjects)
        m_applicationObjects->beginCleanUp();
}

bool CApplication::cleanUpReady()
{
    // With no keeper installed there is nothing to wait for, so the answer is true.
    return !m_applicationObjects || m_applicationObjects->cleanUpReady();
}

void CApplication::destroyInstances()
{
    // The engine stops first: it must not run on a server adapter that is
    // gone.
    cleanUp();
    delete m_cache;
    // The null pointer lets a later init() create a new cache.
    m_cache = nullptr;
    if (m_applicationObjects)
        m_applicationObjects->destroyInstances();
}

void CApplication::setRestartValue(bool restart)
{
    m_restartValue = restart;
}

bool CApplication::getRestartValue()
{
    return m_restartValue;
}
