#pragma once

#include <QString>

// A record's row of cells (CUtil::getHTML: one table of class tableStyle
// whose one row holds cells of fixed widths) laid out for a cell narrower
// than that row: the row goes on in further lines, each a table of its own,
// with as many whole cells as the width holds (a small picture cell stays
// with the cell after it), each cell as wide as it is drawn: its declared
// width or its text's, when that is wider and cannot wrap. A row that fits, or HTML of another form, is
// handed back as it is, and so is any row for a width of 0 or less (no
// cell: the row's natural width).
namespace RowCellLines {

QString fitted(const QString &html, int width);

} // namespace RowCellLines
