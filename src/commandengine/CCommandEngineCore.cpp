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
    bool wake = false;
    {
        std::lock_guard<std::mutex> locker(m_queueMutex);
        m_commandQueue.push_back(command);
        wake = takeSleeper();
    }
    if (wake)
        wakeSleeper();
}

bool CCommandEngineCore::takeSleeper()
{
    const bool sleeps = m_workerSleeps;
    m_workerSleeps = false;
    return sleeps;
}

void CCommandEngineCore::wakeSleeper()
{
    m_wakeUp.release();
}

void CCommandEngineCore::run()
{
    // The worker's batch: its storage goes back to the queue at each swap.
    std::vector<ICommandInterface *> batch;
    while (getThreadRunnable()) {
        bool sleep = false;
        {
            std::lock_guard<std::mutex> locker(m_queueMutex);
            // The flag is read under the queue mutex: a stop clears it before
            // taking this mutex to wake us, so the wake-up cannot be missed.
            sleep = m_commandQueue.empty() && getThreadRunnable();
            if (sleep)
                m_workerSleeps = true;
            else
                batch.swap(m_commandQueue);
        }
        if (sleep) {
            // Whoever cleared the flag releases the semaphore once. One wait
            // only: whatever woke us, the queue is taken as it is.
            m_wakeUp.acquire();
            std::lock_guard<std::mutex> locker(m_queueMutex);
            batch.swap(m_commandQueue);
        }
        executeCommands(batch);
    }
}

void CCommandEngineCore::executeCommands(std::vector<ICommandInterface *> &batch)
{
    for (ICommandInterface *command : batch) {
        if (m_autoConnect.load(std::memory_order_relaxed) && m_smsComHandle) {
            m_smsComHandle->autoConnect();
        }
        command->execute();
        delete command;
    }
    batch.clear();
}

void CCommandEngineCore::wakeThread()
{
    bool wake = false;
    {
        std::lock_guard<std::mutex> locker(m_queueMutex);
        wake = takeSleeper();
    }
    if (wake)
        wakeSleeper();
}

void CCommandEngineCore::quitThread()
{
    setThreadRunnable(false);
    wakeThread();
    wait();
    cleanUp();
}

void CCommandEngineCore::requestStop()
{
    setThreadRunnable(false);
    wakeThread();
    if (m_smsComHandle)
        m_smsComHandle->abortCalls();
}

void CCommandEngineCore::cleanUp()
{
    std::vector<ICommandInterface *> dropped;
    {
        std::lock_guard<std::mutex> locker(m_queueMutex);
        dropped.swap(m_commandQueue);
    }
    for (ICommandInterface *command : dropped)
        delete command;
}

void CCommandEngineCore::setThreadRunnable(bool runnable)
{
    m_threadRunnable.store(runnable);
}

bool CCommandEngineCore::getThreadRunnable()
{
    return m_threadRunnable.load();
}

void CCommandEngineCore::setAutoConnect(bool autoConnect)
{
    m_autoConnect.store(autoConnect);
}
