#pragma once

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QModelIndex>
#include <QSize>

class QAbstractItemModel;

// The sizes a delegate measured for the cells of a list, kept by the cell
// of the source model and the width it was measured for. Behind a sort and
// filter proxy a row keeps its size however the proxy orders or hides the
// rows: a tree view lays out every row again at each sort or filter, and a
// long list is then looked up instead of measured. A change of the
// source's data forgets the sizes of the rows it names (a change of the
// check state alone none); any change of its rows, another source, and a
// change of the application font forget every size. A size measured while
// the source changed is handed back and not kept.
class CRowSizeCache
{
public:
    CRowSizeCache() = default;
    ~CRowSizeCache();
    CRowSizeCache(const CRowSizeCache &) = delete;
    CRowSizeCache &operator=(const CRowSizeCache &) = delete;

    // The size of the cell (an index of the view's model) at the width;
    // measure() gives it when none is kept. A size with a negative height
    // is handed back and not kept.
    template <typename Measure>
    QSize size(const QModelIndex &index, int width, Measure &&measure)
    {
        Slot slot = find(index, width);
        if (!slot.sizes)
            return measure();
        if (slot.row < slot.sizes->size() && slot.sizes->at(slot.row).isValid())
            return slot.sizes->at(slot.row);
        const quint64 columnsBefore = m_columnsAdded;
        const quint64 forgotBefore = m_forgets;
        const QSize measured = measure();
        // A size measured while the source changed may belong to a row
        // that moved: it is not kept. Looked up again only when the
        // measure asked for cells of other columns (the slot may then have
        // moved).
        if (measured.height() >= 0 && m_forgets == forgotBefore)
            keep(m_columnsAdded == columnsBefore ? slot : find(index, width), measured);
        return measured;
    }
    // The sizes kept.
    int count() const;
    void clear();

private:
    // The cells of one column under one parent, measured at one width.
    struct ColumnKey
    {
        // The parent's index: its identity, row and column (-1: the root).
        quintptr parentId;
        int parentRow;
        int parentColumn;
        int column;
        int width;
        bool operator==(const ColumnKey &other) const
        {
            return parentId == other.parentId && parentRow == other.parentRow && parentColumn == other.parentColumn
                && column == other.column && width == other.width;
        }
    };
    friend size_t qHash(const ColumnKey &key, size_t seed)
    {
        return qHashMulti(seed, key.parentId, key.parentRow, key.parentColumn, key.column, key.width);
    }

    // Where the cell's size is kept: its column's sizes (null for a cell
    // not kept), its row of the source and, for a column with nothing kept
    // yet, the rows under its parent (a view asks in its own order: the
    // sizes are laid out for every row at once, not grown row by row).
    struct Slot
    {
        QList<QSize> *sizes;
        int row;
        int rows;
    };
    Slot find(const QModelIndex &index, int width);
    static void keep(Slot slot, const QSize &size);
    void follow(const QAbstractItemModel *source);
    // Forgets the sizes of the rows from first to last under the parent
    // (an index of the source), in every column and width.
    void forgetRows(const QModelIndex &parent, int first, int last);
    void stopFollowing();

    // By row; an invalid size is a row not measured.
    QHash<ColumnKey, QList<QSize>> m_columns;
    const QAbstractItemModel *m_source = nullptr;
    QList<QMetaObject::Connection> m_sourceConnections;
    int m_fontSerial = -1;
    // Count the columns added to m_columns (which may move the others'
    // sizes) and the sizes forgotten.
    quint64 m_columnsAdded = 0;
    quint64 m_forgets = 0;
};
