#pragma once

#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <mutex>
#include <vector>

class ICommandInterface;
class ISmsCommunicationInterface;

// The worker thread that runs every server request, one command after
// another in the order they were handed in. Each wake-up takes the whole
// queue as one batch; a batch once taken always runs to its end.
//
// The queue mutex guards the queue and the flag that the worker sleeps; it
// is held only to append one command or to take them all, never while a
// thread is woken or sleeps, so a woken worker does not at once block on it
// again. The worker sleeps on a semaphore outside the mutex: it wakes
// without taking the mutex back as a condition variable would (which costs
// a further system call on each wake-up). A request wakes the worker only
// when it sleeps, one release per sleep. The queue and the batch swap their
// storage, so a request allocates nothing but its command.
class CCommandEngineCore : public QThread
{
public:
    explicit CCommandEngineCore(ISmsCommunicationInterface *smsComHandle);
    ~CCommandEngineCore() override;

    // Takes ownership of the command and queues it; callable from any thread,
    // never waits for the command to run.
    void addCommand(ICommandInterface *command);

    // Stops the worker and joins it (the batch in progress finishes), then
    // deletes the commands still queued without running them.
    void quitThread();
    // Stops the worker without waiting: it is told to stop and the server
    // interface breaks off the request under way (its connection is shut
    // down) and every later one, so the rest of the batch fails at once and
    // the worker ends without waiting for a server that does not answer.
    // The interface stays so until its allowCalls(). Callable from any
    // thread; isRunning() tells when the worker has ended, quitThread()
    // then joins it at once.
    void requestStop();
    // Breaks off the requests of a session the console leaves, without
    // waiting: the request under way ends at once and every command queued
    // now fails without reaching the server (result 1, reported to its
    // notifier as usual). Commands queued from now on run as ever: a marker
    // queued behind the failing ones allows calls again, unless the engine
    // is stopping by then. Callable from any thread.
    void breakOffQueued();

    void setThreadRunnable(bool runnable);
    bool getThreadRunnable();

    // When set, the server interface reconnects (if needed) before each command.
    void setAutoConnect(bool autoConnect);

protected:
    void run() override;
    void executeCommands(std::vector<ICommandInterface *> &batch);
    void wakeThread();
    // Under the queue mutex: whether the worker sleeps; it is then woken
    // (wakeSleeper()) once the mutex is released.
    bool takeSleeper();
    void wakeSleeper();
    void cleanUp();
    // The marker's step (worker thread): calls go again, unless a stop came.
    void allowCallsAgain();

    ISmsCommunicationInterface *const m_smsComHandle;

private:
    std::mutex m_queueMutex;
    QSemaphore m_wakeUp; // released once per sleep of the worker
    std::vector<ICommandInterface *> m_commandQueue;
    bool m_workerSleeps = false; // under m_queueMutex
    std::atomic<bool> m_autoConnect {false};
    std::atomic<bool> m_threadRunnable {false};
    // Orders a stop's break-off and a marker allowing calls again: a marker
    // never undoes a stop.
    std::mutex m_breakMutex;

    class CAllowCallsMarker;
};
