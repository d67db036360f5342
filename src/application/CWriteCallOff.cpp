#include "CWriteCallOff.h"

bool CWriteCallOff::callOff()
{
    std::lock_guard<std::mutex> locker(m_mutex);
    if (m_inPlace)
        return false;
    m_calledOff = true;
    return true;
}

bool CWriteCallOff::isCalledOff() const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return m_calledOff;
}
