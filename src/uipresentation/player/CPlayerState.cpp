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

IPlayerMediatorInterface *CPlayerState::getPlayerMediator()
{
    return CApplication::m_smsMediator ? CApplication::m_smsMediator->getPlayerMediator() : nullptr;
}

void CPlayerState::resetPlayerState(CPlayerWidget *page, PlayerState state)
{
    switch (state) {
    case PlayerState::Cleared:
        page->changeState(CPlayerClearState::instance());
        CPlayerClearState::instance()->manageState(page);
        return;
    case PlayerState::RecoveryPending:
        page->changeState(CPlayerRecoveryState::instance());
        CPlayerRecoveryState::instance()->manageState(page);
        return;
    case PlayerState::RecoveryInProgress:
        page->changeState(CPlayerRecoveryInProcess::instance());
        CPlayerRecoveryInProcess::instance()->manageState(page);
        return;
    case PlayerState::SelectionInProgress:
        page->changeState(CPlayerClipSelectedState::instance());
        CPlayerClipSelectedState::instance()->manageState(page);
        return;
    case PlayerState::Stopped:
        page->changeState(CPlayerStopState::instance());
        CPlayerStopState::instance()->manageState(page);
        return;
    case PlayerState::Playing:
        page->changeState(CPlayerPlayState::instance());
        CPlayerPlayState::instance()->manageState(page);
        return;
    case PlayerState::Paused:
        page->changeState(CPlayerPauseState::instance());
        CPlayerPauseState::instance()->manageState(page);
        return;
    case PlayerState::Positioning:
        page->changeState(CPlayerPositioningState::instance());
        CPlayerPositioningState::instance()->manageState(page);
        return;
    case PlayerState::PreparingToPlay:
        page->changeState(CPlayerPrepareToPlayState::instance());
        CPlayerPrepareToPlayState::instance()->manageState(page);
        return;
    case PlayerState::PreparingToStop:
        page->changeState(CPlayerPrepareToStopState::instance());
        CPlayerPrepareToStopState::instance()->manageState(page);
        return;
    case PlayerState::PreparingToPause:
        page->changeState(CPlayerPrepareToPauseState::instance());
        CPlayerPrepareToPauseState::instance()->manageState(page);
        return;
    case PlayerState::PreparingToResume:
        page->changeState(CPlayerPrepareToResumeState::instance());
        CPlayerPrepareToResumeState::instance()->manageState(page);
        return;
    case PlayerState::PreparingToClear:
        page->changeState(CPlayerPrepareToClearState::instance());
        CPlayerPrepareToClearState::instance()->manageState(page);
        return;
    }
    CLogger::Debug(QStringLiteral("No such state in CPlayerState::resetPlayerState"));
}

void CPlayerState::sendSelection(const QString &id, CPlayerWidget *page, ItemType type)
{
    if (IPlayerMediatorInterface *mediator = getPlayerMediator())
        mediator->selectClip(id, type);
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

bool CPlayerState::controlsFollowState(CPlayerWidget *page)
{
    const PlayerMode mode = page->getPlayerMode();
    return mode != PlayerMode::Scheduled && mode != PlayerMode::Slave;
}
