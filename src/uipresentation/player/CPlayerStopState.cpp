/*
 * Sends the requests possible on a loaded, stopped player. Play and clear move the page ahead at
 * once, while stop, a new selection and a new position leave it in this state until a status
 * reports another.
 */
#include "CPlayerStopState.h"

#include "CPlayerWidget.h"
#include "IPlayerMediatorInterface.h"
#include "CPlayerClearState.h"
#include "CPlayerPlayState.h"

CPlayerStopState *CPlayerStopState::m_playerStopState = nullptr;

CPlayerStopState *CPlayerStopState::instance()
{
    if (!m_playerStopState)
        m_playerStopState = new CPlayerStopState;
    return m_playerStopState;
}

void CPlayerStopState::play(CPlayerWidget *page)
{
    if (IPlayerMediatorInterface *mediator = getPlayerMediator())
        mediator->play();
    page->disableShowCplListButton();
    page->disablePlayButton();
    page->disableClearButton();
    page->changeState(CPlayerPlayState::instance());
}

void CPlayerStopState::stop(CPlayerWidget *page)
{
    page->disableStopButton();
    if (IPlayerMediatorInterface *mediator = getPlayerMediator())
        mediator->stop();
}

void CPlayerStopState::clear(CPlayerWidget *page)
{
    sendClear(page);
}

// Unlike sendSelection, leaves buttons and state as they are; the status reports the selection.
void CPlayerStopState::selectClip(QString id, CPlayerWidget *page, ItemType type)
{
    Q_UNUSED(page)
    if (IPlayerMediatorInterface *mediator = getPlayerMediator())
        mediator->selectClip(id, type);
}

void CPlayerStopState::changePosition(CPlayerWidget *page, unsigned long position)
{
    if (IPlayerMediatorInterface *mediator = getPlayerMediator())
        mediator->changedPosition(position);
    // Moves the slider at once instead of waiting for the next status.
    page->setSliderPosition((long long)position);
}

void CPlayerStopState::manageState(CPlayerWidget *page)
{
    if (controlsFollowState(page)) {
        page->showRecoveryButton(false);
        page->showRecoveryMessage(false);
        page->enablePlayButton();
        page->enableClearButton();
        page->enableShowCplListButton();
        page->disablePauseButton();
        page->enableSeekPlayer();
        // Stays enabled at a position other than 0, so a second stop can be sent.
        page->disableStopButton();
    }
    showProgress(page, 0, 0, 2, false);
}
