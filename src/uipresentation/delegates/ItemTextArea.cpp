/*
 * Takes only the left edge from the style's item text rectangle; the top, right and bottom come
 * from the cell itself.
 */
#include "ItemTextArea.h"

#include <QApplication>
#include <QStyleOptionViewItem>
#include <QWidget>

QRect itemTextArea(const QStyleOptionViewItem &option)
{
    const QStyleOptionViewItem copy(option);
    const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &copy, nullptr);
    return QRect(QPoint(text.left(), option.rect.top()), option.rect.bottomRight());
}
