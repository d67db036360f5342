#pragma once

#include <QItemDelegate>

// The check column of the content and ingest lists: an indicator of the
// style's size in the middle of the cell's text area, a line under it; a release anywhere in the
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
    // An indicator of the style's check-box size centred in area.
    static QRect indicatorIn(const QStyleOptionViewItem &option, const QRect &area);
};
