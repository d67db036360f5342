#pragma once

#include <QList>

class CIngestJobInfo;
class QStandardItem;

// The eight cells of one row of the ingest job queue model:
//   0 item-type image (HTML)      4 item id
//   1 roles: title and job id     5 state text
//   2 state: a progress bar while running (percent, remaining time), else
//     HTML with the state text    6 rank of the state, the queue's sort key
//   3 job id                      7 end date
class CIngestJobRow
{
public:
    CIngestJobRow() = delete;

    static constexpr int ColumnCount = 8;
    enum Column {
        IconColumn = 0,
        TitleRolesColumn = 1,
        StateColumn = 2,
        IdColumn = 3,
        ItemIdColumn = 4,
        StateTextColumn = 5,
        RankColumn = 6,
        EndDateColumn = 7,
    };

    // A new row for the job, its state cells filled.
    static QList<QStandardItem *> cells(const CIngestJobInfo &job);
    // Sets the cells that follow the job's state (2, 5, 6 and 7) of an
    // existing row. A job in state None leaves the rank as it was.
    static void refresh(const QList<QStandardItem *> &row, const CIngestJobInfo &job);
    // The remaining time at the job's transfer speed; empty at speed 0.
    static QString remainingTimeText(const CIngestJobInfo &job);
};
