#pragma once

#include "CSimPlayable.h"
#include "CSimResultCodes.h"
#include "soapStub.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

// The server's player: what it may play, what is selected, and the state
// machine that the transport operations drive, timed by the simulated clock.
//
//   Cleared --Select--> SelectionInProgress --(SelectionDelayMs)--> Stopped
//   Stopped --Play--> PreparingToPlay --(PrepareToPlayDelayMs)--> Playing
//   Playing --Pause--> Paused --Resume--> Playing
//   Playing, Paused, PreparingToPlay --Stop--> Stopped (position 0)
//   Stopped, Paused --Clear--> Cleared
//   crash() --> RecoveryPending --Recover--> RecoveryInProgress
//            --(RecoveryDelayMs)--> Stopped at the recovered position;
//   RecoveryPending --IgnoreRecovery--> Cleared
//
// While Playing the position follows the clock; at the end of the selection
// the player stops and rewinds, or starts again in manual repeat mode. An
// operation the state does not allow answers WrongState. Every change moves
// the last-change time; a new or cleared selection also moves the selection's.
// In scheduled and slave mode the scheduler or the master drives the player:
// the transport operations and Select answer WrongState (command rejected).
// Every member takes the simulated time and catches up with it first.
class CSimPlayer
{
public:
    static constexpr std::int64_t SelectionDelayMs = 500;
    static constexpr std::int64_t PrepareToPlayDelayMs = 500;
    static constexpr std::int64_t RecoveryDelayMs = 500;

    // What the player can recover after a crash.
    struct Recovery
    {
        std::string id;
        ns1__ItemType type = ns1__ItemType__Unknown;
        std::string title;
        std::int64_t durationMs = 0;
        std::int64_t startTimeSeconds = 0;
        std::uint64_t positionMs = 0;
    };

    // Adds the item, or replaces the one with the same id.
    void addPlayable(const CSimPlayable &item) { m_playables[item.id] = item; }
    void removePlayable(const std::string &id) { m_playables.erase(id); }
    const CSimPlayable *findPlayable(const std::string &id) const;

    // Moves the timed states and the position up to nowMs.
    void update(std::int64_t nowMs);

    // UnknownId for an id it cannot play, InvalidArgument for a type other
    // than the item's, KeyMissing for an encrypted item without a key valid now.
    SimResult select(const std::string &id, ns1__ItemType type, std::int64_t nowMs);
    SimResult play(std::int64_t nowMs);
    SimResult pause(std::int64_t nowMs);
    SimResult resume(std::int64_t nowMs);
    SimResult stop(std::int64_t nowMs);
    SimResult clear(std::int64_t nowMs);
    // InvalidArgument beyond the selection's duration.
    SimResult changePosition(std::uint64_t positionMs, std::int64_t nowMs);
    SimResult gotoNextClip(std::int64_t nowMs);
    SimResult gotoPreviousClip(std::int64_t nowMs);
    SimResult changeMode(ns1__PlayerMode2 mode, std::int64_t nowMs);
    // As if the player process died: a selection becomes a recovery.
    void crash(std::int64_t nowMs);
    SimResult recover(std::int64_t nowMs);
    SimResult ignoreRecovery(std::int64_t nowMs);
    // Puts the player into any state and mode at once, whatever the
    // selection (tests of the console's player pages). A timed state ends
    // as usual once the clock moves on; while it stands, the state holds.
    void force(ns1__PlayerState state, ns1__PlayerMode2 mode, std::int64_t nowMs);
    // A seed's selection: the item stands selected and stopped, or playing
    // from its start; the time counts from the first update, whenever the
    // clock starts. False for an id the player cannot play.
    bool seedSelection(const std::string &id, bool playing);

    // What a test sets of the status: the player's error code, the earliest
    // position a key allows a start at, the input the player has selected.
    void setPlayerError(unsigned int code) { m_playerError = code; }
    unsigned int playerError() const { return m_playerError; }
    void setAllowedStartMs(std::uint64_t positionMs) { m_allowedStartMs = positionMs; }
    std::uint64_t allowedStartMs() const { return m_allowedStartMs; }
    void setSelectedInput(const std::string &input) { m_selectedInput = input; }
    const std::string &selectedInput() const { return m_selectedInput; }

    ns1__PlayerState state() const { return m_state; }
    ns1__PlayerMode2 mode() const { return m_mode; }
    // The selected item, or null.
    const CSimPlayable *selection() const;
    std::uint64_t positionMs() const { return m_positionMs; }
    // When the current playback started (seconds), 0 before any.
    std::int64_t startTimeSeconds() const { return m_startTimeSeconds; }
    // The clip the position falls in (0 without a selection).
    std::size_t currentClipIndex() const;
    // The position inside the current clip.
    std::uint64_t positionInClipMs() const;
    const std::optional<Recovery> &recovery() const { return m_recovery; }
    std::int64_t lastChangeSeconds() const { return m_lastChangeSeconds; }
    std::int64_t selectionChangeSeconds() const { return m_selectionChangeSeconds; }

private:
    void enter(ns1__PlayerState state, std::int64_t nowMs);
    void changed(std::int64_t nowMs);
    void selectionChanged(std::int64_t nowMs);
    void startPlaying(std::int64_t fromMs);
    void setPosition(std::uint64_t positionMs, std::int64_t nowMs);
    std::uint64_t clipStartMs(std::size_t index) const;
    bool hasSelection() const;
    // The operator drives the player (manual or manual repeat mode).
    bool operatorDriven() const;
    // A selection whose position can change.
    bool canMove() const;

    std::map<std::string, CSimPlayable> m_playables;
    ns1__PlayerState m_state = ns1__PlayerState__Cleared;
    ns1__PlayerMode2 m_mode = ns1__PlayerMode2__Manual;
    std::string m_selectionId;
    std::int64_t m_timerEndMs = 0;      // end of the timed state, if any
    std::int64_t m_playingSinceMs = 0;  // clock time the position counts from
    std::uint64_t m_positionMs = 0;     // position at m_playingSinceMs (or frozen)
    std::uint64_t m_resumeAtMs = 0;     // position a recovery resumes at
    std::int64_t m_startTimeSeconds = 0;
    std::optional<Recovery> m_recovery;
    std::int64_t m_lastChangeSeconds = 0;
    std::int64_t m_selectionChangeSeconds = 0;
    unsigned int m_playerError = 0;
    std::uint64_t m_allowedStartMs = 0;
    bool m_seeded = false; // the seed's selection waits for its first update
    std::string m_selectedInput;
};
