#pragma once

#include "CObserverListLock.h"

#include <QList>

// The registered observers of one mediator, in registration order, without
// duplicates and never null; not owned.
//
// notify calls one observer operation on every observer, in registration
// order, under the list's lock (see CObserverListLock). It walks a snapshot of
// the list, so an observer may add or remove observers from inside its
// callback; an observer removed meanwhile is skipped, one added meanwhile is
// first called by the next fan-out. Every argument reaches each observer as
// an lvalue: a parameter taken by value gives each observer its own copy, a
// record taken by pointer or reference is the very record received.
template <typename Observer> class TObserverList
{
public:
    void add(Observer *observer)
    {
        if (!observer) {
            return;
        }
        CObserverListLock::Guard guard(m_lock, CObserverListLock::Edit);
        if (!m_observers.contains(observer)) {
            m_observers.append(observer);
        }
    }

    void remove(Observer *observer)
    {
        CObserverListLock::Guard guard(m_lock, CObserverListLock::Edit);
        m_observers.removeAll(observer);
    }

    template <typename... Params, typename... Args>
    void notify(void (Observer::*operation)(Params...), Args &&...args)
    {
        CObserverListLock::Guard guard(m_lock, CObserverListLock::FanOut);
        const QList<Observer *> snapshot = m_observers;
        for (Observer *observer : snapshot) {
            if (m_observers.contains(observer)) {
                (observer->*operation)(args...);
            }
        }
    }

private:
    CObserverListLock m_lock;
    QList<Observer *> m_observers;
};
