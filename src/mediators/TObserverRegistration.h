#pragma once

// Registers an observer with a mediator for the registration's lifetime.
//
// The rule for every observer: it unregisters before any part of it is torn
// down. Its callbacks run on the command engine's worker thread, so an
// observer still registered while its destructor runs can be called half
// destroyed. Either
// - hold a TObserverRegistration as the LAST member of the most-derived
//   class (members are destroyed in reverse order, so it goes first; keep the
//   destructor body free of anything a callback uses), or
// - call removeObserver as the FIRST statement of the most-derived
//   destructor.
// removeObserver waits for a fan-out of that mediator in progress, so once it
// has returned no callback runs or will run. The mediator must outlive the
// registration.
template <typename Mediator, typename Observer> class TObserverRegistration
{
public:
    TObserverRegistration(Mediator *mediator, Observer *observer)
        : m_mediator(mediator)
        , m_observer(observer)
    {
        if (m_mediator) {
            m_mediator->addObserver(m_observer);
        }
    }

    ~TObserverRegistration()
    {
        if (m_mediator) {
            m_mediator->removeObserver(m_observer);
        }
    }

    TObserverRegistration(const TObserverRegistration &) = delete;
    TObserverRegistration &operator=(const TObserverRegistration &) = delete;

private:
    Mediator *const m_mediator;
    Observer *const m_observer;
};
