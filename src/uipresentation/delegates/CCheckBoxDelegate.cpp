/*
 * Draws a check box centred in its cell and toggles it by mouse or keyboard. Painting and placing
 * share checkArea(), while editorEvent() writes the new state straight to the model, so no editor
 * widget is involved.
 */
#include "CCheckBoxDelegate.h"

#include "ItemTextArea.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

CCheckBoxDelegate::CCheckBoxDelegate(QObject *parent)
    : QItemDelegate(parent)
{
}

QSize CCheckBoxDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(30, 10);
}

QRect CCheckBoxDelegate::checkArea(const QStyleOptionViewItem &option)
{
    return itemTextArea(option);
}

QRect CCheckBoxDelegate::indicatorIn(const QStyleOptionViewItem &option, const QRect &area)
{
    // An option without a widget falls back to the application's style.
    const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    const QSize size(style->pixelMetric(QStyle::PM_IndicatorWidth, &option, option.widget),
        style->pixelMetric(QStyle::PM_IndicatorHeight, &option, option.widget));
    // The indicator never exceeds the area. A 16 by 16 indicator in a 40 by 20 area starts 12 to
    // the right and 2 down.
    return QStyle::alignedRect(option.direction, Qt::AlignCenter, size.boundedTo(area.size()), area);
}

bool CCheckBoxDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &,
                                    const QModelIndex &index)
{
    if (!event || !model)
        return false;
    const Qt::ItemFlags flags = model->flags(index);
    if (!(flags & Qt::ItemIsUserCheckable) || !(flags & Qt::ItemIsEnabled))
        return false;
    const QVariant value = index.data(Qt::CheckStateRole);
    if (!value.isValid())
        return false;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select)
            return false;
    } else if (event->type() != QEvent::MouseButtonRelease) {
        // The position of a release is not examined, so the whole cell acts as the check box.
        return false;
    }
    const auto state = static_cast<Qt::CheckState>(value.toInt());
    // A partially checked item becomes checked, as only Checked turns into Unchecked.
    const Qt::CheckState next = state == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    return model->setData(index, next, Qt::CheckStateRole);
}

void CCheckBoxDelegate::drawFocus(QPainter *painter, const QStyleOptionViewItem &option, const QRect &) const
{
    // The focus frame surrounds the whole cell instead of the rectangle passed in.
    QItemDelegate::drawFocus(painter, option, option.rect);
}

void CCheckBoxDelegate::drawCheck(QPainter *painter, const QStyleOptionViewItem &option, const QRect &,
                                  Qt::CheckState state) const
{
    const QRect area = checkArea(option);
    QItemDelegate::drawCheck(painter, option, indicatorIn(option, area), state);
    painter->drawLine(area.bottomLeft(), area.bottomRight());
}
