/*
 * Turns each player request into one command handler call and each answer into one notification of
 * the observer list. It holds no player state and does not check whether a request fits what the
 * player is doing, so the order of calls is left to the caller and the command handler. A request
 * returns nothing; its outcome arrives later as a result code, with data where the answer has
 * some.
 */
#include "CPlayerMediatorImpl.h"

// clang-format off
void CPlayerMediatorImpl::play() { m_commandHandler->play(this); }
void CPlayerMediatorImpl::selectClip(QString itemId, ItemType itemType) { m_commandHandler->select(this, itemId, itemType); }
void CPlayerMediatorImpl::pause() { m_commandHandler->pause(this); }
void CPlayerMediatorImpl::resume() { m_commandHandler->resume(this); }
void CPlayerMediatorImpl::stop() { m_commandHandler->stop(this); }
void CPlayerMediatorImpl::getPlayerStatus() { m_commandHandler->getPlayerStatus(this); }
void CPlayerMediatorImpl::clear() { m_commandHandler->clear(this); }
void CPlayerMediatorImpl::recover() { m_commandHandler->recover(this); }
void CPlayerMediatorImpl::getPlayerRecoveryInformation() { m_commandHandler->getPlayerRecoveryInformation(this); }
// The position goes on as given, with no range check. Where unsigned long has 32 bits, as on
// Windows, it cannot exceed 4294967295.
void CPlayerMediatorImpl::changedPosition(unsigned long newPosition) { m_commandHandler->changePosition(this, newPosition); }
void CPlayerMediatorImpl::changeMode(PlayerMode mode) { m_commandHandler->changeMode(this, mode); }

void CPlayerMediatorImpl::notifyPlay(int result) { m_observerList.notify(&IPlayerObserverInterface::notifyPlay, result); }
void CPlayerMediatorImpl::notifyPause(int result) { m_observerList.notify(&IPlayerObserverInterface::notifyPause, result); }
void CPlayerMediatorImpl::notifyResume(int result) { m_observerList.notify(&IPlayerObserverInterface::notifyResume, result); }
void CPlayerMediatorImpl::notifyStop(int result) { m_observerList.notify(&IPlayerObserverInterface::notifyStop, result); }
void CPlayerMediatorImpl::notifyClear(int result) { m_observerList.notify(&IPlayerObserverInterface::notifyClear, result); }
// The observers share this one status object and nothing here tests the pointer for null. An
// observer that deleted it would leave the next one with a dangling pointer.
void CPlayerMediatorImpl::notifyPlayerStatus(int result, CPlayerStatus *status) { m_observerList.notify(&IPlayerObserverInterface::notifyPlayerStatus, result, status); }
void CPlayerMediatorImpl::notifySelect(int result) { m_observerList.notify(&IPlayerObserverInterface::notifySelect, result); }
void CPlayerMediatorImpl::notifyRecovery(int result) { m_observerList.notify(&IPlayerObserverInterface::notifyRecovery, result); }
void CPlayerMediatorImpl::notifyChangePosition(int result) { m_observerList.notify(&IPlayerObserverInterface::notifyChangePosition, result); }
void CPlayerMediatorImpl::notifyChangeMode(int result) { m_observerList.notify(&IPlayerObserverInterface::notifyChangeMode, result); }
// This comes as a reference, so there is an object whatever result holds, and it is result, not a
// null, that tells of a failure.
void CPlayerMediatorImpl::notifyPlayerRecoveryInformation(int result, CPlayerRecoveryInformation &information) { m_observerList.notify(&IPlayerObserverInterface::notifyPlayerRecoveryInformation, result, information); }
// clang-format on
