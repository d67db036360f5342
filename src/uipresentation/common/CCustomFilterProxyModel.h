#pragma once

#include <QSortFilterProxyModel>

// The sort and filter proxy of the list views. A row stays visible when it
// matches the filter itself, when one of its ancestors matches (every item
// under a matching header stays), or when one of its descendants matches
// (a header stays while any of its items matches). Sorting ignores letter
// case; the filter's letter case is that of its expression.
class CCustomFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit CCustomFilterProxyModel(QObject *parent = nullptr);

    // The base proxy's test of the row alone.
    bool filterAcceptsRowItself(int sourceRow, const QModelIndex &sourceParent) const;
    // Whether some descendant of the row passes, depth first.
    bool hasAcceptedChildren(int sourceRow, const QModelIndex &sourceParent) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};
