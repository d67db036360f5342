#pragma once

#include <QItemDelegate>

// The rows of the login page's drop-down lists: 80 x 40 each.
class CComboboxRowDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    using QItemDelegate::QItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
