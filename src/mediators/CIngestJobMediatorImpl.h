#pragma once

#include "IIngestJobMediatorInterface.h"
#include "IIngestJobNotifierInterface.h"
#include "IIngestJobObserverInterface.h"
#include "TMediator.h"

// The mediator of ingest jobs, external storages and the storage status: forwards the pages' requests to the
// command engine with itself as notifier and fans each result out to its observers.
class CIngestJobMediatorImpl : public TMediator<IIngestJobMediatorInterface, IIngestJobObserverInterface>,
                               public IIngestJobNotifierInterface
{
public:
    using TMediator::TMediator;

    void getIngestJobList() override;
    void abortIngestJobs(QVector<QString> jobIds) override;
    void getExternalStorageList() override;
    void parseExternalStorage(QString url, CParsingOptions *options) override;
    void getParsingReport(QString url) override;
    void getExternalStorageParsingStatus(QString url, QByteArray heldAnswer) override;
    void addIngestJobs(CAddIngestJobInformation *jobs) override;
    void addIngestJob(CAddIngestJobInfo *job) override;
    void switchToIngestJob(QString jobId) override;
    void stopExternalStorageParsing(QString url) override;
    void forgetParsingStatus() override;
    void getStorageStatus() override;
    void clearIngestJobHistory() override;
    void selectFromURL(ItemType itemType, QString id, QString url, QString options) override;

    void notifyIngestJobList(int result, CIngestJobInformation *jobs) override;
    void notifyAbortIngestJobs(int result) override;
    void notifyGetStorageStatus(int result, CStorageStatus *status) override;
    void notifyExternalStorageList(int result, CExternalStorageInformation *storages) override;
    void notifyParseExternalStorage(int result) override;
    void notifyExternalStorageParsingStatus(
        int result, CExternalStorageParsingInformation *information) override;
    void notifyParsingReport(int, CParsingReport *) override;
    void notifyAddIngestJobs(int result) override;
    void notifyAddIngestJob(int result, QString jobId) override;
    void notifySwitchToIngestJob(int result) override;
    void notifyStopExternalStorageParsing(int result) override;
    void notifyParsedShowListPage(int, CShowInformation *) override;
    void notifyParsedCplListPage(int, CCplInformation *) override;
    void notifyParsedKdmListPage(int, CKdmInformation *) override;
    void notifyClearIngestJobHistory(int result) override;
    void notifySelectFromURL(int) override;
};
