#pragma once

#include <QItemDelegate>

// The check column of the content and ingest lists: the indicator laid out
// in the cell's text area with a line under it; a release anywhere in the
// cell, Space or Select toggles an enabled, checkable cell.
class CCheckBoxDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit CCheckBoxDelegate(QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    void drawFocus(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect) const override;
    void drawCheck(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect,
                   Qt::CheckState state) const override;

    // The item-text rectangle of the cell, where the indicator goes.
    static QRect checkArea(const QStyleOptionViewItem &option);
};
