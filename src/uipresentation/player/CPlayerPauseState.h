/*
 * Declares the paused state as one shared object that adds no data of its own, which is why each
 * call is handed the page it acts on.
 */
#pragma once

#include "CPlayerState.h"

// Paused: it may be resumed, stopped or repositioned.
class CPlayerPauseState : public CPlayerState
{
public:
    static CPlayerPauseState *instance();
    void play(CPlayerWidget *page) override;
    void stop(CPlayerWidget *page) override;
    void changePosition(CPlayerWidget *page, unsigned long position) override;
    void manageState(CPlayerWidget *page) override;
    QString getStateName() override { return QStringLiteral("PlayerPauseState"); }

private:
    CPlayerPauseState() = default;
    static CPlayerPauseState *m_playerPauseState;
};
