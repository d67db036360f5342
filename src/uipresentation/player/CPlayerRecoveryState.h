#pragma once

#include "CPlayerState.h"

// The player stopped unexpectedly and may be recovered, cleared or given a new selection.
class CPlayerRecoveryState : public CPlayerState
{
public:
    static CPlayerRecoveryState *instance();
    void selectClip(QString id, CPlayerWidget *page, ItemType type) override;
    void clear(CPlayerWidget *page) override;
    void recover(CPlayerWidget *page) override;
    void manageState(CPlayerWidget *page) override;
    QString getStateName() override { return QStringLiteral("PlayerRecoveryState"); }

private:
    CPlayerRecoveryState() = default;
    static CPlayerRecoveryState *m_playerRecoveryState;
};
