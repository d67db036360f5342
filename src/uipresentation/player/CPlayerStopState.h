#pragma once

#include "CPlayerState.h"

// Loaded and stopped: it may be played, stopped again (back to the start), cleared, repositioned or replaced.
class CPlayerStopState : public CPlayerState
{
public:
    static CPlayerStopState *instance();
    void play(CPlayerWidget *page) override;
    void stop(CPlayerWidget *page) override;
    void clear(CPlayerWidget *page) override;
    void selectClip(QString id, CPlayerWidget *page, ItemType type) override;
    void changePosition(CPlayerWidget *page, unsigned long position) override;
    void manageState(CPlayerWidget *page) override;
    QString getStateName() override { return QStringLiteral("PlayerStopState"); }

private:
    CPlayerStopState() = default;
    static CPlayerStopState *m_playerStopState;
};
