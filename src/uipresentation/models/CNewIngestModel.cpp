#include "CNewIngestModel.h"

#include "CApplication.h"
#include "CCplInfo.h"
#include "CKdmInfo.h"
#include "CShowInfo.h"
#include "CSmsMediatorManager.h"

#include <QTimerEvent>
#include <QWidget>

CNewIngestModel::CNewIngestModel(QWidget *parent)
    : QStandardItemModel(parent)
    , m_parsingResult(std::make_unique<CExternalStorageParsingInformation>())
{
    m_ingestJobMediator = CApplication::m_smsMediator ? CApplication::m_smsMediator->getIngestJobMediator() : nullptr;
    m_registration = std::make_unique<
        TObserverRegistration<IIngestJobMediatorInterface, IIngestJobObserverInterface>>(m_ingestJobMediator, this);
    connect(this, qOverload<int, CExternalStorageInformation>(&CNewIngestModel::signalExternalStorageList), this,
            &CNewIngestModel::slotExternalStorageList);
    connect(this, &CNewIngestModel::signalParseExternalStorage, this, &CNewIngestModel::slotParseExternalStorage);
    connect(this, &CNewIngestModel::signalStopExternalStorageParsing, this,
            &CNewIngestModel::slotStopExternalStorageParsing);
    connect(this, &CNewIngestModel::signalGetExternalStorageParsingStatus, this,
            &CNewIngestModel::slotGetExternalStorageParsingStatus);
    setColumnCount(12);
}

CNewIngestModel::~CNewIngestModel()
{
    if (m_parsingStatusTimerId != 0)
        killTimer(m_parsingStatusTimerId);
    m_registration.reset();
}

void CNewIngestModel::getExternalStorages() {}

CExternalStorageInformation *CNewIngestModel::getExternalStorageList() const
{
    return m_externalStorageList.get();
}

void CNewIngestModel::parseExternalStorage(QString, CParsingOptions *) {}

void CNewIngestModel::checkExternalStorageParsingStatus(QString, CParsingOptions *, bool) {}

void CNewIngestModel::stopExternalStorageParsing() {}

void CNewIngestModel::clearModelRows() {}

void CNewIngestModel::setScanAllOn(bool scanAllOn)
{
    m_scanAllOn = scanAllOn;
}

int CNewIngestModel::getParsingState() const
{
    return m_parsingState;
}

void CNewIngestModel::manageParsingEndedState() {}

void CNewIngestModel::addIngestJob() {}

unsigned long long CNewIngestModel::getIngestItemSize(int)
{
    return 0;
}

int CNewIngestModel::getFileType(QModelIndex)
{
    return 0;
}

bool CNewIngestModel::getShowInfo(QModelIndex, CShowInfo &)
{
    return false;
}

bool CNewIngestModel::getCplInfo(QModelIndex, CCplInfo &)
{
    return false;
}

bool CNewIngestModel::getKdmInfo(QModelIndex, CKdmInfo &)
{
    return false;
}

bool CNewIngestModel::getShowById(QString, CShowInfo &) const
{
    return false;
}

bool CNewIngestModel::getCplById(QString, CCplInfo &) const
{
    return false;
}

bool CNewIngestModel::getKdmById(QString, CKdmInfo &) const
{
    return false;
}

void CNewIngestModel::selectFromURL(ItemType, QString, QString, QString) {}

void CNewIngestModel::setParsingReportTimerPeriodicity(newIngestModelTimer::Periodicity) {}

void CNewIngestModel::resetParsingReportTimer(int) {}

void CNewIngestModel::makeConnections() {}

void CNewIngestModel::notifyExternalStorageList(int, CExternalStorageInformation *) {}

void CNewIngestModel::notifyParseExternalStorage(int) {}

void CNewIngestModel::notifyExternalStorageParsingStatus(int, CExternalStorageParsingInformation *) {}

void CNewIngestModel::notifyParsingReport(int, CParsingReport *) {}

void CNewIngestModel::notifyAddIngestJobs(int) {}

void CNewIngestModel::notifyStopExternalStorageParsing(int) {}

void CNewIngestModel::timerEvent(QTimerEvent *) {}

void CNewIngestModel::slotExternalStorageList(int, const CExternalStorageInformation &) {}

void CNewIngestModel::slotParseExternalStorage(int) {}

void CNewIngestModel::slotStopExternalStorageParsing(int) {}

void CNewIngestModel::slotGetExternalStorageParsingStatus(int, const CExternalStorageParsingInformation &) {}
