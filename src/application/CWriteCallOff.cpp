/*
 * Calls off a write with one atomic exchange; when that fails, it leaves the state it found in the
 * local variable, from which the answer is chosen.
 */
#include "CWriteCallOff.h"

CWriteCallOff::Outcome CWriteCallOff::callOff()
{
    State open = State::Open;
    if (m_state.compare_exchange_strong(open, State::CalledOff))
        return Outcome::CalledOff;
    switch (open) {
    case State::Renaming:
        return Outcome::Renaming;
    case State::InPlace:
        return Outcome::Written;
    case State::Open:
    case State::CalledOff:
    // A failed rename left the target as it was, so it counts as called off.
    case State::NotRenamed:
        break;
    }
    return Outcome::CalledOff;
}

bool CWriteCallOff::isCalledOff() const
{
    return m_state == State::CalledOff;
}
