#pragma once

#include <QSemaphore>
#include <QThread>

#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class CBulkReadRoad;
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
//
// Given a second server interface, the engine has a second worker for the
// bulk reads (CBulkReadRoad, started by this worker): the large lists, which
// cost the worker seconds, never hold an operator's request. Stopping,
// breaking off and joining apply to both workers.
class CCommandEngineCore : public QThread
{
public:
    // A bulk read, built for the interface of the worker that runs it.
    using ReadMaker = std::function<ICommandInterface *(ISmsCommunicationInterface *)>;

    // bulkReads: the interface of the second worker (its own connection and
    // session); null: every request runs here.
    explicit CCommandEngineCore(
        ISmsCommunicationInterface *smsComHandle, ISmsCommunicationInterface *bulkReads = nullptr);
    ~CCommandEngineCore() override;

    // Takes ownership of the command and queues it; callable from any thread,
    // never waits for the command to run. Returns the command's place: the
    // count of commands queued here so far, itself included.
    quint64 addCommand(ICommandInterface *command);
    // Queues a bulk read on the second worker; without one, it is built and
    // queued here. It runs only once every command queued here before it has
    // run (a write, then its re-read, stay in order). Callable from any thread.
    void addRead(ReadMaker make);
    // Queues a command built for this worker's interface here and, with a
    // second worker, one built for that one's there, without waiting for
    // the commands queued here before it. Callable from any thread.
    void addToEach(const ReadMaker &make);
    // The operator's connection connects anew: the second worker's connects
    // the same way (calling `connect` on its interface) in its turn.
    void followServer(std::function<bool(ISmsCommunicationInterface *)> connect);
    // The count of commands queued so far.
    quint64 queuedCount();
    // Waits (any thread but this worker's) until `count` commands have run
    // here, or this worker is stopping; true when they have run.
    bool waitUntilRun(quint64 count);
    // How many wait now for commands queued here to run (waitUntilRun): bulk
    // reads waiting for the operator's requests asked before them.
    int runWaiters() const { return m_runWaiters.load(); }
    // This worker or the second one has not ended yet.
    bool workersRunning() const;
    // The second worker reads on a connection and session of its own now
    // (false without one, or while its reads come here).
    bool bulkRoadReady() const;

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
    // Between a break-off and its marker: calls fail (this worker's).
    bool callsBrokenOff() const { return m_callsBrokenOff.load(); }
    // Wakes whoever waits for a count of commands run (waitUntilRun).
    void wakeRunWaiters();

    ISmsCommunicationInterface *const m_smsComHandle;

private:
    std::mutex m_queueMutex;
    QSemaphore m_wakeUp; // released once per sleep of the worker
    std::vector<ICommandInterface *> m_commandQueue;
    bool m_workerSleeps = false; // under m_queueMutex
    std::atomic<bool> m_autoConnect {false};
    std::atomic<bool> m_threadRunnable {false};
    std::atomic<bool> m_callsBrokenOff {false};
    // Orders a stop's break-off and a marker allowing calls again: a marker
    // never undoes a stop.
    std::mutex m_breakMutex;
    // Commands queued (under m_queueMutex) and run here; those waiting for
    // a count run (waitUntilRun) are woken after each command while any waits.
    quint64 m_queued = 0;
    std::atomic<quint64> m_run {0};
    std::atomic<int> m_runWaiters {0};
    std::mutex m_runMutex;
    std::condition_variable m_runDone;
    // The second worker, for bulk reads; null without one.
    std::unique_ptr<CBulkReadRoad> m_bulkRoad;

    class CAllowCallsMarker;
};
