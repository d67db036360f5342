#pragma once

#include "CCheckBoxDelegate.h"

// The check column of the playlist editor: the indicator centred in a 30 px
// check area, without the line, and nothing at all on category and sentinel rows.
class CPlayListCheckBoxDelegate : public CCheckBoxDelegate
{
    Q_OBJECT
public:
    explicit CPlayListCheckBoxDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void drawCheck(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect,
                   Qt::CheckState state) const override;
};
