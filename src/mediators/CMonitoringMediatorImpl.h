#pragma once

#include "IMonitoringMediatorInterface.h"
#include "IMonitoringNotifierInterface.h"
#include "IMonitoringObserverInterface.h"
#include "TMediator.h"

// The mediator of error messages, the health report, monitoring information and the system log: forwards the
// pages' requests to the command engine with itself as notifier and fans each result out to its observers.
class CMonitoringMediatorImpl : public TMediator<IMonitoringMediatorInterface, IMonitoringObserverInterface>,
                                public IMonitoringNotifierInterface
{
public:
    using TMediator::TMediator;

    void getMonitoringInformation() override;
    void exportSystemLog() override;
    void getSystemLogExportStatus() override;
    void getErrorMessages(QString source) override;
    void ExportHealthReport(QString source) override;

    void notifyGetMonitoringInformation(int result, CMonitoringInformation &information) override;
    void notifyExportSystemLog(int result) override;
    void notifyGetSystemLogExportStatus(int result, CSystemLogExportStatus *status) override;
    void notifyExportHealthReport(int result, QString document) override;
    void notifyGetErrorMessages(int result, CErrorMessageInformation *messages) override;
    void notifyGetMonitoringDefinition(int, CMonitoringDefinition *) override;
    void notifyGetMonitoringValues(int, qint32, QList<int> *) override;
};
