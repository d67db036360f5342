#include "CAutomationMediatorImpl.h"

// clang-format off
void CAutomationMediatorImpl::triggerAutomationCue(QString cueId) { m_commandHandler->triggerAutomationCue(cueId, this); }
void CAutomationMediatorImpl::getCueList() { m_commandHandler->getCueList(this); }
void CAutomationMediatorImpl::getProjectorMacros() { m_commandHandler->getProjectorMacros(this); }
void CAutomationMediatorImpl::getAllProjectorMacros() { m_commandHandler->getAllProjectorMacros(this); }
void CAutomationMediatorImpl::activateProjectorMacro(QString macroName) { m_commandHandler->activateProjectorMacro(macroName, this); }

void CAutomationMediatorImpl::notifyTriggerAutomation(int result, QString cueId) { m_observerList.notify(&IAutomationObserverInterface::notifyTriggerAutomation, result, cueId); }
void CAutomationMediatorImpl::notifyCueList(int result, CCueInformation *cues) { m_observerList.notify(&IAutomationObserverInterface::notifyCueList, result, cues); }
void CAutomationMediatorImpl::notifyProjectorMacros(int result, CProjectorMacroInformation &macros) { m_observerList.notify(&IAutomationObserverInterface::notifyProjectorMacros, result, macros); }
void CAutomationMediatorImpl::notifyAllProjectorMacros(int result, CProjectorMacroInformation &macros) { m_observerList.notify(&IAutomationObserverInterface::notifyAllProjectorMacros, result, macros); }
void CAutomationMediatorImpl::notifyActivateProjectorMacro(int result) { m_observerList.notify(&IAutomationObserverInterface::notifyActivateProjectorMacro, result); }
// clang-format on
