#include "CApplicationObjects.h"

#include "CAdapterSettings.h"
#include "CApplication.h"
#include "CCommandManager.h"
#include "CMonitorAccount.h"
#include "CRemoteAccessFactory.h"
#include "CSmsMediatorManager.h"

CApplicationObjects::CApplicationObjects() = default;

CApplicationObjects::~CApplicationObjects() = default;

CApplicationObjects &CApplicationObjects::instance()
{
    // Kept to the end of the process on purpose: no worker thread runs past
    // cleanUp, and tearing the adapter down while the process exits would
    // only race the logging facade's own shut-down.
    static CApplicationObjects *const objects = new CApplicationObjects;
    return *objects;
}

void CApplicationObjects::init(const QString &host, int port)
{
    const QString applicationPath = CApplication::getApplicationPath();
    // The server adapter is built for the first run's host and port and
    // kept across restarts.
    if (!m_accessManager) {
        m_accessManager = std::make_unique<CRemoteAccessFactory>(
            host, port, applicationPath + QStringLiteral("certificate/cacert.pem"),
            CAdapterSettings::readDeployment(CMonitorAccount::defaultFilePath()));
    }
    if (!m_cmdManager)
        m_cmdManager = std::make_unique<CCommandManager>();
    m_cmdManager->init(m_accessManager->getSmsComHandle(), m_accessManager->getBulkReadHandle());
    // The old mediators go before the new ones are built.
    CApplication::m_smsMediator = nullptr;
    m_smsMediator.reset();
    m_smsMediator = std::make_unique<CSmsMediatorManager>(m_cmdManager->getCommandHandler());
    publish();
}

void CApplicationObjects::cleanUp()
{
    if (m_cmdManager)
        m_cmdManager->shutDown();
}

void CApplicationObjects::beginCleanUp()
{
    if (m_cmdManager)
        m_cmdManager->beginShutDown();
}

bool CApplicationObjects::cleanUpReady() const
{
    return !m_cmdManager || m_cmdManager->stopped();
}

void CApplicationObjects::destroyInstances()
{
    cleanUp();
    CApplication::m_accessManager = nullptr;
    CApplication::m_smsMediator = nullptr;
    CApplication::m_cmdManager = nullptr;
    m_accessManager.reset();
    m_smsMediator.reset();
    m_cmdManager.reset();
}

void CApplicationObjects::publish()
{
    CApplication::m_accessManager = m_accessManager.get();
    CApplication::m_cmdManager = m_cmdManager.get();
    CApplication::m_smsMediator = m_smsMediator.get();
}
