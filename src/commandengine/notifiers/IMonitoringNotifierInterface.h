#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class CErrorMessageInformation;
class CMonitoringDefinition;
class CMonitoringInformation;
class CSystemLogExportStatus;

// Results of the monitoring, error-message, health report and system log
// requests.
// Called on the command engine's worker thread; a record handed over by
// pointer or reference is valid only during the call.
class IMonitoringNotifierInterface
{
public:
    virtual ~IMonitoringNotifierInterface() = default;

    virtual void notifyGetMonitoringInformation(int result, CMonitoringInformation &information) = 0;
    virtual void notifyExportSystemLog(int result) = 0;
    virtual void notifyGetSystemLogExportStatus(int result, CSystemLogExportStatus *status) = 0;
    virtual void notifyExportHealthReport(int result, QString document) = 0;
    virtual void notifyGetErrorMessages(int result, CErrorMessageInformation *messages) = 0;
    virtual void notifyGetMonitoringDefinition(int result, CMonitoringDefinition *definition) = 0;
    virtual void notifyGetMonitoringValues(int result, qint32 timeStamp, QList<int> *values) = 0;
};
