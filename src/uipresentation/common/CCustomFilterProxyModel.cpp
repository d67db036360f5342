#include "CCustomFilterProxyModel.h"

CCustomFilterProxyModel::CCustomFilterProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setSortCaseSensitivity(Qt::CaseInsensitive);
    // Lets the proxy look at a hidden parent again when a matching row
    // arrives below it (the descendant rule below alone is only asked when
    // the parent itself changes).
    setRecursiveFilteringEnabled(true);
    // The filter's letter case is carried by its expression (built
    // case-insensitive by filterExpression()); the proxy's own case
    // property would override an expression that asks for exact case.
}

bool CCustomFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (filterAcceptsRowItself(sourceRow, sourceParent))
        return true;
    for (QModelIndex ancestor = sourceParent; ancestor.isValid(); ancestor = ancestor.parent()) {
        if (filterAcceptsRowItself(ancestor.row(), ancestor.parent()))
            return true;
    }
    return hasAcceptedChildren(sourceRow, sourceParent);
}

bool CCustomFilterProxyModel::filterAcceptsRowItself(int sourceRow, const QModelIndex &sourceParent) const
{
    return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
}

bool CCustomFilterProxyModel::hasAcceptedChildren(int sourceRow, const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *model = sourceModel();
    if (!model)
        return false;
    const QModelIndex item = model->index(sourceRow, 0, sourceParent);
    if (!item.isValid())
        return false;
    const int children = model->rowCount(item);
    for (int i = 0; i < children; ++i) {
        if (filterAcceptsRowItself(i, item) || hasAcceptedChildren(i, item))
            return true;
    }
    return false;
}
