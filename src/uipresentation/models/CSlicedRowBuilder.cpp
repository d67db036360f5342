/*
 * A zero-interval timer calls buildSlice() once per turn of the event loop, and the size of m_rows
 * is both the progress made and the next index to build.
 */
#include "CSlicedRowBuilder.h"

#include <QStandardItem>

#include <algorithm>

CSlicedRowBuilder::CSlicedRowBuilder(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &CSlicedRowBuilder::buildSlice);
}

CSlicedRowBuilder::~CSlicedRowBuilder()
{
    reset();
}

void CSlicedRowBuilder::start(int count, MakeRow makeRow, int sliceRows)
{
    reset();
    m_count = std::max(0, count);
    m_makeRow = std::move(makeRow);
    m_sliceRows = std::max(1, sliceRows);
    m_rows.reserve(m_count);
    m_timer.start();
}

void CSlicedRowBuilder::reset()
{
    m_timer.stop();
    for (const QList<QStandardItem *> &row : std::as_const(m_rows))
        qDeleteAll(row);
    m_rows.clear();
    m_count = -1;
    m_makeRow = nullptr;
}

QVector<QList<QStandardItem *>> CSlicedRowBuilder::take()
{
    QVector<QList<QStandardItem *>> rows;
    // Swapped out before reset(), which would delete the rows still in m_rows.
    rows.swap(m_rows);
    reset();
    return rows;
}

void CSlicedRowBuilder::buildSlice()
{
    // For 1200 rows in slices of 500 the ends are 500, 1000 and 1200.
    const int end = std::min(m_count, static_cast<int>(m_rows.size()) + m_sliceRows);
    while (m_rows.size() < end)
        m_rows.append(m_makeRow(static_cast<int>(m_rows.size())));
    if (m_rows.size() < m_count)
        return;
    m_timer.stop();
    m_makeRow = nullptr;
    emit finished();
}
