#pragma once

#include <QSemaphore>

#include <atomic>
#include <memory>
#include <thread>

class QThread;

namespace PendrelTest {

// Holds a thread of the console (a kept show's reader or writer) until
// released: a call queued to it meanwhile waits its turn there, so that
// what happens while it runs is looked at without a race.
class ThreadHold
{
public:
    explicit ThreadHold(QThread *thread);
    ~ThreadHold();
    ThreadHold(const ThreadHold &) = delete;
    ThreadHold &operator=(const ThreadHold &) = delete;

    bool holding() const { return m_holding; }
    void release();
    // Before a step the test expects not to wait for the held thread: if it
    // does (the GUI thread blocks in a join), the hold lets go by itself
    // after timeoutMs, from a thread of its own, so that the test fails
    // (releasedWhileWaitedFor()) instead of hanging.
    void letGoIfWaitedFor(int timeoutMs);
    bool releasedWhileWaitedFor() const { return *m_letGo; }

private:
    std::shared_ptr<QSemaphore> m_gate = std::make_shared<QSemaphore>();
    std::shared_ptr<QSemaphore> m_entered = std::make_shared<QSemaphore>();
    std::shared_ptr<QSemaphore> m_released = std::make_shared<QSemaphore>();
    std::shared_ptr<std::atomic<bool>> m_letGo = std::make_shared<std::atomic<bool>>(false);
    std::thread m_watch;
    bool m_holding = false;
};

} // namespace PendrelTest
