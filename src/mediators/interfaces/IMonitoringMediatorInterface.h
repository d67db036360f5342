#pragma once

#include <QString>

class IMonitoringObserverInterface;

// Error messages, the health report, monitoring information and the system
// log export.
// Requests queue one command on the command engine and return at once; the
// result reaches the registered observers on the engine's worker thread.
class IMonitoringMediatorInterface
{
public:
    virtual ~IMonitoringMediatorInterface() = default;
    virtual void addObserver(IMonitoringObserverInterface *observer) = 0;
    virtual void removeObserver(IMonitoringObserverInterface *observer) = 0;
    virtual void getMonitoringInformation() = 0;
    virtual void exportSystemLog() = 0;
    virtual void getSystemLogExportStatus() = 0;
    virtual void getErrorMessages(QString source) = 0;
    virtual void ExportHealthReport(QString source) = 0;
};
