/*
 * Implements the player state in which nothing is loaded, as one shared object that receives the
 * page with each call. Selecting an item only sends the request; the state is not changed here.
 */
#include "CPlayerClearState.h"

#include "CPlayerWidget.h"
#include "IPlayerMediatorInterface.h"

CPlayerClearState *CPlayerClearState::m_playerClearState = nullptr;

CPlayerClearState *CPlayerClearState::instance()
{
    if (!m_playerClearState)
        m_playerClearState = new CPlayerClearState;
    return m_playerClearState;
}

void CPlayerClearState::selectClip(QString id, CPlayerWidget *page, ItemType type)
{
    sendSelection(id, page, type);
}

void CPlayerClearState::manageState(CPlayerWidget *page)
{
    if (controlsFollowState(page)) {
        page->enableShowCplListButton();
        page->disablePlayButton();
        page->disableClearButton();
        page->disableStopButton();
        page->disablePauseButton();
        page->disableSeekPlayer();
        page->disablePlayListButton();
        page->showRecoveryButton(false);
        page->showRecoveryMessage(false);
    }
    // Runs even when the controls do not follow the state, so the progress is reset either way.
    showProgress(page, 0, 0, 0, false);
}
