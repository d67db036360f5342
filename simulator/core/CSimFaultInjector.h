#pragma once

#include "CSimFault.h"

#include <list>
#include <mutex>
#include <optional>
#include <string>

// The faults waiting for requests. A rule names an operation (or none: any
// operation) and how many of the next matching calls it hits (0: every call
// until cleared). The oldest matching rule wins; only one fault applies to a
// request.
class CSimFaultInjector
{
public:
    // False (and nothing added) for an operation the service does not
    // declare, or a result override of 1.
    bool add(const std::string &operation, const CSimFault &fault, int times = 1);
    bool addForAny(const CSimFault &fault, int times = 1) { return add(std::string(), fault, times); }
    void clear();
    std::size_t pending() const;

    // The fault for this call of the operation, counting it; nothing when no
    // rule matches.
    std::optional<CSimFault> take(const std::string &operation);

private:
    struct Rule
    {
        std::string operation;
        CSimFault fault;
        int remaining; // 0: unlimited
    };

    mutable std::mutex m_mutex;
    std::list<Rule> m_rules;
};
