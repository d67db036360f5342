/*
 * Handles pause and stop during playback: the command goes to the mediator, then the page locks
 * some buttons and moves to the next state object.
 */
#include "CPlayerPlayState.h"

#include "CPlayerWidget.h"
#include "IPlayerMediatorInterface.h"
#include "CPlayerPauseState.h"
#include "CPlayerStopState.h"

CPlayerPlayState *CPlayerPlayState::m_playerPlayState = nullptr;

CPlayerPlayState *CPlayerPlayState::instance()
{
    if (!m_playerPlayState)
        m_playerPlayState = new CPlayerPlayState;
    return m_playerPlayState;
}

void CPlayerPlayState::pause(CPlayerWidget *page)
{
    // Without a mediator no command is sent, but the page still changes state.
    if (IPlayerMediatorInterface *mediator = getPlayerMediator())
        mediator->pause();
    page->disableClearButton();
    page->disableShowCplListButton();
    page->disablePauseButton();
    page->changeState(CPlayerPauseState::instance());
}

void CPlayerPlayState::stop(CPlayerWidget *page)
{
    if (IPlayerMediatorInterface *mediator = getPlayerMediator())
        mediator->stop();
    page->disableShowCplListButton();
    page->disablePauseButton();
    page->changeState(CPlayerStopState::instance());
}

void CPlayerPlayState::manageState(CPlayerWidget *page)
{
    // When the controls are not to follow the state, the buttons keep their settings and only the
    // progress display below is updated.
    if (controlsFollowState(page)) {
        page->showRecoveryButton(false);
        page->showRecoveryMessage(false);
        page->enablePauseButton();
        page->enableStopButton();
        page->disableClearButton();
        page->disablePlayButton();
        page->disableShowCplListButton();
        page->disableSeekPlayer();
    }
    showProgress(page, 2, 0, 0, false);
}
