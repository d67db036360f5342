/*
 * Works in two passes. The first sets the items inside a block where a QSignalBlocker silences the
 * model, and grows one ChangedSpan for each parent. The second starts after that block has ended,
 * as dataChanged would otherwise be held back too, and turns each span into one signal.
 */
#include "CStandardItemCheckStates.h"

#include <QHash>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include <algorithm>

namespace {

// The cells changed under one parent: from the first to the last row and
// column.
struct ChangedSpan
{
    int top;
    int bottom;
    int left;
    int right;
};

} // namespace

void CStandardItemCheckStates::setCheckStates(const QModelIndexList &cells, Qt::CheckState state)
{
    // By the parent's item (the invisible root item for the top level).
    QHash<QStandardItem *, ChangedSpan> changed;
    {
        const QSignalBlocker quiet(m_model);
        for (const QModelIndex &cell : cells) {
            if (!cell.isValid() || cell.model() != m_model)
                continue;
            QStandardItem *item = m_model->itemFromIndex(cell);
            if (!item || !item->isCheckable())
                continue;
            const QVariant current = item->data(Qt::CheckStateRole);
            // An unset state converts to 0, the same number as Qt::Unchecked, so the validity test
            // is what lets such a cell be set to unchecked.
            if (current.isValid() && current.toInt() == int(state))
                continue;
            item->setCheckState(state);
            QStandardItem *parent = item->parent() ? item->parent() : m_model->invisibleRootItem();
            const auto span = changed.find(parent);
            if (span == changed.end()) {
                changed.insert(parent, {cell.row(), cell.row(), cell.column(), cell.column()});
                continue;
            }
            // The span may take in unchanged cells: changes in rows 2 and 5 are told as rows 2 to
            // 5.
            span->top = std::min(span->top, cell.row());
            span->bottom = std::max(span->bottom, cell.row());
            span->left = std::min(span->left, cell.column());
            span->right = std::max(span->right, cell.column());
        }
    }
    for (auto span = changed.cbegin(); span != changed.cend(); ++span) {
        // Top-level cells are addressed by an invalid parent index, as the invisible root has none
        // of its own.
        const QModelIndex parent = span.key() == m_model->invisibleRootItem() ? QModelIndex() : span.key()->index();
        emit m_model->dataChanged(m_model->index(span->top, span->left, parent),
                                  m_model->index(span->bottom, span->right, parent), {Qt::CheckStateRole});
    }
}
