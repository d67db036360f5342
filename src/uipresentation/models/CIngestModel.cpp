#include "CIngestModel.h"

#include "CApplication.h"
#include "CIngestJobInfo.h"
#include "CSmsMediatorManager.h"

CIngestModel::CIngestModel(QObject *parent)
    : QStandardItemModel(parent)
{
    connect(this, &CIngestModel::signalIngestJobList, this, &CIngestModel::slotIngestJobList);
    connect(this, &CIngestModel::signalAbortIngestJobs, this, &CIngestModel::slotAbortIngestJobs);
    m_ingestJobMediator = CApplication::m_smsMediator ? CApplication::m_smsMediator->getIngestJobMediator() : nullptr;
    m_registration = std::make_unique<
        TObserverRegistration<IIngestJobMediatorInterface, IIngestJobObserverInterface>>(m_ingestJobMediator, this);
    setColumnCount(8);
}

CIngestModel::~CIngestModel()
{
    m_registration.reset();
}

void CIngestModel::updateIngestJobList() {}

void CIngestModel::updateRow(QString, QString, IngestJobState, unsigned long long, unsigned long long) {}

void CIngestModel::abortIngestJobs(QModelIndex) {}

void CIngestModel::switchToIngestJob(QModelIndex) {}

bool CIngestModel::getIngestJobInfo(QModelIndex, CIngestJobInfo &)
{
    return false;
}

bool CIngestModel::getIngestJobById(QString, CIngestJobInfo &) const
{
    return false;
}

void CIngestModel::notifyIngestJobList(int, CIngestJobInformation *) {}

void CIngestModel::notifyAbortIngestJobs(int) {}

void CIngestModel::slotIngestJobList(int, const CIngestJobInformation &) {}

void CIngestModel::slotAbortIngestJobs(int) {}
