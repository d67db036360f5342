#pragma once

#include "CItemRowHtmlDelegate.h"

// The row painter of the special clip tab: the clip type's image in column
// 0 on the kind's colour, the clip's title and duration in the other cells,
// a header's clip type text as it stands.
class CSpecialClipHtmlDelegate : public CItemRowHtmlDelegate
{
    Q_OBJECT

public:
    explicit CSpecialClipHtmlDelegate(QObject *parent = nullptr);

    QString getMetaDataString(const QModelIndex &index, const QStyleOptionViewItem &option) const override;
};
