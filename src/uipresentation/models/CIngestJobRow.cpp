/*
 * Builds and updates the cells of one queue row from a job. cells() creates the items, fills those
 * that stay the same for the job's lifetime and leaves the rest to refresh(), so new and existing
 * rows get their state from the same code.
 */
#include "CIngestJobRow.h"

#include "CIngestJobInfo.h"
#include "CUtil.h"
#include "ItemDataRoles.h"

#include <QStandardItem>

namespace {

QString iconOf(ItemType type)
{
    switch (type) {
    case ItemType::CPL:
        return CUtil::getIconForClipInHtml();
    case ItemType::KDM:
        return CUtil::getIconForKeyInHtml();
    case ItemType::Show:
        return CUtil::getIconForShowInHtml();
    default:
        return QString();
    }
}

// The sort rank of a state: the running job first, then pending, failed
// and blocked, aborted, complete. None has no rank (-1).
int rankOf(IngestJobState state)
{
    // The order named above runs from the highest rank down, so a view must sort descending to put
    // the running job on top.
    switch (state) {
    case IngestJobState::Pending:
        return 3;
    case IngestJobState::Running:
        return 4;
    case IngestJobState::Completed:
        return 0;
    case IngestJobState::Failed:
    case IngestJobState::Blocked:
        return 2;
    case IngestJobState::Canceled:
        return 1;
    default:
        return -1;
    }
}

// The state cell of a job that is not running.
QString stateHtml(const CIngestJobInfo &job, const QString &stateText)
{
    // A waiting job is dated by its issue, an ended one by its end; any other state, blocked
    // included, shows its text alone.
    switch (job.getState()) {
    case IngestJobState::Pending:
        return CUtil::getHTML(stateText, CUtil::secondsToDateFormat(job.getIssueDate()));
    case IngestJobState::Completed:
    case IngestJobState::Failed:
    case IngestJobState::Canceled:
        return CUtil::getHTML(stateText, CUtil::secondsToDateFormat(qint64(job.getEndDate())));
    default:
        return CUtil::getHTML(stateText);
    }
}

QStandardItem *displayed(const QVariant &value)
{
    auto *item = new QStandardItem;
    item->setData(value, Qt::DisplayRole);
    return item;
}

} // namespace

// The items belong to the caller until a model takes them, as appendRow() does in CIngestModel.
QList<QStandardItem *> CIngestJobRow::cells(const CIngestJobInfo &job)
{
    QList<QStandardItem *> row;
    row.reserve(ColumnCount);
    // Items are appended in the order of Column, by which refresh() finds them again.
    row << displayed(iconOf(job.getItemType()));
    auto *roles = new QStandardItem;
    roles->setData(1, MarqueeEditorRole);
    roles->setData(job.getTitle(), TitleRole);
    roles->setData(job.getId(), IdRole);
    row << roles;
    row << new QStandardItem;
    row << displayed(job.getId());
    row << displayed(job.getItemId());
    // Empty items hold the places of columns 5 to 7, which must exist before refresh() writes to
    // them.
    row << new QStandardItem << new QStandardItem << new QStandardItem;
    refresh(row, job);
    return row;
}

// The row must hold all eight items, none of them null: they are used here without a check.
void CIngestJobRow::refresh(const QList<QStandardItem *> &row, const CIngestJobInfo &job)
{
    const QString stateText = CUtil::getIngestJobStateStr(job.getState());
    QStandardItem *state = row.at(StateColumn);
    state->setData(stateText, Qt::UserRole);
    // DisplayRole holds a number for a running job and HTML for any other. ShowProgressBarRole
    // tells the two apart, so both must change together.
    if (job.getState() == IngestJobState::Running) {
        state->setData(job.getProgressPercentage(), Qt::DisplayRole);
        state->setData(1, ShowProgressBarRole);
        state->setData(remainingTimeText(job), ProgressTextRole);
    } else {
        state->setData(stateHtml(job, stateText), Qt::DisplayRole);
        state->setData(0, ShowProgressBarRole);
    }
    const int rank = rankOf(job.getState());
    // In a new row a job without a rank leaves this cell empty.
    if (rank >= 0)
        row.at(RankColumn)->setData(rank, Qt::DisplayRole);
    row.at(StateTextColumn)->setData(stateText, Qt::DisplayRole);
    state->setData(1, LeftLineRole);
    row.at(EndDateColumn)->setData(job.getEndDate(), Qt::DisplayRole);
}

QString CIngestJobRow::remainingTimeText(const CIngestJobInfo &job)
{
    const quint64 speed = job.getTransferSpeedInBytesPerSecond();
    // Keeps the division below from dividing by zero. Its result is in whole seconds, rounded
    // down: 1000 bytes left at 300 bytes per second give 3.
    if (speed == 0)
        return QString();
    return CUtil::secondsToTimeFormat(job.getIngestRemainingSizeInBytes() / speed);
}
