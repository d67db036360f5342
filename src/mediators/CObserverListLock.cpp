#include "CObserverListLock.h"

#include <QThread>

CObserverListLock::Guard::Guard(CObserverListLock &lock, Purpose purpose)
    : m_lock(lock)
{
    // Only this very thread can have stored its own id, so the unlocked read
    // is enough to tell whether it is inside its own fan-out.
    if (m_lock.m_fanOutThread.load() == QThread::currentThreadId()) {
        return;
    }
    m_lock.m_mutex.lock();
    m_locked = true;
    if (purpose == FanOut) {
        m_lock.m_fanOutThread.store(QThread::currentThreadId());
    }
}

CObserverListLock::Guard::~Guard()
{
    if (!m_locked) {
        return;
    }
    m_lock.m_fanOutThread.store(nullptr);
    m_lock.m_mutex.unlock();
}
