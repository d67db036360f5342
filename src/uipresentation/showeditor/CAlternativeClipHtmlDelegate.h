#pragma once

#include "CItemRowHtmlDelegate.h"

// The row painter of the alternative content tab: the clip's state image in
// column 0 on the kind's colour, the clip's title and duration in the other
// cells.
class CAlternativeClipHtmlDelegate : public CItemRowHtmlDelegate
{
    Q_OBJECT

public:
    explicit CAlternativeClipHtmlDelegate(QObject *parent = nullptr);

    QString getMetaDataString(const QModelIndex &index, const QStyleOptionViewItem &option) const override;
};
