/*
 * Parks a thread inside a functor queued to its event loop, which signals m_entered and then
 * blocks on m_gate until release() or the watch thread of letGoIfWaitedFor() opens the gate.
 */
#include "ThreadHold.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

namespace PendrelTest {

namespace {
// How long the hold waits for its thread to take it.
constexpr int EnterMs = 30000;
} // namespace

ThreadHold::ThreadHold(QThread *thread)
{
    if (!thread)
        return;
    auto *context = new QObject;
    context->moveToThread(thread);
    auto gate = m_gate;
    auto entered = m_entered;
    QMetaObject::invokeMethod(
        context,
        [context, gate, entered] {
            entered->release();
            gate->acquire();
            delete context;
        },
        Qt::QueuedConnection);
    m_holding = entered->tryAcquire(1, EnterMs);
}

ThreadHold::~ThreadHold()
{
    release();
}

void ThreadHold::release()
{
    if (m_watch.joinable()) {
        m_released->release();
        // Once the watch thread has ended, m_letGo is final: if it is set, the gate is open
        // already, and clearing m_holding keeps it from being released a second time.
        m_watch.join();
        if (*m_letGo)
            m_holding = false;
    }
    if (m_holding)
        m_gate->release();
    m_holding = false;
}

void ThreadHold::letGoIfWaitedFor(int timeoutMs)
{
    if (!m_holding || m_watch.joinable())
        return;
    auto gate = m_gate;
    auto released = m_released;
    auto letGo = m_letGo;
    m_watch = std::thread([gate, released, letGo, timeoutMs] {
        if (released->tryAcquire(1, timeoutMs))
            return;
        *letGo = true;
        gate->release();
    });
}

} // namespace PendrelTest
