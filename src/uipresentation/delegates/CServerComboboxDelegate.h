#pragma once

#include "CComboboxRowDelegate.h"

// The rows of the login page's remembered servers: grey under the pointer,
// with a delete square (40 x 40) at the right end; a press inside the
// square asks the page to forget that server (signalUpdateCompleter).
class CServerComboboxDelegate : public CComboboxRowDelegate
{
    Q_OBJECT
public:
    explicit CServerComboboxDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

signals:
    void signalUpdateCompleter(QModelIndex index);

protected:
    // Every mouse press is used, inside the square or not.
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
};
