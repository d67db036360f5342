#pragma once

#include "Enumerations.h"

#include <QString>

class CPlayerWidget;
class IPlayerMediatorInterface;

// One state of the media server's player as the player page follows it. A
// state decides which transport request the page may send, sends it and
// moves the page ahead to the state the request should lead to; the next
// player status then sets the state the server reports (resetPlayerState),
// which arranges the page's controls. Each state is one process-wide object
// without data, made on first use and never deleted.
class CPlayerState
{
public:
    virtual ~CPlayerState() = default;
    virtual void clear(CPlayerWidget *page) { Q_UNUSED(page) }
    virtual void pause(CPlayerWidget *page) { Q_UNUSED(page) }
    virtual void play(CPlayerWidget *page) { Q_UNUSED(page) }
    virtual void selectClip(QString id, CPlayerWidget *page, ItemType type)
    {
        Q_UNUSED(id) Q_UNUSED(page) Q_UNUSED(type)
    }
    virtual void stop(CPlayerWidget *page) { Q_UNUSED(page) }
    virtual void recover(CPlayerWidget *page) { Q_UNUSED(page) }
    // The new position in ms.
    virtual void changePosition(CPlayerWidget *page, unsigned long position)
    {
        Q_UNUSED(page) Q_UNUSED(position)
    }
    // Every state passes a mode change to the server.
    virtual void changeMode(PlayerMode mode);
    virtual QString getStateName() { return QStringLiteral("PlayerState"); }
    // Arranges the page's controls for this state, once a status confirms it.
    virtual void manageState(CPlayerWidget *page) = 0;

    // The state object of a server state; null outside the known states.
    static CPlayerState *stateFor(PlayerState state);

    // Makes the state object of the server's state current on the page and
    // lets it arrange the page. A value outside the known states changes
    // nothing.
    void resetPlayerState(CPlayerWidget *page, PlayerState state);
    IPlayerMediatorInterface *getPlayerMediator();

protected:
    // The optimistic selection of the cleared and the recovery-pending state.
    void sendSelection(const QString &id, CPlayerWidget *page, ItemType type);
    // Clear, then every transport button off, the page in the cleared state.
    void sendClear(CPlayerWidget *page);
    // The controls of the states that wait for the server (step A of the
    // positioning and preparing states, and of recovery in progress).
    static void disableEverything(CPlayerWidget *page);
    // Step B: the timecode, the three rings and the spinner.
    static void showProgress(CPlayerWidget *page, int playRing, int pauseRing, int stopRing, bool spinner);
    // Whether step A (the transport controls) runs in the page's mode.
    static bool controlsFollowState(CPlayerWidget *page);
};
