/*
 * Gives every row one fixed size, whatever its text or font.
 */
#include "CComboboxRowDelegate.h"

QSize CComboboxRowDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(80, 40);
}
