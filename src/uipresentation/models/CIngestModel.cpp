/*
 * Keeps the stored jobs (m_ingestJobList) and the rows in step, matched by job id. The mediator's
 * answers are copied into signals, and slotIngestJobList() merges a successful list into both. A
 * user's action goes the other way: from the index to the job id, to the stored job and its state,
 * and only then to the mediator. updateRow() refreshes cells from a changed copy of a job, so the
 * stored one stays as the last list gave it.
 */
#include "CIngestModel.h"

#include "CApplication.h"
#include "CIngestJobInfo.h"
#include "CIngestJobRow.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CSmsMediatorManager.h"
#include "ResultCode.h"

#include <QSet>

CIngestModel::CIngestModel(QObject *parent)
    : QStandardItemModel(parent)
{
    connect(this, &CIngestModel::signalIngestJobList, this, &CIngestModel::slotIngestJobList);
    connect(this, &CIngestModel::signalAbortIngestJobs, this, &CIngestModel::slotAbortIngestJobs);
    // Fetched before the registration, which needs it. It may be null, so the methods that send
    // requests check it first.
    m_ingestJobMediator
        = CApplication::m_smsMediator ? CApplication::m_smsMediator->getIngestJobMediator() : nullptr;
    m_registration
        = std::make_unique<TObserverRegistration<IIngestJobMediatorInterface, IIngestJobObserverInterface>>(
            m_ingestJobMediator, this);
    setColumnCount(CIngestJobRow::ColumnCount);
}

CIngestModel::~CIngestModel()
{
    // Ends the registration before the job list and the base model are destroyed.
    m_registration.reset();
}

void CIngestModel::updateIngestJobList()
{
    if (m_ingestJobMediator)
        m_ingestJobMediator->getIngestJobList();
}

// Starts from the stored job, so that values the main status lacks carry over. The sizes are
// unsigned: 120 done of 100 would wrap to a huge remainder if simply subtracted, hence the
// comparison below.
void CIngestModel::updateRow(QString id, QString title, IngestJobState state, unsigned long long doneSize,
    unsigned long long totalSize)
{
    CIngestJobInfo job;
    if (!m_ingestJobList || !m_ingestJobList->getIngestJob(id, job))
        return;
    job.setId(id);
    job.setTitle(title);
    job.setState(state);
    // A server may report more done than the total: nothing remains then.
    job.setIngestRemainingSizeInBytes(totalSize > doneSize ? totalSize - doneSize : 0);
    job.setIngestTotalSizeInBytes(totalSize);
    refreshJobRow(job);
}

void CIngestModel::abortIngestJobs(QModelIndex index)
{
    if (!m_listRead)
        return;
    CIngestJobInfo job;
    const QString id = jobIdAt(index);
    // Judged by the stored job's state; a job that is no longer stored is refused in the same way.
    if (!getIngestJobById(id, job)
        || (job.getState() != IngestJobState::Pending && job.getState() != IngestJobState::Running)) {
        emit signalCannotAbortIngestJobs();
        return;
    }
    if (m_ingestJobMediator)
        m_ingestJobMediator->abortIngestJobs(QVector<QString> {id});
}

void CIngestModel::switchToIngestJob(QModelIndex index)
{
    if (!m_listRead)
        return;
    CIngestJobInfo job;
    const QString id = jobIdAt(index);
    // Only a pending job qualifies: a running one, which abortIngestJobs() accepts, is refused
    // here.
    if (!getIngestJobById(id, job) || job.getState() != IngestJobState::Pending) {
        emit signalCannotSwitchToJob();
        return;
    }
    if (m_ingestJobMediator)
        m_ingestJobMediator->switchToIngestJob(id);
}

bool CIngestModel::getIngestJobInfo(QModelIndex index, CIngestJobInfo &job)
{
    return getIngestJobById(jobIdAt(index), job);
}

bool CIngestModel::getIngestJobById(QString id, CIngestJobInfo &job) const
{
    return m_ingestJobList && m_ingestJobList->getIngestJob(id, job);
}

void CIngestModel::notifyIngestJobList(int result, CIngestJobInformation *jobs)
{
    // A null pointer becomes an empty list, which with a successful result removes every row. The
    // signal carries a copy because the slot may run after this call has returned.
    emit signalIngestJobList(result, jobs ? *jobs : CIngestJobInformation());
}

void CIngestModel::notifyAbortIngestJobs(int result)
{
    emit signalAbortIngestJobs(result);
}

void CIngestModel::slotIngestJobList(int status, const CIngestJobInformation &jobs)
{
    // Set before signalListReadResult() is emitted, so a receiver that asks listRead() gets the
    // outcome of this answer.
    m_listRead = status == ResultCode::Success;
    if (status != ResultCode::Success) {
        CNotificationManager::instance()->showNotificationForErrorCode(status);
        emit signalListReadResult(status);
        return;
    }
    // Created with the first successful list; until then the look-ups by id find nothing.
    if (!m_ingestJobList)
        m_ingestJobList = std::make_unique<CIngestJobInformation>();
    CIngestJobInformation received(jobs);
    QSet<QString> listed;
    for (const CIngestJobInfo &job : std::as_const(*received.getIngestJobList())) {
        listed.insert(job.getId());
        // Stored job and row are added together, so a job listed twice in one answer is appended
        // once and then refreshed.
        if (m_ingestJobList->exist(&job)) {
            m_ingestJobList->updateIngestJob(&job);
            refreshJobRow(job);
        } else {
            m_ingestJobList->addIngestJob(&job);
            appendJobRow(job);
        }
    }
    // Jobs the server no longer lists (an empty list included: the server
    // cleared its history) lose their row; nothing may be started or
    // cancelled on them any more.
    QStringList gone;
    // The ids are collected first, as removing jobs here would change the list being walked. With
    // 1, 2 and 3 stored and 2, 3 and 4 received, 4 has been added above and only 1 is gone.
    for (const CIngestJobInfo &job : std::as_const(*m_ingestJobList->getIngestJobList())) {
        if (!listed.contains(job.getId()))
            gone << job.getId();
    }
    for (const QString &id : std::as_const(gone)) {
        m_ingestJobList->removeIngestJob(id);
        // Looked up afresh for each id, since a removal shifts the rows below it.
        const int row = rowOf(id);
        if (row >= 0)
            removeRow(row);
    }
    emit signalListReadResult(status);
}

void CIngestModel::slotAbortIngestJobs(int status)
{
    // A success changes no row here; the new state shows once a later list or updateRow() brings
    // it.
    if (status != ResultCode::Success)
        CNotificationManager::instance()->showRequestFailure(status);
}

int CIngestModel::rowOf(const QString &jobId) const
{
    // Row numbers shift with removals, so none are kept and the id column is searched each time.
    // Refreshing 100 jobs in row order takes about 5000 comparisons.
    for (int row = 0; row < rowCount(); ++row) {
        const QStandardItem *cell = item(row, CIngestJobRow::IdColumn);
        if (cell && cell->data(Qt::DisplayRole).toString() == jobId)
            return row;
    }
    return -1;
}

QString CIngestModel::jobIdAt(const QModelIndex &index) const
{
    // An index kept from before a merge may lie past the last row. It must be this model's own
    // index: a sorting proxy's row number could name another job.
    if (!index.isValid() || index.row() >= rowCount())
        return QString();
    const QStandardItem *cell = item(index.row(), CIngestJobRow::IdColumn);
    return cell ? cell->data(Qt::DisplayRole).toString() : QString();
}

void CIngestModel::appendJobRow(const CIngestJobInfo &job)
{
    appendRow(CIngestJobRow::cells(job));
}

void CIngestModel::refreshJobRow(const CIngestJobInfo &job)
{
    const int row = rowOf(job.getId());
    if (row < 0)
        return;
    QList<QStandardItem *> cells;
    // refresh() picks cells by column number, so it needs the whole row although it writes only
    // four of them.
    for (int column = 0; column < CIngestJobRow::ColumnCount; ++column)
        cells << item(row, column);
    CIngestJobRow::refresh(cells, job);
}
