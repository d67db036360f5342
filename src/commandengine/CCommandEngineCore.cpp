#include "CCommandEngineCore.h"

#include "ICommandInterface.h"
#include "ISmsCommunicationInterface.h"

// Queued behind the commands a break-off fails: once the worker reaches it,
// the commands queued after it reach the server again.
class CCommandEngineCore::CAllowCallsMarker : public ICommandInterface
{
public:
    explicit CAllowCallsMarker(CCommandEngineCore *engine)
        : m_engine(engine)
    { }
    int execute() override
    {
        m_engine->allowCallsAgain();
        return 0;
    }

private:
    CCommandEngineCore *const m_engine;
};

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
    {
        std::lock_guard<std::mutex> locker(m_breakMutex);
        setThreadRunnable(false);
        if (m_smsComHandle)
            m_smsComHandle->abortCalls();
    }
    wakeThread();
}

void CCommandEngineCore::breakOffQueued()
{
    if (!m_smsComHandle)
        return;
    std::lock_guard<std::mutex> breakLocker(m_breakMutex);
    if (!getThreadRunnable())
        return; // stopping: nothing is to go again
    bool wake = false;
    {
        // The calls are broken off before the marker is queued, both under
        // the queue mutex: every command queued before the marker fails,
        // none queued after it.
        std::lock_guard<std::mutex> locker(m_queueMutex);
        m_smsComHandle->abortCalls();
        m_commandQueue.push_back(new CAllowCallsMarker(this));
        wake = takeSleeper();
    }
    if (wake)
        wakeSleeper();
}

void CCommandEngineCore::allowCallsAgain()
{
    std::lock_guard<std::mutex> locker(m_breakMutex);
    if (getThreadRunnable() && m_smsComHandle)
        m_smsComHandle->allowCalls();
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
