#pragma once

#include "ItemDataRoles.h"

#include <QVariant>

// The roles of the cell a content list's row delegate paints, answered from
// the row's record (a show, key or CPL): the marquee editor's mark, the
// title and the id.
namespace RowDelegateCell {
template <typename Record> QVariant data(int role, const Record &record)
{
    if (role == MarqueeEditorRole)
        return 1;
    if (role == TitleRole)
        return record.getTitle();
    return role == IdRole ? QVariant(record.getId()) : QVariant();
}
} // namespace RowDelegateCell
