/*
 * Prepares one row for each distinct key of a hidden list, each in its own turn of the event loop.
 * A start queues gather, which collects the rows whose keys are not yet in m_prepared; prepareNext
 * then handles one and queues itself until none are left. m_prepared outlives a run, so a later
 * start takes up only new keys.
 */
#include "CRowFontPreparer.h"

#include "CRowHeightCache.h"

#include <QAbstractItemModel>
#include <QTimer>
#include <QWidget>

#include <functional>

CRowFontPreparer::CRowFontPreparer(QWidget *list, Prepare prepare)
    : QObject(list)
    , m_list(list)
    , m_prepare(std::move(prepare))
{ }

void CRowFontPreparer::start(const QAbstractItemModel *model, int column)
{
    m_model = model;
    m_column = column;
    m_rows.clear();
    queue(&CRowFontPreparer::gather);
}

QString CRowFontPreparer::key(const QModelIndex &cell)
{
    return CRowHeightCache::recordKey(cell);
}

QList<QModelIndex> CRowFontPreparer::representativeRows(
    const QAbstractItemModel *model, int column, const QSet<QString> &leftOut)
{
    QList<QModelIndex> rows;
    QSet<QString> seen = leftOut;
    const std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex cell = model->index(row, column, parent);
            const QString rowKey = key(cell);
            if (!rowKey.isEmpty() && !seen.contains(rowKey)) {
                seen.insert(rowKey);
                rows.append(cell);
            }
            // Children are looked up under column 0, where Qt models hang them by convention,
            // whichever column the cells come from.
            const QModelIndex first = model->index(row, 0, parent);
            if (model->hasChildren(first))
                walk(first);
        }
    };
    // A model deleted before this turn arrives here as null through the QPointer and gives no
    // rows.
    if (model)
        walk(QModelIndex());
    return rows;
}

void CRowFontPreparer::queue(void (CRowFontPreparer::*step)())
{
    m_queued = true;
    QTimer::singleShot(0, this, [this, step] {
        m_queued = false;
        // Shown meanwhile: its show has laid the rows out.
        if (m_list->isVisible()) {
            m_rows.clear();
            return;
        }
        (this->*step)();
    });
}

void CRowFontPreparer::gather()
{
    const QList<QModelIndex> rows = representativeRows(m_model.data(), m_column, m_prepared);
    // Persistent indexes follow their rows through model changes between turns; plain ones could
    // go stale.
    m_rows = QList<QPersistentModelIndex>(rows.cbegin(), rows.cend());
    if (!m_rows.isEmpty())
        queue(&CRowFontPreparer::prepareNext);
}

void CRowFontPreparer::prepareNext()
{
    while (!m_rows.isEmpty()) {
        const QPersistentModelIndex cell = m_rows.takeFirst();
        // Rows gone since are left out; their kind comes again next time.
        if (!cell.isValid())
            continue;
        m_prepared.insert(key(cell));
        m_prepare(cell);
        break;
    }
    if (!m_rows.isEmpty())
        queue(&CRowFontPreparer::prepareNext);
}
