#include "CSimFaultInjector.h"

#include "CSimOperationList.h"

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
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rules.clear();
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
        const CSimFault fault = it->fault;
        if (it->remaining > 0 && --it->remaining == 0)
            m_rules.erase(it);
        return fault;
    }
    return std::nullopt;
}
