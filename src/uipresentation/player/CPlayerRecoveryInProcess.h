#pragma once

#include "CPlayerState.h"

// The server recovers the player; nothing may be sent.
class CPlayerRecoveryInProcess : public CPlayerState
{
public:
    static CPlayerRecoveryInProcess *instance();

    void manageState(CPlayerWidget *page) override;
    QString getStateName() override { return QStringLiteral("PlayerRecoveryInProcess"); }

private:
    CPlayerRecoveryInProcess() = default;
    static CPlayerRecoveryInProcess *m_playerRecoveryInProcessState;
};
