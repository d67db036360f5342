#include "CIngestJobMediatorImpl.h"

// clang-format off
void CIngestJobMediatorImpl::getIngestJobList() { m_commandHandler->getIngestJobList(this); }
void CIngestJobMediatorImpl::abortIngestJobs(QVector<QString> jobIds) { m_commandHandler->abortIngestJobs(jobIds, this); }
void CIngestJobMediatorImpl::getExternalStorageList() { m_commandHandler->getExternalStorageList(this); }
void CIngestJobMediatorImpl::parseExternalStorage(QString url, CParsingOptions *options) { m_commandHandler->parseExternalStorage(url, options, this); }
void CIngestJobMediatorImpl::getParsingReport(QString url) { m_commandHandler->getParsingReport(this, url); }
void CIngestJobMediatorImpl::getExternalStorageParsingStatus(QString url, QByteArray heldAnswer) { m_commandHandler->getExternalStorageParsingStatus(this, url, heldAnswer); }
void CIngestJobMediatorImpl::addIngestJobs(CAddIngestJobInformation *jobs) { m_commandHandler->addIngestJobs(this, jobs); }
void CIngestJobMediatorImpl::addIngestJob(CAddIngestJobInfo *job) { m_commandHandler->addIngestJob(this, job); }
void CIngestJobMediatorImpl::switchToIngestJob(QString jobId) { m_commandHandler->switchToIngestJob(this, jobId); }
void CIngestJobMediatorImpl::stopExternalStorageParsing(QString url) { m_commandHandler->stopExternalStorageParsing(url, this); }
void CIngestJobMediatorImpl::forgetParsingStatus() { m_commandHandler->forgetParsingStatus(this); }
void CIngestJobMediatorImpl::getStorageStatus() { m_commandHandler->getStorageStatus(this); }
void CIngestJobMediatorImpl::clearIngestJobHistory() { m_commandHandler->clearIngestJobHistory(this); }
void CIngestJobMediatorImpl::selectFromURL(ItemType itemType, QString id, QString url, QString options) { m_commandHandler->selectFromURL(this, itemType, id, url, options); }

void CIngestJobMediatorImpl::notifyIngestJobList(int result, CIngestJobInformation *jobs) { m_observerList.notify(&IIngestJobObserverInterface::notifyIngestJobList, result, jobs); }
void CIngestJobMediatorImpl::notifyAbortIngestJobs(int result) { m_observerList.notify(&IIngestJobObserverInterface::notifyAbortIngestJobs, result); }
void CIngestJobMediatorImpl::notifyGetStorageStatus(int result, CStorageStatus *status) { m_observerList.notify(&IIngestJobObserverInterface::notifyGetStorageStatus, result, status); }
void CIngestJobMediatorImpl::notifyExternalStorageList(int result, CExternalStorageInformation *storages) { m_observerList.notify(&IIngestJobObserverInterface::notifyExternalStorageList, result, storages); }
void CIngestJobMediatorImpl::notifyParseExternalStorage(int result) { m_observerList.notify(&IIngestJobObserverInterface::notifyParseExternalStorage, result); }
void CIngestJobMediatorImpl::notifyExternalStorageParsingStatus(int result, CExternalStorageParsingInformation *information) { m_observerList.notify(&IIngestJobObserverInterface::notifyExternalStorageParsingStatus, result, information); }
void CIngestJobMediatorImpl::notifyParsingReport(int, CParsingReport *) {}
void CIngestJobMediatorImpl::notifyAddIngestJobs(int result) { m_observerList.notify(&IIngestJobObserverInterface::notifyAddIngestJobs, result); }
void CIngestJobMediatorImpl::notifyAddIngestJob(int result, QString jobId) { m_observerList.notify(&IIngestJobObserverInterface::notifyAddIngestJob, result, jobId); }
void CIngestJobMediatorImpl::notifySwitchToIngestJob(int result) { m_observerList.notify(&IIngestJobObserverInterface::notifySwitchToIngestJob, result); }
void CIngestJobMediatorImpl::notifyStopExternalStorageParsing(int result) { m_observerList.notify(&IIngestJobObserverInterface::notifyStopExternalStorageParsing, result); }
void CIngestJobMediatorImpl::notifyParsedShowListPage(int, CShowInformation *) {}
void CIngestJobMediatorImpl::notifyParsedCplListPage(int, CCplInformation *) {}
void CIngestJobMediatorImpl::notifyParsedKdmListPage(int, CKdmInformation *) {}
void CIngestJobMediatorImpl::notifyClearIngestJobHistory(int result) { m_observerList.notify(&IIngestJobObserverInterface::notifyClearIngestJobHistory, result); }
void CIngestJobMediatorImpl::notifySelectFromURL(int) {}
// clang-format on
