/*
 * Hands projector requests to the command handler and projector answers to the observer list, one
 * call each way. No value is checked, stored or changed in between, so an observer that needs the
 * last known dowser, lamp or lens state has to keep it itself. There is no request number here: an
 * answer is known only by its method and the values it carries.
 */
#include "CProjectorMediatorImpl.h"

// clang-format off
void CProjectorMediatorImpl::setDowser(bool closed) { m_commandHandler->setDowser(this, closed); }
void CProjectorMediatorImpl::turnLamp(bool on) { m_commandHandler->turnLamp(this, on); }
void CProjectorMediatorImpl::getProjectorTestPatterns() { m_commandHandler->getProjectorTestPatterns(this); }
// The name is not compared with the patterns reported through notifyGetProjectorTestPatterns; an
// unknown or empty one goes on as it is.
void CProjectorMediatorImpl::activateProjectorTestPattern(QString name) { m_commandHandler->activateProjectorTestPattern(this, name); }
void CProjectorMediatorImpl::getProjectorStatus() { m_commandHandler->getProjectorStatus(this); }
void CProjectorMediatorImpl::setProjectorInSleepMode() { m_commandHandler->setProjectorInSleepMode(this); }
void CProjectorMediatorImpl::controlProjectorLens(ProjectorLensOperation operation) { m_commandHandler->controlProjectorLens(this, operation); }
void CProjectorMediatorImpl::getProjectorLensInformation() { m_commandHandler->getProjectorLensInformation(this); }
void CProjectorMediatorImpl::getProjectorLightOutputMode() { m_commandHandler->getProjectorLightOutputMode(this); }
// The mode stays a bare pointer that this method neither copies nor frees, so its lifetime is a
// matter between the caller and the command handler.
void CProjectorMediatorImpl::setProjectorLightOutputMode(CProjectorLightOutputMode *mode) { m_commandHandler->setProjectorLightOutputMode(this, mode); }

// The flag goes along with the result, so an observer that did not send the request can still tell
// closing from opening.
void CProjectorMediatorImpl::notifySetDowser(int result, bool closed) { m_observerList.notify(&IProjectorObserverInterface::notifySetDowser, result, closed); }
void CProjectorMediatorImpl::notifyTurnLamp(int result, bool on) { m_observerList.notify(&IProjectorObserverInterface::notifyTurnLamp, result, on); }
void CProjectorMediatorImpl::notifySetProjectorInSleepMode(int result) { m_observerList.notify(&IProjectorObserverInterface::notifySetProjectorInSleepMode, result); }
void CProjectorMediatorImpl::notifyGetProjectorTestPatterns(int result, QStringList patterns) { m_observerList.notify(&IProjectorObserverInterface::notifyGetProjectorTestPatterns, result, patterns); }
void CProjectorMediatorImpl::notifyActivateProjectorTestPattern(int result) { m_observerList.notify(&IProjectorObserverInterface::notifyActivateProjectorTestPattern, result); }
void CProjectorMediatorImpl::notifyProjectorStatus(int result, CProjectorStatus &status) { m_observerList.notify(&IProjectorObserverInterface::notifyProjectorStatus, result, status); }
void CProjectorMediatorImpl::notifyGetProjectorLensInformation(int result, CProjectorLensInformation *information) { m_observerList.notify(&IProjectorObserverInterface::notifyGetProjectorLensInformation, result, information); }
// Unlike the dowser's answer, this one does not say which operation it belongs to. An observer
// that sends several lens operations has to remember them itself.
void CProjectorMediatorImpl::notifyControlProjectorLens(int result) { m_observerList.notify(&IProjectorObserverInterface::notifyControlProjectorLens, result); }
void CProjectorMediatorImpl::notifyGetProjectorLightOutputMode(int result, CProjectorLightOutputMode *mode) { m_observerList.notify(&IProjectorObserverInterface::notifyGetProjectorLightOutputMode, result, mode); }
void CProjectorMediatorImpl::notifySetProjectorLightOutputMode(int result) { m_observerList.notify(&IProjectorObserverInterface::notifySetProjectorLightOutputMode, result); }
// clang-format on
