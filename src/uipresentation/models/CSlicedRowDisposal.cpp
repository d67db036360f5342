/*
 * Queues detached rows and frees them from the back on a zero-interval timer, which runs only
 * while rows are pending. Both disposeSlice() and finish() emit finished() once the queue is
 * empty; the destructor frees the rest without a signal.
 */
#include "CSlicedRowDisposal.h"

#include <QStandardItem>

#include <algorithm>

CSlicedRowDisposal::CSlicedRowDisposal(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &CSlicedRowDisposal::disposeSlice);
}

CSlicedRowDisposal::~CSlicedRowDisposal()
{
    m_timer.stop();
    for (const QList<QStandardItem *> &row : std::as_const(m_rows))
        qDeleteAll(row);
}

void CSlicedRowDisposal::dispose(QVector<QList<QStandardItem *>> rows, int sliceRows)
{
    // The newest slice size applies to rows already waiting as well.
    m_sliceRows = std::max(1, sliceRows);
    if (m_rows.isEmpty())
        m_rows.swap(rows);
    else
        m_rows += rows;
    if (!m_rows.isEmpty())
        m_timer.start();
}

void CSlicedRowDisposal::finish()
{
    m_timer.stop();
    if (m_rows.isEmpty())
        return;
    for (const QList<QStandardItem *> &row : std::as_const(m_rows))
        qDeleteAll(row);
    m_rows.clear();
    emit finished();
}

void CSlicedRowDisposal::disposeSlice()
{
    // From the end: a row with rows under it hands its last row over to be
    // deleted next, until it has none.
    for (int deleted = 0; deleted < m_sliceRows && !m_rows.isEmpty();) {
        const QList<QStandardItem *> &row = m_rows.constLast();
        const auto parent = std::find_if(row.cbegin(), row.cend(),
                                         [](const QStandardItem *item) { return item && item->rowCount() > 0; });
        if (parent != row.cend()) {
            // The pointer is copied out because append() may reallocate m_rows and leave row and
            // parent dangling.
            QStandardItem *holder = *parent;
            m_rows.append(holder->takeRow(holder->rowCount() - 1));
            continue;
        }
        qDeleteAll(m_rows.takeLast());
        // Only deletions count, not the moves above: a group with three plain rows under it uses
        // four.
        ++deleted;
    }
    if (!m_rows.isEmpty())
        return;
    m_timer.stop();
    emit finished();
}
