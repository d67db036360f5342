/*
 * Holds what the player states share: sending requests, finding the state object for a server
 * state and arranging the page. A request goes through getPlayerMediator, and sendSelection and
 * sendClear then move the page ahead without waiting for an answer. When a status arrives,
 * resetPlayerState makes the reported state current and calls its manageState, which builds on the
 * helpers here.
 */
#include "CPlayerState.h"

#include "CApplication.h"
#include "CLogger.h"
#include "CPlayerClearState.h"
#include "CPlayerClipSelectedState.h"
#include "CPlayerPauseState.h"
#include "CPlayerPlayState.h"
#include "CPlayerRecoveryInProcess.h"
#include "CPlayerRecoveryState.h"
#include "CPlayerStopState.h"
#include "CPlayerTransitionStates.h"
#include "CCustomButtonAnimation.h"
#include "CPlayerWidget.h"
#include "CSmsMediatorManager.h"
#include "IPlayerMediatorInterface.h"

void CPlayerState::changeMode(PlayerMode mode)
{
    if (IPlayerMediatorInterface *mediator = getPlayerMediator())
        mediator->changeMode(mode);
}

// Looked up anew for each request; null before the mediator manager exists, in which case callers
// send nothing.
IPlayerMediatorInterface *CPlayerState::getPlayerMediator()
{
    return CApplication::m_smsMediator ? CApplication::m_smsMediator->getPlayerMediator() : nullptr;
}

// Without a default label, a compiler can warn when PlayerState gains a value that has no case
// here; such a value ends in the null below.
CPlayerState *CPlayerState::stateFor(PlayerState state)
{
    switch (state) {
    case PlayerState::Cleared:
        return CPlayerClearState::instance();
    case PlayerState::RecoveryPending:
        return CPlayerRecoveryState::instance();
    case PlayerState::RecoveryInProgress:
        return CPlayerRecoveryInProcess::instance();
    case PlayerState::SelectionInProgress:
        return CPlayerClipSelectedState::instance();
    case PlayerState::Stopped:
        return CPlayerStopState::instance();
    case PlayerState::Playing:
        return CPlayerPlayState::instance();
    case PlayerState::Paused:
        return CPlayerPauseState::instance();
    case PlayerState::Positioning:
        return CPlayerPositioningState::instance();
    case PlayerState::PreparingToPlay:
        return CPlayerPrepareToPlayState::instance();
    case PlayerState::PreparingToStop:
        return CPlayerPrepareToStopState::instance();
    case PlayerState::PreparingToPause:
        return CPlayerPrepareToPauseState::instance();
    case PlayerState::PreparingToResume:
        return CPlayerPrepareToResumeState::instance();
    case PlayerState::PreparingToClear:
        return CPlayerPrepareToClearState::instance();
    }
    return nullptr;
}

// Works the same from whichever state object it is called on. The page's state changes first, so
// manageState already finds the new one in place.
void CPlayerState::resetPlayerState(CPlayerWidget *page, PlayerState state)
{
    CPlayerState *reported = stateFor(state);
    if (!reported) {
        CLogger::Debug(QStringLiteral("No such state in CPlayerState::resetPlayerState"));
        return;
    }
    page->changeState(reported);
    reported->manageState(page);
}

void CPlayerState::sendSelection(const QString &id, CPlayerWidget *page, ItemType type)
{
    if (IPlayerMediatorInterface *mediator = getPlayerMediator())
        mediator->selectClip(id, type);
    // These run even without a mediator; the next status arranges the controls again.
    page->disablePlayButton();
    page->disableShowCplListButton();
    page->disableStopButton();
    page->disablePauseButton();
    page->changeState(CPlayerClipSelectedState::instance());
}

void CPlayerState::sendClear(CPlayerWidget *page)
{
    if (IPlayerMediatorInterface *mediator = getPlayerMediator())
        mediator->clear();
    page->disableClearButton();
    page->disablePauseButton();
    page->disablePlayButton();
    page->disableStopButton();
    page->changeState(CPlayerClearState::instance());
}

void CPlayerState::disableEverything(CPlayerWidget *page)
{
    page->showRecoveryButton(false);
    page->showRecoveryMessage(false);
    page->disableShowCplListButton();
    page->disablePlayButton();
    page->disableClearButton();
    // Stop stays usable here while the position is not 0 and the user may stop: see
    // CPlayerWidget::disableStopButton.
    page->disableStopButton();
    page->disablePauseButton();
    page->disableSeekPlayer();
    page->disablePlayListButton();
}

void CPlayerState::showProgress(CPlayerWidget *page, int playRing, int pauseRing, int stopRing, bool spinner)
{
    page->setTimecodeValue();
    page->setPlayButtonStatus(CCustomButtonAnimation::ButtonAnimationState(playRing));
    page->setPauseButtonStatus(CCustomButtonAnimation::ButtonAnimationState(pauseRing));
    page->setStopButtonStatus(CCustomButtonAnimation::ButtonAnimationState(stopRing));
    if (spinner)
        page->showTransitionAnimation();
    else
        page->hideTransitionAnimation();
}

// In Scheduled and Slave mode changePlayerMode has switched the transport controls off, and a
// state must not enable them again. The timecode, rings and spinner are still updated by
// showProgress.
bool CPlayerState::controlsFollowState(CPlayerWidget *page)
{
    const PlayerMode mode = page->getPlayerMode();
    return mode != PlayerMode::Scheduled && mode != PlayerMode::Slave;
}
