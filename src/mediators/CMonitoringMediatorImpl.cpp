/*
 * Passes monitoring requests to the command handler and hands five of the seven answers on to the
 * observer list. A request returns no value; what comes of it reaches the observers through a
 * notify method. Pointers and references go through without being checked, kept or freed here.
 */
#include "CMonitoringMediatorImpl.h"

// clang-format off
void CMonitoringMediatorImpl::getMonitoringInformation() { m_commandHandler->getMonitoringInformation(this); }
void CMonitoringMediatorImpl::exportSystemLog() { m_commandHandler->exportSystemLog(this); }
// The export and its status are separate requests with separate answers. Nothing here polls, so
// the caller has to ask again whenever it wants a newer status.
void CMonitoringMediatorImpl::getSystemLogExportStatus() { m_commandHandler->getSystemLogExportStatus(this); }
void CMonitoringMediatorImpl::getErrorMessages(QString source) { m_commandHandler->getErrorMessages(source, this); }
void CMonitoringMediatorImpl::ExportHealthReport(QString source) { m_commandHandler->exportHealthReport(source, this); }

void CMonitoringMediatorImpl::notifyGetMonitoringInformation(int result, CMonitoringInformation &information) { m_observerList.notify(&IMonitoringObserverInterface::notifyGetMonitoringInformation, result, information); }
void CMonitoringMediatorImpl::notifyExportSystemLog(int result) { m_observerList.notify(&IMonitoringObserverInterface::notifyExportSystemLog, result); }
void CMonitoringMediatorImpl::notifyGetSystemLogExportStatus(int result, CSystemLogExportStatus *status) { m_observerList.notify(&IMonitoringObserverInterface::notifyGetSystemLogExportStatus, result, status); }
void CMonitoringMediatorImpl::notifyExportHealthReport(int result, QString document) { m_observerList.notify(&IMonitoringObserverInterface::notifyExportHealthReport, result, document); }
void CMonitoringMediatorImpl::notifyGetErrorMessages(int result, CErrorMessageInformation *messages) { m_observerList.notify(&IMonitoringObserverInterface::notifyGetErrorMessages, result, messages); }
// This answer and the next stop here; neither is passed to the observers.
void CMonitoringMediatorImpl::notifyGetMonitoringDefinition(int, CMonitoringDefinition *) {}
void CMonitoringMediatorImpl::notifyGetMonitoringValues(int, qint32, QList<int> *) {}
// clang-format on
