#include "CCommandEngineCore.h"

#include "CBulkReadRoad.h"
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

CCommandEngineCore::CCommandEngineCore(
    ISmsCommunicationInterface *smsComHandle, ISmsCommunicationInterface *bulkReads)
    : m_smsComHandle(smsComHandle)
{
    if (bulkReads)
        m_bulkRoad = std::make_unique<CBulkReadRoad>(bulkReads, this, smsComHandle);
}

CCommandEngineCore::~CCommandEngineCore()
{
    quitThread();
}

quint64 CCommandEngineCore::addCommand(ICommandInterface *command)
{
    bool wake = false;
    quint64 place = 0;
    {
        std::lock_guard<std::mutex> locker(m_queueMutex);
        m_commandQueue.push_back(command);
        place = ++m_queued;
        wake = takeSleeper();
    }
    if (wake)
        wakeSleeper();
    return place;
}

void CCommandEngineCore::addRead(ReadMaker make)
{
    if (m_bulkRoad)
        m_bulkRoad->addRead(std::move(make));
    else
        addCommand(make(m_smsComHandle));
}

void CCommandEngineCore::addToEach(const ReadMaker &make)
{
    addCommand(make(m_smsComHandle));
    if (m_bulkRoad)
        m_bulkRoad->addCommand(make(m_bulkRoad->m_smsComHandle));
}

void CCommandEngineCore::followServer(std::function<bool(ISmsCommunicationInterface *)> connect)
{
    if (m_bulkRoad)
        m_bulkRoad->followServer(std::move(connect));
}

quint64 CCommandEngineCore::queuedCount()
{
    std::lock_guard<std::mutex> locker(m_queueMutex);
    return m_queued;
}

bool CCommandEngineCore::waitUntilRun(quint64 count)
{
    if (m_run.load() >= count)
        return true;
    // Counted before the check: a command that ends after it sees the waiter.
    ++m_runWaiters;
    std::unique_lock<std::mutex> locker(m_runMutex);
    m_runDone.wait(locker, [&] { return m_run.load() >= count || !getThreadRunnable(); });
    --m_runWaiters;
    return m_run.load() >= count;
}

void CCommandEngineCore::wakeRunWaiters()
{
    if (m_runWaiters.load() == 0)
        return;
    // Taken so that a waiter between its check and its sleep is not missed.
    { std::lock_guard<std::mutex> locker(m_runMutex); }
    m_runDone.notify_all();
}

bool CCommandEngineCore::workersRunning() const
{
    return isRunning() || (m_bulkRoad && m_bulkRoad->isRunning());
}

bool CCommandEngineCore::bulkRoadReady() const
{
    return m_bulkRoad && m_bulkRoad->ready();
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
    // The second worker runs while this one does; the run flag is up for
    // both already.
    if (m_bulkRoad)
        m_bulkRoad->start(QThread::InheritPriority);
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
        ++m_run;
        wakeRunWaiters();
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
    wakeRunWaiters();
    // The bulk worker's reads are broken off rather than waited for: they
    // change nothing. It is joined once this worker, which starts it, has
    // ended; what it handed here meanwhile is dropped with the rest.
    if (m_bulkRoad)
        m_bulkRoad->requestStop();
    wait();
    if (m_bulkRoad)
        m_bulkRoad->quitThread();
    cleanUp();
}

void CCommandEngineCore::requestStop()
{
    {
        std::lock_guard<std::mutex> locker(m_breakMutex);
        setThreadRunnable(false);
        m_callsBrokenOff.store(true);
        if (m_smsComHandle)
            m_smsComHandle->abortCalls();
    }
    wakeThread();
    wakeRunWaiters();
    if (m_bulkRoad)
        m_bulkRoad->requestStop();
}

void CCommandEngineCore::breakOffQueued()
{
    if (m_bulkRoad)
        m_bulkRoad->breakOffQueued();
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
        m_callsBrokenOff.store(true);
        m_smsComHandle->abortCalls();
        m_commandQueue.push_back(new CAllowCallsMarker(this));
        ++m_queued;
        wake = takeSleeper();
    }
    if (wake)
        wakeSleeper();
}

void CCommandEngineCore::allowCallsAgain()
{
    std::lock_guard<std::mutex> locker(m_breakMutex);
    if (getThreadRunnable() && m_smsComHandle) {
        m_smsComHandle->allowCalls();
        m_callsBrokenOff.store(false);
    }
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
    if (m_bulkRoad)
        m_bulkRoad->setThreadRunnable(runnable);
    if (runnable)
        m_callsBrokenOff.store(false);
}

bool CCommandEngineCore::getThreadRunnable()
{
    return m_threadRunnable.load();
}

void CCommandEngineCore::setAutoConnect(bool autoConnect)
{
    m_autoConnect.store(autoConnect);
}
