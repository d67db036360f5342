#pragma once

#include "CHtmlDelegate.h"

// The cells of the status list: the message (column 1, from TitleRole) in
// bold in the status-message table, every other cell its display text (the
// icon cell's HTML). Server texts are escaped before they go into markup and
// drawn with a CSafeTextDocument. Every row is 40 pixels high.
class CErrorStatusViewHtmlDelegate : public CHtmlDelegate
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 40;

    explicit CErrorStatusViewHtmlDelegate(QObject *parent = nullptr);
    ~CErrorStatusViewHtmlDelegate() override;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void drawMetadata(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                      const QString &styleSheet) const override;
    // The message elided to the cell's width, then escaped.
    QString getTextCliped(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The HTML painted in the cell.
    static QString cellHtml(const QStyleOptionViewItem &option, const QModelIndex &index);

protected:
    RowText rowText(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
