#pragma once

#include <QMutex>
#include <QQueue>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

class ICommandInterface;
class ISmsCommunicationInterface;

// The worker thread that runs every server request, one command after
// another in the order they were handed in. Each wake-up takes the whole
// queue as one batch; a batch once taken always runs to its end.
//
// Locks: m_queueMutex guards the queue (held only to append one command or to
// take them all), m_threadMutex guards the run flag; when both are held the
// queue mutex is taken first.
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

    void setThreadRunnable(bool runnable);
    bool getThreadRunnable();

    // When set, the server interface reconnects (if needed) before each command.
    void setAutoConnect(bool autoConnect);

protected:
    void run() override;
    void executeCommands(QQueue<ICommandInterface *> &batch);
    void wakeThread();
    void cleanUp();

    ISmsCommunicationInterface *const m_smsComHandle;

private:
    QMutex m_threadMutex;
    QWaitCondition m_waitCondition;
    QMutex m_queueMutex;
    QQueue<ICommandInterface *> m_commandQueue;
    std::atomic<bool> m_autoConnect {false};
    bool m_threadRunnable = false;
};
