#pragma once

#include "CPlayerState.h"

// Nothing on the player: a show or a composition may be selected.
class CPlayerClearState : public CPlayerState
{
public:
    static CPlayerClearState *instance();
    void selectClip(QString id, CPlayerWidget *page, ItemType type) override;
    void manageState(CPlayerWidget *page) override;
    QString getStateName() override { return QStringLiteral("PlayerClearState"); }

private:
    CPlayerClearState() = default;
    static CPlayerClearState *m_playerClearState;
};
