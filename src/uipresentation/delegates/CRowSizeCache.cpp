/*
 * Finds and keeps cell sizes by source cell and width. find() maps a view's index down to its
 * source model, starts following that model if it is new, and returns the slot that keep() later
 * fills. The followed model's signals forget sizes again, either for the changed rows or
 * altogether. Each forgetting raises m_forgets, by which size() notices that a measurement was
 * overtaken by a change.
 */
#include "CRowSizeCache.h"

#include "CApplicationFontSerial.h"
#include "ICheckStatesModel.h"

#include <QAbstractProxyModel>

#include <algorithm>

CRowSizeCache::~CRowSizeCache()
{
    // The connected lambdas capture this and have no receiver object that would end them, so they
    // must be disconnected before the cache is gone.
    stopFollowing();
}

CRowSizeCache::Slot CRowSizeCache::find(const QModelIndex &index, int width)
{
    QModelIndex cell = index;
    // Proxies may be stacked; the loop goes down until the model is no longer a proxy.
    while (const auto *proxy = qobject_cast<const QAbstractProxyModel *>(cell.model()))
        cell = proxy->mapToSource(cell);
    // The null slot makes size() measure the cell without keeping the result.
    if (!cell.isValid())
        return {nullptr, -1, 0};
    if (cell.model() != m_source)
        follow(cell.model());
    const int fontSerial = CApplicationFontSerial::current();
    if (fontSerial != m_fontSerial) {
        clear();
        m_fontSerial = fontSerial;
    }
    const QModelIndex parent = cell.parent();
    const qsizetype columnsBefore = m_columns.size();
    // The lookup adds the column if it is missing, which can move the other columns' lists and so
    // invalidate slots handed out earlier. The counter below tells size() when to look its slot up
    // again.
    QList<QSize> &sizes
        = m_columns[ColumnKey {parent.internalId(), parent.row(), parent.column(), cell.column(), width}];
    if (m_columns.size() != columnsBefore)
        ++m_columnsAdded;
    // The row count is asked for only while the list is empty, since keep() needs it just for the
    // first allocation.
    return {&sizes, cell.row(), sizes.isEmpty() ? cell.model()->rowCount(parent) : 0};
}

void CRowSizeCache::keep(Slot slot, const QSize &size)
{
    if (!slot.sizes)
        return;
    // If row 3 of 500 is measured first, the list grows to 500 at once and the other 499 entries
    // stay invalid, meaning not measured.
    if (slot.sizes->size() <= slot.row)
        slot.sizes->resize(qMax(slot.row + 1, slot.rows));
    (*slot.sizes)[slot.row] = size;
}

int CRowSizeCache::count() const
{
    int kept = 0;
    for (const QList<QSize> &sizes : m_columns)
        kept += int(std::count_if(sizes.cbegin(), sizes.cend(), [](const QSize &size) { return size.isValid(); }));
    return kept;
}

void CRowSizeCache::clear()
{
    m_columns.clear();
    ++m_forgets;
}

void CRowSizeCache::forgetRows(const QModelIndex &parent, int first, int last)
{
    // Raised even if no column matches, because a size being measured right now may belong to
    // these rows.
    ++m_forgets;
    for (auto column = m_columns.begin(); column != m_columns.end();) {
        const ColumnKey &key = column.key();
        if (key.parentId != parent.internalId() || key.parentRow != parent.row()
            || key.parentColumn != parent.column()) {
            ++column;
            continue;
        }
        QList<QSize> &sizes = column.value();
        const int end = qMin(last, int(sizes.size()) - 1);
        // When the range covers everything kept, the column goes as a whole: with 10 sizes, rows 0
        // to 20 give end = 9 and the entry is erased.
        if (first <= 0 && end == sizes.size() - 1) {
            column = m_columns.erase(column);
            continue;
        }
        for (int row = qMax(first, 0); row <= end; ++row)
            sizes[row] = QSize();
        ++column;
    }
}

void CRowSizeCache::follow(const QAbstractItemModel *source)
{
    stopFollowing();
    clear();
    m_source = source;
    const auto forget = [this] { clear(); };
    using Model = QAbstractItemModel;
    const auto forgetChanged = [this](const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                      const QList<int> &roles) {
        if (ICheckStatesModel::onlyCheckState(roles))
            return;
        // Without two valid corners under one parent the changed rows cannot be told, so
        // everything is forgotten.
        if (!topLeft.isValid() || !bottomRight.isValid() || topLeft.parent() != bottomRight.parent()) {
            clear();
            return;
        }
        forgetRows(topLeft.parent(), topLeft.row(), bottomRight.row());
    };
    m_sourceConnections = {QObject::connect(source, &Model::dataChanged, forgetChanged),
                           QObject::connect(source, &Model::rowsInserted, forget),
                           QObject::connect(source, &Model::rowsRemoved, forget),
                           QObject::connect(source, &Model::rowsMoved, forget),
                           QObject::connect(source, &Model::columnsInserted, forget),
                           QObject::connect(source, &Model::columnsRemoved, forget),
                           QObject::connect(source, &Model::columnsMoved, forget),
                           QObject::connect(source, &Model::layoutChanged, forget),
                           QObject::connect(source, &Model::modelReset, forget),
                           QObject::connect(source, &QObject::destroyed, [this] {
                               m_sourceConnections.clear();
                               // Reset so that a new model created at the same address is not
                               // taken for the one already followed.
                               m_source = nullptr;
                               clear();
                           })};
}

void CRowSizeCache::stopFollowing()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_sourceConnections))
        QObject::disconnect(connection);
    m_sourceConnections.clear();
    m_source = nullptr;
}
