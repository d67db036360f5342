/*
 * A player state machine driven purely by the nowMs its callers pass in. Commands first call
 * update() to finish elapsed delays and advance the position, then check mode, state and arguments
 * before changing anything. select() passes through SelectionInProgress to Stopped, play() through
 * PreparingToPlay to Playing, and recover() through RecoveryInProgress to Stopped; these delays
 * share m_timerEndMs. While playing, m_positionMs is the position as of m_playingSinceMs, so the
 * two have to move together.
 */
#include "CSimPlayer.h"

#include "CSimChangeTime.h"

namespace {

bool isOneOf(ns1__PlayerState state, std::initializer_list<ns1__PlayerState> states)
{
    for (ns1__PlayerState candidate : states) {
        if (state == candidate)
            return true;
    }
    return false;
}

} // namespace

const CSimPlayable *CSimPlayer::findPlayable(const std::string &id) const
{
    const auto found = m_playables.find(id);
    return found == m_playables.end() ? nullptr : &found->second;
}

// Looked up by id on each call, so an item no longer among the playables counts as no selection.
const CSimPlayable *CSimPlayer::selection() const
{
    return m_selectionId.empty() ? nullptr : findPlayable(m_selectionId);
}

bool CSimPlayer::hasSelection() const
{
    return selection() != nullptr;
}

bool CSimPlayer::operatorDriven() const
{
    return m_mode == ns1__PlayerMode2__Manual || m_mode == ns1__PlayerMode2__ManualRepeat;
}

// Also guarantees a non-null selection(), which changePosition() and the clip jumps dereference
// without a check of their own.
bool CSimPlayer::canMove() const
{
    return operatorDriven() && hasSelection()
           && isOneOf(m_state, {ns1__PlayerState__Stopped, ns1__PlayerState__Paused, ns1__PlayerState__Playing});
}

void CSimPlayer::changed(std::int64_t nowMs)
{
    m_lastChangeSeconds = simNextChangeTime(m_lastChangeSeconds, nowMs / 1000);
}

void CSimPlayer::selectionChanged(std::int64_t nowMs)
{
    m_selectionChangeSeconds = simNextChangeTime(m_selectionChangeSeconds, nowMs / 1000);
}

void CSimPlayer::enter(ns1__PlayerState state, std::int64_t nowMs)
{
    m_state = state;
    changed(nowMs);
}

void CSimPlayer::startPlaying(std::int64_t fromMs)
{
    m_playingSinceMs = fromMs;
    m_startTimeSeconds = fromMs / 1000;
    enter(ns1__PlayerState__Playing, fromMs);
}

void CSimPlayer::setPosition(std::uint64_t positionMs, std::int64_t nowMs)
{
    m_positionMs = positionMs;
    m_playingSinceMs = nowMs;
    changed(nowMs);
}

// No time is known here, so m_seeded leaves the time stamps to the first update(). Mode, state and
// keys are not checked as select() does.
bool CSimPlayer::seedSelection(const std::string &id, bool playing)
{
    if (!findPlayable(id))
        return false;
    m_selectionId = id;
    m_positionMs = 0;
    m_state = playing ? ns1__PlayerState__Playing : ns1__PlayerState__Stopped;
    m_seeded = true;
    return true;
}

void CSimPlayer::update(std::int64_t nowMs)
{
    if (m_seeded) {
        m_seeded = false;
        m_playingSinceMs = nowMs;
        if (m_state == ns1__PlayerState__Playing)
            m_startTimeSeconds = nowMs / 1000;
        changed(nowMs);
        selectionChanged(nowMs);
    }
    // Delays end at m_timerEndMs, not at the possibly later nowMs. If preparing ends at 5000 and
    // update() comes at 5300, playing starts at 5000 and the code below already adds 300 ms.
    if (m_state == ns1__PlayerState__SelectionInProgress && nowMs >= m_timerEndMs) {
        m_positionMs = 0;
        enter(ns1__PlayerState__Stopped, m_timerEndMs);
    } else if (m_state == ns1__PlayerState__RecoveryInProgress && nowMs >= m_timerEndMs) {
        m_positionMs = m_resumeAtMs;
        enter(ns1__PlayerState__Stopped, m_timerEndMs);
    } else if (m_state == ns1__PlayerState__PreparingToPlay && nowMs >= m_timerEndMs) {
        startPlaying(m_timerEndMs);
    }
    // Also keeps the elapsed time positive for the unsigned cast below when the clock has not
    // advanced.
    if (m_state != ns1__PlayerState__Playing || nowMs <= m_playingSinceMs)
        return;
    // Without a selection the duration is 0, which ends playback below.
    const std::uint64_t duration = selection() ? static_cast<std::uint64_t>(selection()->durationMs()) : 0;
    std::uint64_t position = m_positionMs + static_cast<std::uint64_t>(nowMs - m_playingSinceMs);
    m_playingSinceMs = nowMs;
    // Plain progress is not reported as a change; wrapping round and stopping are.
    if (position < duration) {
        m_positionMs = position;
    } else if (m_mode == ns1__PlayerMode2__ManualRepeat && duration > 0) {
        // With a duration of 10000, position 23000 becomes 3000. The test for a duration above 0
        // prevents a division by zero.
        m_positionMs = position % duration;
        changed(nowMs);
    } else {
        m_positionMs = 0;
        enter(ns1__PlayerState__Stopped, nowMs);
    }
}

// Skips the checks of the commands. The timer is set in case the forced state is one that waits:
// it then ends after SelectionDelayMs, whichever of them it is.
void CSimPlayer::force(ns1__PlayerState state, ns1__PlayerMode2 mode, std::int64_t nowMs)
{
    update(nowMs);
    m_mode = mode;
    m_timerEndMs = nowMs + SelectionDelayMs;
    m_playingSinceMs = nowMs;
    enter(state, nowMs);
}

SimResult CSimPlayer::select(const std::string &id, ns1__ItemType type, std::int64_t nowMs)
{
    update(nowMs);
    if (!operatorDriven())
        return SimResult::WrongState;
    if (!isOneOf(m_state, {ns1__PlayerState__Cleared, ns1__PlayerState__Stopped}))
        return SimResult::WrongState;
    const CSimPlayable *item = findPlayable(id);
    if (!item)
        return SimResult::UnknownId;
    if (item->type != type)
        return SimResult::InvalidArgument;
    // Checked after existence and type, so KeyMissing means that the item itself was found. Key
    // windows are in seconds, hence the division.
    if (item->encrypted && !item->hasValidKeyAt(nowMs / 1000))
        return SimResult::KeyMissing;
    m_selectionId = id;
    m_positionMs = 0;
    m_startTimeSeconds = 0;
    m_timerEndMs = nowMs + SelectionDelayMs;
    enter(ns1__PlayerState__SelectionInProgress, nowMs);
    selectionChanged(nowMs);
    return SimResult::Success;
}

SimResult CSimPlayer::play(std::int64_t nowMs)
{
    update(nowMs);
    if (!operatorDriven())
        return SimResult::WrongState;
    if (m_state != ns1__PlayerState__Stopped)
        return SimResult::WrongState;
    // The position is not reset, so one set while stopped is where playing begins.
    m_timerEndMs = nowMs + PrepareToPlayDelayMs;
    enter(ns1__PlayerState__PreparingToPlay, nowMs);
    return SimResult::Success;
}

SimResult CSimPlayer::pause(std::int64_t nowMs)
{
    update(nowMs);
    if (!operatorDriven())
        return SimResult::WrongState;
    if (m_state != ns1__PlayerState__Playing)
        return SimResult::WrongState;
    // update() has already brought m_positionMs up to nowMs, so only the state has to change.
    enter(ns1__PlayerState__Paused, nowMs);
    return SimResult::Success;
}

SimResult CSimPlayer::resume(std::int64_t nowMs)
{
    update(nowMs);
    if (!operatorDriven())
        return SimResult::WrongState;
    if (m_state != ns1__PlayerState__Paused)
        return SimResult::WrongState;
    // Without this the time spent paused would count as played. startPlaying() is not used because
    // it would overwrite the original start time.
    m_playingSinceMs = nowMs;
    enter(ns1__PlayerState__Playing, nowMs);
    return SimResult::Success;
}

SimResult CSimPlayer::stop(std::int64_t nowMs)
{
    update(nowMs);
    if (!operatorDriven())
        return SimResult::WrongState;
    // Stopping twice succeeds without reporting a change.
    if (m_state == ns1__PlayerState__Stopped)
        return SimResult::Success;
    // Leaving PreparingToPlay cancels the pending start, since update() looks at the timer only in
    // the waiting states.
    if (!isOneOf(m_state, {ns1__PlayerState__Playing, ns1__PlayerState__Paused, ns1__PlayerState__PreparingToPlay}))
        return SimResult::WrongState;
    m_positionMs = 0;
    enter(ns1__PlayerState__Stopped, nowMs);
    return SimResult::Success;
}

SimResult CSimPlayer::clear(std::int64_t nowMs)
{
    update(nowMs);
    if (!operatorDriven())
        return SimResult::WrongState;
    if (m_state == ns1__PlayerState__Cleared)
        return SimResult::Success;
    if (!isOneOf(m_state, {ns1__PlayerState__Stopped, ns1__PlayerState__Paused}))
        return SimResult::WrongState;
    m_selectionId.clear();
    m_positionMs = 0;
    m_startTimeSeconds = 0;
    enter(ns1__PlayerState__Cleared, nowMs);
    selectionChanged(nowMs);
    return SimResult::Success;
}

SimResult CSimPlayer::changePosition(std::uint64_t positionMs, std::int64_t nowMs)
{
    update(nowMs);
    if (!canMove())
        return SimResult::WrongState;
    // The exact end is allowed; if the player is playing, the next update() with a later time
    // stops it or wraps it round.
    if (positionMs > static_cast<std::uint64_t>(selection()->durationMs()))
        return SimResult::InvalidArgument;
    setPosition(positionMs, nowMs);
    return SimResult::Success;
}

// Adds up the clips before the index: with clips of 60000 and 30000 ms, index 1 gives 60000. An
// index past the end gives the whole duration, and no selection gives 0.
std::uint64_t CSimPlayer::clipStartMs(std::size_t index) const
{
    std::uint64_t start = 0;
    const CSimPlayable *item = selection();
    for (std::size_t i = 0; item && i < index && i < item->clips.size(); ++i)
        start += static_cast<std::uint64_t>(item->clips[i].durationMs);
    return start;
}

std::size_t CSimPlayer::currentClipIndex() const
{
    const CSimPlayable *item = selection();
    if (!item || item->clips.empty())
        return 0;
    std::uint64_t end = 0;
    for (std::size_t i = 0; i < item->clips.size(); ++i) {
        end += static_cast<std::uint64_t>(item->clips[i].durationMs);
        // Strictly less, so a position on a boundary belongs to the following clip: 60000 is the
        // start of the second clip in the example above. The very end, 90000, matches none and
        // falls to the last clip.
        if (m_positionMs < end)
            return i;
    }
    return item->clips.size() - 1;
}

std::uint64_t CSimPlayer::positionInClipMs() const
{
    return m_positionMs - clipStartMs(currentClipIndex());
}

SimResult CSimPlayer::gotoNextClip(std::int64_t nowMs)
{
    update(nowMs);
    if (!canMove())
        return SimResult::WrongState;
    const std::size_t next = currentClipIndex() + 1;
    // On the last clip the jump is refused; it does not stop or wrap.
    if (next >= selection()->clips.size())
        return SimResult::WrongState;
    setPosition(clipStartMs(next), nowMs);
    return SimResult::Success;
}

SimResult CSimPlayer::gotoPreviousClip(std::int64_t nowMs)
{
    update(nowMs);
    if (!canMove())
        return SimResult::WrongState;
    const std::size_t current = currentClipIndex();
    if (current == 0)
        return SimResult::WrongState;
    // Goes to the start of the previous clip however far the current one has played.
    setPosition(clipStartMs(current - 1), nowMs);
    return SimResult::Success;
}

SimResult CSimPlayer::changeMode(ns1__PlayerMode2 mode, std::int64_t nowMs)
{
    update(nowMs);
    // Compared as integers because the value may lie outside the enumeration. State and position
    // stay as they are, so playback carries on in the new mode.
    if (static_cast<int>(mode) < ns1__PlayerMode2__Manual || static_cast<int>(mode) > ns1__PlayerMode2__Slave)
        return SimResult::InvalidArgument;
    m_mode = mode;
    changed(nowMs);
    return SimResult::Success;
}

void CSimPlayer::crash(std::int64_t nowMs)
{
    update(nowMs);
    const CSimPlayable *item = selection();
    if (!item)
        return;
    // Saved before the selection and position are cleared below; update() has just advanced the
    // position to the moment of the crash.
    m_recovery = Recovery{item->id, item->type, item->title, item->durationMs(), m_startTimeSeconds, m_positionMs};
    m_selectionId.clear();
    m_positionMs = 0;
    enter(ns1__PlayerState__RecoveryPending, nowMs);
    selectionChanged(nowMs);
}

SimResult CSimPlayer::recover(std::int64_t nowMs)
{
    update(nowMs);
    // force() can enter RecoveryPending without a crash, so the saved data is checked as well.
    if (m_state != ns1__PlayerState__RecoveryPending || !m_recovery)
        return SimResult::WrongState;
    // The saved data is kept on this failure, so recover() can be tried again or ignoreRecovery()
    // called.
    if (!findPlayable(m_recovery->id))
        return SimResult::UnknownId;
    m_selectionId = m_recovery->id;
    // Held apart because m_recovery is dropped here, while update() restores the position only
    // when the delay ends. The player is then Stopped, and play() continues from there.
    m_resumeAtMs = m_recovery->positionMs;
    m_startTimeSeconds = m_recovery->startTimeSeconds;
    m_recovery.reset();
    m_timerEndMs = nowMs + RecoveryDelayMs;
    enter(ns1__PlayerState__RecoveryInProgress, nowMs);
    selectionChanged(nowMs);
    return SimResult::Success;
}

SimResult CSimPlayer::ignoreRecovery(std::int64_t nowMs)
{
    update(nowMs);
    if (m_state != ns1__PlayerState__RecoveryPending)
        return SimResult::WrongState;
    // crash() has already emptied the selection, so no selection change is reported here.
    m_recovery.reset();
    enter(ns1__PlayerState__Cleared, nowMs);
    return SimResult::Success;
}
