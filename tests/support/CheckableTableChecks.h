#pragma once

#include <QStringList>
#include <QVariant>

class QAbstractItemModel;

// Checks shared by the tests of the flat list models whose first column is
// a check box and whose second an icon (the content lists' tables).
namespace CheckableTableChecks {

// The texts of one column (or one role of it), row by row.
QStringList column(const QAbstractItemModel &model, int column, int role = Qt::DisplayRole);

// The texts of textColumn in the rows whose checkColumn is checked.
QStringList checkedTexts(const QAbstractItemModel &model, int checkColumn, int textColumn);

// One role of one cell: valid or not, of the same type (a proxy sorts numbers
// as text otherwise) and value as expected. Fails the running test.
void compareCell(const QAbstractItemModel &model, int row, int column, int role, const QVariant &expected);

// The flags of every cell: the check box only checkable, the icon nothing,
// every cell from firstCellColumn a whole cell; the list itself a drop
// target, and no row with rows under it. Fails the running test.
void compareFlags(const QAbstractItemModel &model, int checkColumn, int iconColumn, int firstCellColumn);

} // namespace CheckableTableChecks
