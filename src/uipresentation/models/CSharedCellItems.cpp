/*
 * Keeps one prototype per cell and key and hands out clones of it, which the caller owns.
 */
#include "CSharedCellItems.h"

#include <QStandardItem>

CSharedCellItems::CSharedCellItems() = default;

CSharedCellItems::~CSharedCellItems() = default;

QStandardItem *CSharedCellItems::text(int cell, const QString &text)
{
    return copy(cell, text, [&text] { return new QStandardItem(text); });
}

QStandardItem *CSharedCellItems::copyOf(const QStandardItem &prototype)
{
    // The copy takes the prototype's roles and flags, sharing their list.
    return prototype.clone();
}

void CSharedCellItems::setCheckState(QStandardItem *item, Qt::CheckState state)
{
    // A role never set reads as 0, the value of Qt::Unchecked, so validity is tested first.
    const QVariant current = item->data(Qt::CheckStateRole);
    if (!current.isValid() || current.toInt() != int(state))
        item->setCheckState(state);
}
