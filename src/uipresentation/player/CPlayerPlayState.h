/*
 * Declares the playing state as one shared object. It does not override changePosition, so such a
 * request goes to the base class.
 */
#pragma once

#include "CPlayerState.h"

// Playing: it may be paused or stopped.
class CPlayerPlayState : public CPlayerState
{
public:
    static CPlayerPlayState *instance();
    void pause(CPlayerWidget *page) override;
    void stop(CPlayerWidget *page) override;
    void manageState(CPlayerWidget *page) override;
    QString getStateName() override { return QStringLiteral("PlayerPlayState"); }

private:
    CPlayerPlayState() = default;
    static CPlayerPlayState *m_playerPlayState;
};
