#pragma once

#include <atomic>
#include <mutex>

// Lets another thread break off the server adapter's request under way: the
// thread that runs the requests notes the socket it is about to wait on, and
// abort() shuts that socket down, so that its blocking wait returns at once.
// Once aborted, every later request fails before it is sent, until allow().
//
// A socket is shut down only while it is noted: the adapter forgets it
// before the socket is closed, so a number the system has given to another
// file since is never touched.
class CCallBreaker
{
public:
    // Request thread: the socket its next wait is on; false (and nothing
    // should be sent or waited for) once aborted.
    bool noteSocket(int socket);
    // Request thread, before the socket is closed.
    void forgetSocket(int socket);
    // Request thread: whether requests are broken off.
    bool aborted() const { return m_aborted.load(); }

    // Any thread.
    void abort();
    void allow();

private:
    std::mutex m_mutex;
    std::atomic<int> m_socket {-1};
    std::atomic<bool> m_aborted {false};
};
