#include "CCommandEngineCore.h"

#include "ICommandInterface.h"
#include "ISmsCommunicationInterface.h"

CCommandEngineCore::CCommandEngineCore(ISmsCommunicationInterface *smsComHandle)
    : m_smsComHandle(smsComHandle)
{ }

CCommandEngineCore::~CCommandEngineCore()
{
    quitThread();
}

void CCommandEngineCore::addCommand(ICommandInterface *command)
{
    QMutexLocker locker(&m_queueMutex);
    m_commandQueue.enqueue(command);
    m_waitCondition.wakeOne();
}

void CCommandEngineCore::run()
{
    while (getThreadRunnable()) {
        QQueue<ICommandInterface *> batch;
        {
            QMutexLocker locker(&m_queueMutex);
            // The flag is read under the queue mutex: a stop clears it before
            // taking this mutex to wake us, so the wake-up cannot be missed.
            // One wait only: whatever woke us, the queue is taken as it is.
            if (m_commandQueue.isEmpty() && getThreadRunnable()) {
                m_waitCondition.wait(&m_queueMutex);
            }
            batch.swap(m_commandQueue);
        }
        executeCommands(batch);
    }
}

void CCommandEngineCore::executeCommands(QQueue<ICommandInterface *> &batch)
{
    while (!batch.isEmpty()) {
        if (m_autoConnect.load() && m_smsComHandle) {
            m_smsComHandle->autoConnect();
        }
        ICommandInterface *command = batch.dequeue();
        command->execute();
        delete command;
    }
}

void CCommandEngineCore::wakeThread()
{
    QMutexLocker locker(&m_queueMutex);
    m_waitCondition.wakeOne();
}

void CCommandEngineCore::quitThread()
{
    setThreadRunnable(false);
    wakeThread();
    wait();
    cleanUp();
}

void CCommandEngineCore::cleanUp()
{
    QQueue<ICommandInterface *> dropped;
    {
        QMutexLocker locker(&m_queueMutex);
        dropped.swap(m_commandQueue);
    }
    qDeleteAll(dropped);
}

void CCommandEngineCore::setThreadRunnable(bool runnable)
{
    QMutexLocker locker(&m_threadMutex);
    m_threadRunnable = runnable;
}

bool CCommandEngineCore::getThreadRunnable()
{
    QMutexLocker locker(&m_threadMutex);
    return m_threadRunnable;
}

void CCommandEngineCore::setAutoConnect(bool autoConnect)
{
    m_autoConnect.store(autoConnect);
}
