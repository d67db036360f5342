#pragma once

#include <QString>

class CErrorMessageInformation;
class CMonitoringInformation;
class CSystemLogExportStatus;

// Results of the monitoring, error-message, health report and system log
// requests.
// Called on the command engine's worker thread while the mediator fans a
// result out: copy what you keep at once (records are valid only during the
// call), hand it to the GUI thread through a queued signal and touch no
// widget here. Unregister before teardown (see TObserverRegistration).
class IMonitoringObserverInterface
{
public:
    virtual ~IMonitoringObserverInterface() = default;
    virtual void notifyGetMonitoringInformation(int result, CMonitoringInformation &information) = 0;
    virtual void notifyExportSystemLog(int result) = 0;
    virtual void notifyGetErrorMessages(int result, CErrorMessageInformation *messages) = 0;
    virtual void notifyExportHealthReport(int result, QString document) = 0;
    virtual void notifyGetSystemLogExportStatus(int result, CSystemLogExportStatus *status) = 0;
};
