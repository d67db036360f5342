/*
 * Implements the player state between a selection and its loading, shared by all callers through
 * instance(). Its one action, clear, sends the request and moves the page on to the clear state.
 */
#include "CPlayerClipSelectedState.h"

#include "CPlayerWidget.h"
#include "CPlayerClearState.h"
#include "IPlayerMediatorInterface.h"

CPlayerClipSelectedState *CPlayerClipSelectedState::m_playerClipSelectedState = nullptr;

CPlayerClipSelectedState *CPlayerClipSelectedState::instance()
{
    if (!m_playerClipSelectedState)
        m_playerClipSelectedState = new CPlayerClipSelectedState;
    return m_playerClipSelectedState;
}

void CPlayerClipSelectedState::clear(CPlayerWidget *page)
{
    if (IPlayerMediatorInterface *mediator = getPlayerMediator())
        mediator->clear();
    // The buttons and the state change at once, without looking at an outcome of the request, and
    // do so even when there is no mediator.
    page->disablePlayButton();
    page->disableClearButton();
    page->disableStopButton();
    page->disablePauseButton();
    page->changeState(CPlayerClearState::instance());
}

void CPlayerClipSelectedState::manageState(CPlayerWidget *page)
{
    if (controlsFollowState(page)) {
        page->showRecoveryButton(false);
        page->showRecoveryMessage(false);
        page->enableClearButton();
        page->disableShowCplListButton();
        page->disablePlayButton();
        page->disableStopButton();
        page->disablePauseButton();
        page->disableSeekPlayer();
    }
    showProgress(page, 0, 0, 0, true);
}
