#pragma once

#include <mutex>

// Lets one thread call off a file write that another runs (CFileWriter),
// up to the moment its new file takes the target's place: a write called
// off before leaves the target as it was, and one that took the place
// already is written. Either way the caller knows which, never a guess.
// Shared by both threads; the rename is made under its lock, so that a
// call-off waits at most for that one rename.
class CWriteCallOff
{
public:
    // Calls the write off unless its file has taken the target's place
    // already; false then: the target holds the new content.
    bool callOff();
    bool isCalledOff() const;

    // The writing thread: runs `rename` unless the write is called off
    // (false then, the rename not tried); its outcome, true once the file
    // is in place, stands against a later call-off.
    template<typename Rename>
    bool renameUnlessCalledOff(Rename rename, bool *renamed)
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        if (m_calledOff)
            return false;
        *renamed = rename();
        m_inPlace = *renamed;
        return true;
    }

private:
    mutable std::mutex m_mutex;
    bool m_calledOff = false;
    bool m_inPlace = false;
};
