#pragma once

#include "CPlayerState.h"

// The server loads a selection; it may only be cleared.
class CPlayerClipSelectedState : public CPlayerState
{
public:
    static CPlayerClipSelectedState *instance();
    void clear(CPlayerWidget *page) override;
    void manageState(CPlayerWidget *page) override;
    QString getStateName() override { return QStringLiteral("PlayerClipSelectedState"); }

private:
    CPlayerClipSelectedState() = default;
    static CPlayerClipSelectedState *m_playerClipSelectedState;
};
