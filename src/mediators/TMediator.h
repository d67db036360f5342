#pragma once

#include "ICommandHandlerInterface.h"
#include "TObserverList.h"

// The part every mediator shares: the command engine's request interface,
// which it forwards requests to (the command manager's stable one, which
// drops a request while no engine runs), and the list of its observers.
// A mediator keeps no data of its domain.
template <typename MediatorInterface, typename ObserverInterface> class TMediator : public MediatorInterface
{
public:
    explicit TMediator(ICommandHandlerInterface *commandHandler)
        : m_commandHandler(commandHandler)
    { }

    TMediator(const TMediator &) = delete;
    TMediator &operator=(const TMediator &) = delete;

    void addObserver(ObserverInterface *observer) override { m_observerList.add(observer); }
    void removeObserver(ObserverInterface *observer) override { m_observerList.remove(observer); }

protected:
    ICommandHandlerInterface *const m_commandHandler;
    TObserverList<ObserverInterface> m_observerList;
};
