/*
 * Takes the engine through its life and keeps the gate in step with it: init() lets the interfaces
 * make calls again, builds and attaches an engine if none exists, then starts the worker. A stop
 * is either shutDown() alone or two steps: beginShutDown() detaches and signals, the caller polls
 * stopped(), and shutDown() joins and deletes.
 */
#include "CCommandManager.h"

#include "CCommandEngine.h"
#include "ISmsCommunicationInterface.h"

#include <QCoreApplication>
#include <QThread>

namespace {
bool onGuiThread()
{
    // A missing application object counts as the GUI thread, so the assertions below also hold
    // before it exists and after it is gone.
    const QCoreApplication *application = QCoreApplication::instance();
    return !application || QThread::currentThread() == application->thread();
}
} // namespace

CCommandManager::CCommandManager() = default;

CCommandManager::~CCommandManager()
{
    shutDown();
}

void CCommandManager::init(ISmsCommunicationInterface *smsComHandle, ISmsCommunicationInterface *bulkReads)
{
    Q_ASSERT_X(onGuiThread(), "CCommandManager::init", "called outside the GUI thread");
    // The interfaces of a stopped run broke off their requests; this run's go.
    if (smsComHandle)
        smsComHandle->allowCalls();
    if (bulkReads)
        bulkReads->allowCalls();
    if (!m_commandHandler) {
        m_commandHandler = new CCommandEngine(smsComHandle, smsComHandle ? bulkReads : nullptr);
        m_gate.setEngine(m_commandHandler, smsComHandle);
    }
    // The run flag goes up before the thread starts, so that a stop at any
    // moment after this ends the worker.
    m_commandHandler->setThreadRunnable(true);
    m_commandHandler->start(QThread::InheritPriority);
}

void CCommandManager::shutDown()
{
    Q_ASSERT_X(onGuiThread(), "CCommandManager::shutDown", "called outside the GUI thread");
    if (!m_commandHandler) {
        return;
    }
    // Detached first, so that no request can reach the engine while it is joined and deleted
    // below.
    m_gate.setEngine(nullptr, nullptr);
    m_commandHandler->quitThread();
    delete m_commandHandler;
    m_commandHandler = nullptr;
}

void CCommandManager::beginShutDown()
{
    Q_ASSERT_X(onGuiThread(), "CCommandManager::beginShutDown", "called outside the GUI thread");
    if (!m_commandHandler)
        return;
    m_gate.setEngine(nullptr, nullptr);
    // The pointer stays set: stopped() still asks the engine, and shutDown() still has to join and
    // delete it.
    m_commandHandler->requestStop();
}

void CCommandManager::breakOffSession()
{
    if (m_commandHandler)
        m_commandHandler->breakOffQueued();
}

bool CCommandManager::stopped() const
{
    return !m_commandHandler || !m_commandHandler->workersRunning();
}

bool CCommandManager::bulkRoadReady() const
{
    return m_commandHandler && m_commandHandler->bulkRoadReady();
}

ICommandHandlerInterface *CCommandManager::getCommandHandler()
{
    return &m_gate;
}
