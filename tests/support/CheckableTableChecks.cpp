/*
 * Reads and checks a flat table model through QAbstractItemModel alone. Two functions collect
 * texts row by row for the caller to compare. The other two compare by QCOMPARE and QVERIFY, which
 * on a failure record it and return from the helper, so the calling test goes on to its next line.
 */
#include "CheckableTableChecks.h"

#include <QAbstractItemModel>
#include <QTest>

namespace CheckableTableChecks {

QStringList column(const QAbstractItemModel &model, int column, int role)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.index(row, column).data(role).toString();
    return out;
}

QStringList checkedTexts(const QAbstractItemModel &model, int checkColumn, int textColumn)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.index(row, checkColumn).data(Qt::CheckStateRole).toInt() == Qt::Checked)
            out << model.index(row, textColumn).data().toString();
    }
    return out;
}

void compareCell(const QAbstractItemModel &model, int row, int column, int role, const QVariant &expected)
{
    const QVariant actual = model.data(model.index(row, column), role);
    // Validity and type are compared before the value, because QVariant converts between numeric
    // types when it compares: an int 5 equals a double 5.0, and only the type tells them apart.
    QCOMPARE(actual.isValid(), expected.isValid());
    QCOMPARE(actual.metaType(), expected.metaType());
    QCOMPARE(actual, expected);
}

void compareFlags(const QAbstractItemModel &model, int checkColumn, int iconColumn, int firstCellColumn)
{
    const Qt::ItemFlags cell = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable
        | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    for (int row = 0; row < model.rowCount(); ++row) {
        QCOMPARE(model.index(row, checkColumn).flags(), Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        QCOMPARE(model.index(row, iconColumn).flags(), Qt::NoItemFlags);
        for (int column = firstCellColumn; column < model.columnCount(); ++column)
            QCOMPARE(model.index(row, column).flags(), cell);
    }
    QCOMPARE(model.flags(QModelIndex()), Qt::ItemIsDropEnabled);
    // In an empty model index(0, 0) is invalid and means the root, so this line and the next then
    // hold without proving anything about rows.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    QVERIFY(!model.index(0, 0, model.index(0, 0)).isValid());
}

} // namespace CheckableTableChecks
