/*
 * Handles a player that stopped and waits for recovery: a selection, a clear or a recovery request
 * can go to the server from here. manageState turns seeking off and shows the recovery message
 * with its button.
 */
#include "CPlayerRecoveryState.h"

#include "CPlayerWidget.h"
#include "IPlayerMediatorInterface.h"

CPlayerRecoveryState *CPlayerRecoveryState::m_playerRecoveryState = nullptr;

CPlayerRecoveryState *CPlayerRecoveryState::instance()
{
    if (!m_playerRecoveryState)
        m_playerRecoveryState = new CPlayerRecoveryState;
    return m_playerRecoveryState;
}

void CPlayerRecoveryState::selectClip(QString id, CPlayerWidget *page, ItemType type)
{
    sendSelection(id, page, type);
}

void CPlayerRecoveryState::clear(CPlayerWidget *page)
{
    sendClear(page);
}

void CPlayerRecoveryState::recover(CPlayerWidget *page)
{
    Q_UNUSED(page)
    if (IPlayerMediatorInterface *mediator = getPlayerMediator())
        mediator->recover();
}

void CPlayerRecoveryState::manageState(CPlayerWidget *page)
{
    if (controlsFollowState(page)) {
        page->disableSeekPlayer();
        page->showRecoveryButton(true);
        page->showRecoveryMessage(true);
        page->getPlayerRecoveryInformation();
    }
    // Runs in Scheduled and Slave mode too, where the block above is skipped.
    showProgress(page, 0, 0, 0, false);
}
