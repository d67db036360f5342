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
    // From the end: the vector only shrinks.
    const qsizetype end = std::max<qsizetype>(0, m_rows.size() - m_sliceRows);
    for (qsizetype row = m_rows.size() - 1; row >= end; --row)
        qDeleteAll(m_rows.at(row));
    m_rows.resize(end);
    if (!m_rows.isEmpty())
        return;
    m_timer.stop();
    emit finished();
}
