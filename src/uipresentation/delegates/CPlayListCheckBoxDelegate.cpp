/*
 * Paints the check column by skipping category rows and placing the indicator in a narrowed check
 * area.
 */
#include "CPlayListCheckBoxDelegate.h"

#include "ItemDataRoles.h"

CPlayListCheckBoxDelegate::CPlayListCheckBoxDelegate(QObject *parent)
    : CCheckBoxDelegate(parent)
{
}

void CPlayListCheckBoxDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    if (index.data(CategoryRowRole).isValid())
        return;
    // Goes straight to QItemDelegate, past any painting CCheckBoxDelegate adds.
    QItemDelegate::paint(painter, option, index);
}

void CPlayListCheckBoxDelegate::drawCheck(QPainter *painter, const QStyleOptionViewItem &option, const QRect &,
                                          Qt::CheckState state) const
{
    // The rectangle passed in is ignored; the area is derived from the option alone.
    QRect area = checkArea(option);
    area.setWidth(30);
    QItemDelegate::drawCheck(painter, option, indicatorIn(option, area), state);
}
