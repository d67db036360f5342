#include "CCallBreaker.h"

#include <sys/socket.h>

bool CCallBreaker::noteSocket(int socket)
{
    // Noted first, then the flag read: an abort() that misses this socket
    // has set the flag before, and this sees it.
    m_socket.store(socket);
    return !m_aborted.load();
}

void CCallBreaker::forgetSocket(int socket)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    if (socket < 0 || m_socket.load() == socket)
        m_socket.store(-1);
}

void CCallBreaker::abort()
{
    m_aborted.store(true);
    std::lock_guard<std::mutex> locker(m_mutex);
    const int socket = m_socket.load();
    if (socket >= 0)
        ::shutdown(socket, SHUT_RDWR);
}

void CCallBreaker::allow()
{
    m_aborted.store(false);
}
