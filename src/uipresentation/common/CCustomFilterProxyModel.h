#pragma once

#include "CFoldedSortTexts.h"

#include <QHash>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QVector>

// The sort and filter proxy of the list views. A row stays visible when it
// matches the filter itself, when one of its ancestors matches (every item
// under a matching header stays), or when one of its descendants matches
// (a header stays while any of its items matches). Sorting ignores letter
// case; the filter's letter case is that of its expression.
//
// The rows are in the order of the sorts asked for, the last one first:
// sorting by one column after another orders the rows by the last column,
// its ties by the one before and so on (as stable sorts one after the
// other do), and the rows alike in every sorted column stay in the source
// model's order. The rows' sort cells are read once, not at every
// comparison, and kept for the sorts and filters of the same turn of the
// event loop (a filter, or a view laying out rows its source built anew,
// sorts them again) unless the source's rows or data change (a check box
// ticked or cleared alone changes none). A list's own filter (setRowFilter,
// arrange) takes effect in one change of the rows' layout, however many
// rows it hides or shows.
class CCustomFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit CCustomFilterProxyModel(QObject *parent = nullptr);

    // One column of the rows' order.
    struct SortKey
    {
        int column;
        Qt::SortOrder order;
        bool operator==(const SortKey &other) const { return column == other.column && order == other.order; }
    };

    void setSourceModel(QAbstractItemModel *model) override;
    // Sorts by the column (-1: the source order) before the columns sorted
    // by earlier. Rows the source model builds anew (a reset, or all its
    // rows removed) are ordered by the last sort alone.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    // Sorts by the column alone, as rows the source builds anew are: no
    // earlier sort orders the rows it leaves alike (they stay in the order
    // they are shown in, the source's for rows just built).
    void sortAlone(int column, Qt::SortOrder order = Qt::AscendingOrder);
    // Sorts by the columns in one pass, the most significant first: as
    // sort() by each of them, the last one first, would.
    void sortBy(const QVector<SortKey> &keys);
    // The columns the rows are ordered by, the most significant first.
    QVector<SortKey> sortKeys() const { return m_sortKeys; }

    // The list's filter: a row passes (itself) when the cell of the column
    // holds, in the role, a text the expression finds (column -1: every
    // row passes), besides the base proxy's own filter.
    void setRowFilter(int column, const QRegularExpression &expression, int role = Qt::DisplayRole);
    int rowFilterRole() const { return m_filterRole; }
    // The list's filter and a sort by the column at once: the rows are
    // filtered and sorted in one pass each and shown in one change of
    // their layout.
    void arrange(int filterColumn, const QRegularExpression &expression, int filterRole, int sortColumn,
                 Qt::SortOrder order);

    // The row's own test: the base proxy's and the list's filter.
    bool filterAcceptsRowItself(int sourceRow, const QModelIndex &sourceParent) const;
    // Whether some descendant of the row passes, depth first.
    bool hasAcceptedChildren(int sourceRow, const QModelIndex &sourceParent) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    // Whether the left row comes first when the rows are sorted ascending
    // by sortColumn(): by the sort keys, each in its own order.
    bool lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const override;

private:
    // The kinds of sort cell held ready for comparison; any other kind of
    // data is kept as read.
    enum class CellKind : quint8 { None, Text, Signed, Unsigned, Real, Other };
    // One column's sort cells under one parent as read once, by row: each
    // cell's kind, and its value where its kind keeps it (a text, the bits
    // of a number, any other data as read). A column of ten thousand texts
    // or numbers takes 25 or 9 bytes a row: every sort reads its cells
    // anew, and fresh memory costs more to touch than to compare. A
    // case-insensitive sort that is not locale aware also holds the ASCII
    // texts folded (some 8 bytes a row and the text's length).
    struct ColumnCells
    {
        QVector<CellKind> kinds;
        QVector<QString> texts; // sized at the first text
        CFoldedSortTexts folded; // when folding, once the texts are read
        QVector<quint64> numbers; // sized at the first number
        QHash<int, QVariant> others;
    };
    // The sort cells of the rows under one parent, read once per sort.
    struct ParentKeys
    {
        QModelIndex parent;
        QVector<ColumnCells> columns; // by sort key
    };
    void addSortKey(int column, Qt::SortOrder order);
    // Drops the sort cells read.
    void forgetKeys();
    // Keeps the last sort only.
    void forgetEarlierSorts();
    // The rows of every parent with children laid out (filtered and
    // sorted) under the current pass.
    void mapChildren(const QModelIndex &parent);
    const ParentKeys &keysOf(const QModelIndex &sourceParent) const;
    // -1, 0 or 1 as the left cell orders before, alike or after the right.
    int compareCells(const QVariant &left, const QVariant &right) const;
    int compareRows(const ColumnCells &cells, int left, int right) const;
    // Whether the sort folds its texts' case once, as it reads them.
    bool foldsTexts() const;
    static ColumnCells cellsOf(const QAbstractItemModel &source, const QModelIndex &parent, int column, int role,
                               bool foldTexts);
    static QVariant cellValue(const ColumnCells &cells, int row);

    QVector<SortKey> m_sortKeys;
    QList<QMetaObject::Connection> m_sourceConnections;
    int m_filterColumn = -1;
    int m_filterRole = Qt::DisplayRole;
    QRegularExpression m_filterExpression;
    // The sort cells read, by source parent, and whether they are to be
    // forgotten at the next turn of the event loop.
    mutable bool m_forgetQueued = false;
    mutable QHash<QModelIndex, ParentKeys> m_keys;
    mutable const ParentKeys *m_lastKeys = nullptr;
};
