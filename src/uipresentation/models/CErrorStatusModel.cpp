#include "CErrorStatusModel.h"

#include "CApplication.h"
#include "CSmsMediatorManager.h"

CErrorStatusModel::CErrorStatusModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(ErrorStatusViewColumns::NO_OF_COLUMNS);
    connect(
        this, &CErrorStatusModel::signalExportHealthReport, this, &CErrorStatusModel::slotExportHealthReport);
    connect(
        this, &CErrorStatusModel::signalGetErrorMessages, this, &CErrorStatusModel::slotGetErrorInformation);
    m_registration
        = std::make_unique<TObserverRegistration<IMonitoringMediatorInterface, IMonitoringObserverInterface>>(
            CApplication::m_smsMediator ? CApplication::m_smsMediator->getMonitoringMediator() : nullptr,
            this);
}

CErrorStatusModel::~CErrorStatusModel()
{
    m_registration.reset();
}

void CErrorStatusModel::notifyGetMonitoringInformation(int, CMonitoringInformation &) { }

void CErrorStatusModel::notifyGetErrorMessages(int, CErrorMessageInformation *) { }

void CErrorStatusModel::notifyExportHealthReport(int, QString) { }

QString CErrorStatusModel::getHardwareCurrentStatusIcon() const
{
    return QStringLiteral(":/images/projectorOk");
}

QString CErrorStatusModel::getOperatorCurrentStatusIcon() const
{
    return QStringLiteral(":/images/operator");
}

void CErrorStatusModel::slotGetErrorInformation(int, const CErrorMessageInformation &) { }

void CErrorStatusModel::slotExportHealthReport(int, const QString &) { }
