#pragma once

#include "CItemRowHtmlDelegate.h"

// The row painter of the cue tab: the cue's automation icon in column 0
// (the neutral icon for an unknown tag), the cue's title and duration in the
// other cells, a header's escaped group title as it stands.
class CCueHtmlDelegate : public CItemRowHtmlDelegate
{
    Q_OBJECT

public:
    explicit CCueHtmlDelegate(QObject *parent = nullptr);

    QString getMetaDataString(const QModelIndex &index, const QStyleOptionViewItem &option) const override;
};
