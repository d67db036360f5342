#pragma once

#include "CHtmlDelegate.h"

// The base of the row painters of the cue, special clip and alternative
// content tabs: a row is measured by the HTML that getMetaDataString gives
// it, laid out at the cell's width.
class CItemRowHtmlDelegate : public CHtmlDelegate
{
    Q_OBJECT

public:
    using CHtmlDelegate::CHtmlDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
