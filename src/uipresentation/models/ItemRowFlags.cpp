/*
 * Chooses between two sets of flags by whether the cell's CategoryRowRole value is valid, whatever
 * that value is.
 */
#include "ItemRowFlags.h"

#include "ItemDataRoles.h"

#include <QVariant>

Qt::ItemFlags ItemRowFlags::flags(const QModelIndex &index, Qt::ItemFlags baseFlags)
{
    if (index.isValid() && !index.data(CategoryRowRole).isValid())
        return baseFlags | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled;
}
