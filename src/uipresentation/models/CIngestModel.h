#pragma once

#include "CIngestJobInformation.h"
#include "Enumerations.h"
#include "IIngestJobObserverInterface.h"
#include "IIngestJobMediatorInterface.h"
#include "TObserverRegistration.h"

#include <QModelIndex>
#include <QStandardItemModel>

#include <memory>

class CIngestJobInfo;

// The shared model of the ingest job queue (piece-05.md Part 13.102), one
// row per job; CIngestHtmlDelegate reads jobs back by id.
//
// Stand-in until the ingest pages come: it registers with the ingest-job
// mediator, has the Part's 8 columns and interface, holds no job (every
// lookup answers "not found") and sends nothing.
class CIngestModel : public QStandardItemModel, public IIngestJobObserverInterface
{
    Q_OBJECT

public:
    explicit CIngestModel(QObject *parent = nullptr);
    ~CIngestModel() override;

    void updateIngestJobList();
    void updateRow(QString id, QString title, IngestJobState state, unsigned long long doneSize,
                   unsigned long long totalSize);
    void abortIngestJobs(QModelIndex index);
    void switchToIngestJob(QModelIndex index);
    bool getIngestJobInfo(QModelIndex index, CIngestJobInfo &job);
    bool getIngestJobById(QString id, CIngestJobInfo &job) const;

    void notifyIngestJobList(int result, CIngestJobInformation *jobs) override;
    void notifyExternalStorageList(int, CExternalStorageInformation *) override {}
    void notifyParseExternalStorage(int) override {}
    void notifyExternalStorageParsingStatus(int, CExternalStorageParsingInformation *) override {}
    void notifyParsingReport(int, CParsingReport *) override {}
    void notifyAddIngestJobs(int) override {}
    void notifyAddIngestJob(int, QString) override {}
    void notifyAbortIngestJobs(int result) override;
    void notifySwitchToIngestJob(int) override {}
    void notifyStopExternalStorageParsing(int) override {}
    void notifyGetStorageStatus(int, CStorageStatus *) override {}
    void notifyParsedShowListPage(int, CShowInformation *) override {}
    void notifyParsedCplListPage(int, CCplInformation *) override {}
    void notifyParsedKdmListPage(int, CKdmInformation *) override {}
    void notifyClearIngestJobHistory(int) override {}

signals:
    void signalCannotAbortIngestJobs();
    void signalCannotSwitchToJob();
    void signalIngestJobList(int status, CIngestJobInformation jobs);
    void signalAbortIngestJobs(int status);

private slots:
    void slotIngestJobList(int status, const CIngestJobInformation &jobs);
    void slotAbortIngestJobs(int status);

private:
    IIngestJobMediatorInterface *m_ingestJobMediator = nullptr;
    std::unique_ptr<CIngestJobInformation> m_ingestJobList;
    // Last member: the model leaves the mediator first.
    std::unique_ptr<TObserverRegistration<IIngestJobMediatorInterface, IIngestJobObserverInterface>>
        m_registration;
};
