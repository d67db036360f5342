#pragma once

#include "CSimFault.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <string>

// The faults waiting for requests. A rule names an operation (or none: any
// operation) and how many of the next matching calls it hits (0: every call
// until cleared). The oldest matching rule wins; only one fault applies to a
// request.
//
// The answer gate: a request that takes a hold() fault waits in the gate
// until release() names its operation. Released requests of one operation
// run in their arrival order; a release with a result code answers them
// with that code without running the operation. A request whose connection
// goes while it waits leaves the gate unanswered.
class CSimFaultInjector
{
public:
    // What a held request does once it leaves the gate.
    struct HoldOutcome
    {
        bool abandoned = false;                  // the connection went: no answer
        std::optional<unsigned int> resultCode; // answer this code instead of running
    };

    // False (and nothing added) for an operation the service does not
    // declare, or a result override of 1.
    bool add(const std::string &operation, const CSimFault &fault, int times = 1);
    bool addForAny(const CSimFault &fault, int times = 1) { return add(std::string(), fault, times); }
    // Also lets every held request run.
    void clear();
    std::size_t pending() const;

    // The fault for this call of the operation, counting it; nothing when no
    // rule matches.
    std::optional<CSimFault> take(const std::string &operation);

    // Lets the requests of the operation held now go, in arrival order;
    // with a code (any but 1) they are answered that code. Returns how many
    // were released.
    std::size_t release(const std::string &operation, std::optional<unsigned int> resultCode = std::nullopt);
    // How many requests of the operation wait in the gate, not yet released.
    std::size_t held(const std::string &operation) const;

    // The serving thread of a held request: waits for its release (checking
    // `gone` now and then), and for the earlier held requests of the
    // operation to finish; finishHold() must follow once it has run.
    HoldOutcome waitInGate(const std::string &operation, const std::function<bool()> &gone);
    void finishHold(const std::string &operation);

private:
    struct Ticket
    {
        std::uint64_t number = 0;
        bool released = false;
        std::optional<unsigned int> resultCode;
    };

    struct Rule
    {
        std::string operation;
        CSimFault fault;
        int remaining; // 0: unlimited
    };

    mutable std::mutex m_mutex;
    std::list<Rule> m_rules;
    std::condition_variable m_gateChanged;
    std::map<std::string, std::list<Ticket>> m_gate; // per operation, in arrival order
    std::uint64_t m_nextTicket = 0;
};
