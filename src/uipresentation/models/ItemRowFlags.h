#pragma once

#include <QModelIndex>
#include <Qt>

// The flags of the cue, special-clip and alternative-content lists: a cell
// without a category mark (every cell of an item row, and the hidden cells of
// a header row) can be dragged and dropped on; an invalid index and a
// header's visible cell are only selectable, enabled and a drop target.
namespace ItemRowFlags {
Qt::ItemFlags flags(const QModelIndex &index, Qt::ItemFlags baseFlags);
} // namespace ItemRowFlags
