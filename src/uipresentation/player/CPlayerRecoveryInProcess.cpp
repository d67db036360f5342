/*
 * Handles the page while the player recovers, locking its controls and setting the progress
 * display.
 */
#include "CPlayerRecoveryInProcess.h"

#include "CPlayerWidget.h"
#include "IPlayerMediatorInterface.h"

CPlayerRecoveryInProcess *CPlayerRecoveryInProcess::m_playerRecoveryInProcessState = nullptr;

CPlayerRecoveryInProcess *CPlayerRecoveryInProcess::instance()
{
    if (!m_playerRecoveryInProcessState)
        m_playerRecoveryInProcessState = new CPlayerRecoveryInProcess;
    return m_playerRecoveryInProcessState;
}

void CPlayerRecoveryInProcess::manageState(CPlayerWidget *page)
{
    // Recovery takes the transport away in slave mode too.
    if (page->getPlayerMode() != PlayerMode::Scheduled)
        disableEverything(page);
    // Runs in scheduled mode too, where the controls are left alone but the progress display is
    // still set.
    showProgress(page, 0, 0, 0, true);
}
