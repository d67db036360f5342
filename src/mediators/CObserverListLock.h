#pragma once

#include <QMutex>
#include <qnamespace.h>

#include <atomic>

// The lock of one observer list. A fan-out holds it for its whole loop, so a
// thread that adds or removes an observer meanwhile waits until the fan-out
// has ended: once removeObserver returns, no callback to that observer runs.
// The thread running the fan-out may come back in from an observer's callback
// (to add or remove itself or another observer): it then works under the lock
// it already holds instead of locking again.
class CObserverListLock
{
public:
    enum Purpose { Edit, FanOut };

    // Holds the lock for one edit or one fan-out, unless this thread holds it
    // already for a fan-out further up its stack.
    class Guard
    {
    public:
        Guard(CObserverListLock &lock, Purpose purpose);
        ~Guard();

        Guard(const Guard &) = delete;
        Guard &operator=(const Guard &) = delete;

    private:
        CObserverListLock &m_lock;
        bool m_locked = false;
    };

private:
    QMutex m_mutex;
    // The thread whose fan-out holds m_mutex, or null.
    std::atomic<Qt::HANDLE> m_fanOutThread {nullptr};
};
