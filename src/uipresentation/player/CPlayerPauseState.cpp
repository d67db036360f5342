/*
 * Handles play, stop and seeking while playback is paused. Each action sends its request if a
 * mediator exists and updates the page straight away; play and stop then switch to the next state
 * without checking an outcome, while seeking stays in the pause.
 */
#include "CPlayerPauseState.h"

#include "CPlayerWidget.h"
#include "IPlayerMediatorInterface.h"
#include "CPlayerPlayState.h"
#include "CPlayerStopState.h"

CPlayerPauseState *CPlayerPauseState::m_playerPauseState = nullptr;

CPlayerPauseState *CPlayerPauseState::instance()
{
    if (!m_playerPauseState)
        m_playerPauseState = new CPlayerPauseState;
    return m_playerPauseState;
}

void CPlayerPauseState::play(CPlayerWidget *page)
{
    // Play from a pause resumes.
    if (IPlayerMediatorInterface *mediator = getPlayerMediator())
        mediator->resume();
    // Play is disabled before the state changes, so a second click on the button cannot send
    // another resume.
    page->disableClearButton();
    page->disablePlayButton();
    page->disableShowCplListButton();
    page->changeState(CPlayerPlayState::instance());
}

void CPlayerPauseState::stop(CPlayerWidget *page)
{
    if (IPlayerMediatorInterface *mediator = getPlayerMediator())
        mediator->stop();
    page->disableShowCplListButton();
    page->disablePauseButton();
    page->disableStopButton();
    page->changeState(CPlayerStopState::instance());
}

void CPlayerPauseState::changePosition(CPlayerWidget *page, unsigned long position)
{
    if (IPlayerMediatorInterface *mediator = getPlayerMediator())
        mediator->changedPosition(position);
    // Moves the slider to the requested position at once instead of waiting for a reported one.
    // The cast turns the unsigned position into a signed value.
    page->setSliderPosition((long long)position);
}

void CPlayerPauseState::manageState(CPlayerWidget *page)
{
    // When the controls do not follow the state, the buttons and the slider keep their present
    // condition and only the progress below is updated.
    if (controlsFollowState(page)) {
        page->disableClearButton();
        page->disableShowCplListButton();
        page->disablePauseButton();
        page->enablePlayButton();
        page->enableStopButton();
        // Seeking inside a show is not offered; a single composition may be repositioned.
        if (page->getSelectedItemType() == ItemType::CPL)
            page->enableSeekPlayer();
        else
            page->disableSeekPlayer();
    }
    showProgress(page, 0, 2, 0, false);
}
