#pragma once

#include "CErrorMessageInformation.h"
#include "CMonitoringInformation.h"
#include "IMonitoringMediatorInterface.h"
#include "IMonitoringObserverInterface.h"
#include "TObserverRegistration.h"

#include <QStandardItemModel>

#include <memory>

namespace ErrorStatusViewColumns {
enum Columns {
    imageColumn = 0,
    htmlTextColumn = 1,
    descriptionColumn = 2,
    categoryColumn = 3,
    messageSeverityColumn = 4,
    NO_OF_COLUMNS = 5
};
}

// The shared model of the server's status messages and their highest
// severity per category, the only observer of the monitoring mediator; the
// status page shows its rows, the bottom bar its two summary icons.
//
// One flat row per message: the icon cell (HTML, no flags), the message
// (TitleRole, plain), the description, the category and the severity as
// numbers (so that the page can filter them). Category 1 is operational,
// every other value hardware. A failed answer keeps the rows; every answer
// ends with signalStatusMessagesReceived().
class CErrorStatusModel : public QStandardItemModel, public IMonitoringObserverInterface
{
    Q_OBJECT

public:
    explicit CErrorStatusModel(QObject *parent = nullptr);
    ~CErrorStatusModel() override;

    void notifyGetMonitoringInformation(int result, CMonitoringInformation &information) override;
    void notifyExportSystemLog(int) override { }
    void notifyGetErrorMessages(int result, CErrorMessageInformation *messages) override;
    void notifyExportHealthReport(int result, QString document) override;
    void notifyGetSystemLogExportStatus(int, CSystemLogExportStatus *) override { }

    CErrorMessageInformation getErrorMessageInformation() const { return m_errorMessageInformation; }
    QString getHardwareCurrentStatusIcon() const;
    QString getOperatorCurrentStatusIcon() const;
    int getHardwareTopSeverityLevelErrorCount() const { return m_hardwareTopSeverityCount; }
    int getOperatorTopSeverityLevelErrorCount() const { return m_operatorTopSeverityCount; }
    // Whether the last answer to a list request failed.
    bool lastReadFailed() const { return m_lastReadFailed; }

signals:
    void signalMonitoringInformation(int result, CMonitoringInformation information);
    void signalStatusMessagesReceived();
    void signalGetErrorMessages(int result, CErrorMessageInformation messages);
    void signalExportHealthReport(int result, QString document);

private slots:
    void slotGetErrorInformation(int result, const CErrorMessageInformation &messages);
    void slotExportHealthReport(int result, const QString &document);

private:
    // Rebuilds the rows and the counters from m_errorMessageInformation.
    void updateModel();

    CErrorMessageInformation m_errorMessageInformation;
    int m_hardwareTopSeverity = 0;
    int m_operatorTopSeverity = 0;
    int m_hardwareTopSeverityCount = 0;
    int m_operatorTopSeverityCount = 0;
    bool m_lastReadFailed = false;
    // Last member: the model leaves the mediator first.
    std::unique_ptr<TObserverRegistration<IMonitoringMediatorInterface, IMonitoringObserverInterface>>
        m_registration;
};
