// The application object's operations on the long-lived objects of the
// other layers: the status cache, the remote-access factory, the command
// manager and the mediator manager.
#include "CApplication.h"

#include "CCacheData.h"
#include "CCommandManager.h"
#include "CLogger.h"
#include "CRemoteAccessFactory.h"
#include "CSmsMediatorManager.h"

void CApplication::init(const QString &host, int port)
{
    CLogger::Init(m_strApplicationPath + QStringLiteral("logPendrel.properties"), QStringLiteral("pendrel"));
    if (!m_cache)
        m_cache = new CCacheData;
    // The server adapter is built for the first run's host and port and
    // kept across restarts.
    if (!m_accessManager) {
        m_accessManager = new CRemoteAccessFactory(host, port,
                                                   m_strApplicationPath + QStringLiteral("certificate/cacert.pem"));
    }
    if (!m_cmdManager)
        m_cmdManager = new CCommandManager;
    m_cmdManager->init(m_accessManager->getSmsComHandle());
    delete m_smsMediator;
    m_smsMediator = new CSmsMediatorManager(m_cmdManager->getCommandHandler());
}

void CApplication::cleanUp()
{
    if (m_cmdManager)
        m_cmdManager->shutDown();
}

void CApplication::destroyInstances()
{
    // The engine stops first: it must not run on a server adapter that is
    // gone.
    cleanUp();
    delete m_cache;
    m_cache = nullptr;
    delete m_accessManager;
    m_accessManager = nullptr;
    delete m_smsMediator;
    m_smsMediator = nullptr;
    delete m_cmdManager;
    m_cmdManager = nullptr;
}
