#pragma once

#include <atomic>

// Lets one thread call off a file write that another runs (CFileWriter),
// up to the moment its new file is renamed over the target: a write called
// off before leaves the target as it was, one whose file took the place
// already is written. A call-off never waits for the writing thread: one
// that comes while the rename runs (a slow or stopped disk may hold it
// there for good) returns at once and says so; the target then holds the
// old content or the new, whole, and the writing thread alone learns which.
class CWriteCallOff
{
public:
    // What a call-off found.
    enum class Outcome {
        CalledOff, // the target stays as it was
        Written,   // the target holds the new content
        Renaming,  // the rename runs: old or new, not known yet
    };

    Outcome callOff();
    bool isCalledOff() const;

    // The writing thread: runs `rename` unless the write is called off
    // (false then, the rename not tried); its outcome, true once the file
    // is in place, stands against a later call-off.
    template<typename Rename>
    bool renameUnlessCalledOff(Rename rename, bool *renamed)
    {
        State open = State::Open;
        if (!m_state.compare_exchange_strong(open, State::Renaming))
            return false;
        *renamed = rename();
        m_state = *renamed ? State::InPlace : State::NotRenamed;
        return true;
    }

private:
    enum class State { Open, CalledOff, Renaming, InPlace, NotRenamed };
    std::atomic<State> m_state {State::Open};
};
