#pragma once

#include "CIngestJobInformation.h"
#include "Enumerations.h"
#include "IIngestJobMediatorInterface.h"
#include "IIngestJobObserverInterface.h"
#include "TObserverRegistration.h"

#include <QModelIndex>
#include <QStandardItemModel>

#include <memory>

class CIngestJobInfo;

// The shared model of the ingest job queue, one row per job (columns:
// CIngestJobRow). Every job list fetched is merged in by job id: known rows
// keep their place and take the new state, new jobs are appended, jobs the
// server no longer lists lose their row. The row of the running job also
// follows the main status (updateRow). Cancel and start-now are refused
// locally, with a signal and no request, for a job that does not allow them;
// while the last list read failed (the rows are those of an earlier read)
// they send nothing at all.
// CIngestHtmlDelegate reads jobs back by id. Results arrive on the command
// engine's thread and are handed to the GUI thread by queued signals.
class CIngestModel : public QStandardItemModel, public IIngestJobObserverInterface
{
    Q_OBJECT

public:
    explicit CIngestModel(QObject *parent = nullptr);
    ~CIngestModel() override;

    void updateIngestJobList();
    // Whether the last list read succeeded (true before the first).
    bool listRead() const { return m_listRead; }
    // The running job's row from the main status: the stored job with the
    // id (nothing without one) with this title, state and sizes; its speed
    // and dates are those of the last list.
    void updateRow(QString id, QString title, IngestJobState state, unsigned long long doneSize,
        unsigned long long totalSize);
    void abortIngestJobs(QModelIndex index);
    void switchToIngestJob(QModelIndex index);
    bool getIngestJobInfo(QModelIndex index, CIngestJobInfo &job);
    bool getIngestJobById(QString id, CIngestJobInfo &job) const;

    void notifyIngestJobList(int result, CIngestJobInformation *jobs) override;
    void notifyExternalStorageList(int, CExternalStorageInformation *) override { }
    void notifyParseExternalStorage(int) override { }
    void notifyExternalStorageParsingStatus(int, CExternalStorageParsingInformation *) override { }
    void notifyParsingReport(int, CParsingReport *) override { }
    void notifyAddIngestJobs(int) override { }
    void notifyAddIngestJob(int, QString) override { }
    void notifyAbortIngestJobs(int result) override;
    void notifySwitchToIngestJob(int) override { }
    void notifyStopExternalStorageParsing(int) override { }
    void notifyGetStorageStatus(int, CStorageStatus *) override { }
    void notifyParsedShowListPage(int, CShowInformation *) override { }
    void notifyParsedCplListPage(int, CCplInformation *) override { }
    void notifyParsedKdmListPage(int, CKdmInformation *) override { }
    void notifyClearIngestJobHistory(int) override { }

signals:
    void signalCannotAbortIngestJobs();
    void signalCannotSwitchToJob();
    void signalIngestJobList(int status, CIngestJobInformation jobs);
    // A list answer: 0 when it was taken, else the code of the failure
    // (the rows stay as they were).
    void signalListReadResult(int status);
    void signalAbortIngestJobs(int status);

private slots:
    void slotIngestJobList(int status, const CIngestJobInformation &jobs);
    void slotAbortIngestJobs(int status);

private:
    // The first row whose job id column holds the id, or -1.
    int rowOf(const QString &jobId) const;
    QString jobIdAt(const QModelIndex &index) const;
    void appendJobRow(const CIngestJobInfo &job);
    void refreshJobRow(const CIngestJobInfo &job);

    IIngestJobMediatorInterface *m_ingestJobMediator = nullptr;
    std::unique_ptr<CIngestJobInformation> m_ingestJobList;
    bool m_listRead = true;
    // Last member: the model leaves the mediator first.
    std::unique_ptr<TObserverRegistration<IIngestJobMediatorInterface, IIngestJobObserverInterface>>
        m_registration;
};
