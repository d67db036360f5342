/*
 * Picks the fault for a call from a list of rules kept in the order they were added, and queues
 * held requests as tickets, one list per operation. For a held request the serving thread calls
 * waitInGate() and, unless that reports it abandoned, finishHold(), which lets the next ticket
 * have its turn. One mutex guards rules and tickets, and one condition variable wakes the waiters
 * of every operation, each of which then looks at its own ticket again.
 */
#include "CSimFaultInjector.h"

#include "CSimOperationList.h"

#include <algorithm>
#include <chrono>

bool CSimFaultInjector::add(const std::string &operation, const CSimFault &fault, int times)
{
    if ((!operation.empty() && !CSimOperationList::isDeclared(operation)) || times < 0
        || (fault.kind == CSimFault::Kind::ResultCode && fault.resultCode == 1))
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rules.push_back({operation, fault, times});
    return true;
}

void CSimFaultInjector::clear()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_rules.clear();
        // The tickets stay listed, since their threads still wait their turn by them; a result
        // code given by an earlier release is kept.
        for (auto &operation : m_gate)
            for (Ticket &ticket : operation.second)
                ticket.released = true;
    }
    m_gateChanged.notify_all();
}

std::size_t CSimFaultInjector::pending() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_rules.size();
}

std::optional<CSimFault> CSimFaultInjector::take(const std::string &operation)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_rules.begin(); it != m_rules.end(); ++it) {
        if (!it->operation.empty() && it->operation != operation)
            continue;
        // Copied before the erase below destroys the rule. With times 2 the first hit leaves 1 and
        // the second reaches 0 and removes the rule; one added with 0 skips the countdown and
        // stays.
        const CSimFault fault = it->fault;
        if (it->remaining > 0 && --it->remaining == 0)
            m_rules.erase(it);
        return fault;
    }
    return std::nullopt;
}

std::size_t CSimFaultInjector::release(const std::string &operation, std::optional<unsigned int> resultCode)
{
    if (resultCode && *resultCode == 1)
        return 0;
    std::size_t released = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto tickets = m_gate.find(operation);
        if (tickets == m_gate.end())
            return 0;
        for (Ticket &ticket : tickets->second) {
            if (ticket.released)
                continue;
            ticket.released = true;
            ticket.resultCode = resultCode;
            ++released;
        }
    }
    m_gateChanged.notify_all();
    return released;
}

std::size_t CSimFaultInjector::held(const std::string &operation) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto tickets = m_gate.find(operation);
    if (tickets == m_gate.end())
        return 0;
    std::size_t count = 0;
    for (const Ticket &ticket : tickets->second)
        count += ticket.released ? 0 : 1;
    return count;
}

CSimFaultInjector::HoldOutcome CSimFaultInjector::waitInGate(const std::string &operation,
                                                             const std::function<bool()> &gone)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    std::list<Ticket> &tickets = m_gate[operation];
    const std::uint64_t number = m_nextTicket++;
    Ticket ticket;
    ticket.number = number;
    tickets.push_back(ticket);
    const auto mine = [&] {
        return std::find_if(tickets.begin(), tickets.end(), [&](const Ticket &t) { return t.number == number; });
    };
    for (;;) {
        const auto current = mine();
        // Its turn: released, and every earlier one has run.
        if (current->released && current == tickets.begin())
            return {false, current->resultCode};
        // Called with the mutex held, so `gone` must not call back into this object.
        if (gone()) {
            tickets.erase(current);
            lock.unlock();
            m_gateChanged.notify_all();
            return {true, std::nullopt};
        }
        // A closing connection signals nothing here, so the wait ends after 20 ms at the latest to
        // ask `gone` again.
        m_gateChanged.wait_for(lock, std::chrono::milliseconds(20));
    }
}

void CSimFaultInjector::finishHold(const std::string &operation)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::list<Ticket> &tickets = m_gate[operation];
        // The request that ran is still at the front, because waitInGate() returned without
        // erasing it; left there, it would block those behind it.
        if (!tickets.empty())
            tickets.pop_front();
    }
    m_gateChanged.notify_all();
}
