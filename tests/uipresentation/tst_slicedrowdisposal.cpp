#include "CSlicedRowDisposal.h"
#include "PendrelTestMain.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QStandardItem>
#include <QTest>

// Rows freed a slice at a time: a row with rows under it (a group of a
// grouped list) gives them up into the slices, so no turn of the event
// loop frees a whole group at once; every row is freed in the end.

namespace {

// An item that counts its deletions.
class CountedItem : public QStandardItem
{
public:
    explicit CountedItem(int &deleted)
        : m_deleted(deleted)
    { }
    ~CountedItem() override { ++m_deleted; }

private:
    int &m_deleted;
};

// A row of two counted cells, with rows under its first cell.
QList<QStandardItem *> row(int &deleted, int rowsUnder = 0)
{
    QList<QStandardItem *> cells {new CountedItem(deleted), new CountedItem(deleted)};
    for (int under = 0; under < rowsUnder; ++under)
        cells.first()->appendRow({new CountedItem(deleted), new CountedItem(deleted)});
    return cells;
}

} // namespace

class TestSlicedRowDisposal : public QObject
{
    Q_OBJECT

private slots:
    void freesEveryRowASliceAtATime_data()
    {
        QTest::addColumn<QVector<int>>("rowsUnder"); // of each top row
        QTest::addColumn<int>("sliceRows");
        QTest::newRow("flat rows") << QVector<int>(25, 0) << 10;
        QTest::newRow("one group") << QVector<int> {40} << 10;
        QTest::newRow("groups and rows") << QVector<int> {3, 0, 17, 0, 0, 9} << 4;
        QTest::newRow("groups smaller than a slice") << QVector<int> {1, 2, 1} << 50;
    }

    void freesEveryRowASliceAtATime()
    {
        QFETCH(QVector<int>, rowsUnder);
        QFETCH(int, sliceRows);
        int deleted = 0;
        int cells = 0;
        QVector<QList<QStandardItem *>> rows;
        for (const int under : rowsUnder) {
            rows << row(deleted, under);
            cells += 2 + 2 * under;
        }
        CSlicedRowDisposal disposal;
        QSignalSpy finished(&disposal, &CSlicedRowDisposal::finished);
        disposal.dispose(rows, sliceRows);
        QCOMPARE(deleted, 0);
        int turns = 0;
        while (finished.isEmpty() && turns < 1000) {
            const int before = deleted;
            // One turn of the event loop: at most a slice of rows, a row
            // being its two cells.
            QCoreApplication::processEvents();
            QVERIFY2(deleted - before <= 2 * sliceRows,
                     qPrintable(QStringLiteral("%1 cells in a turn").arg(deleted - before)));
            ++turns;
        }
        QCOMPARE(finished.count(), 1);
        QCOMPARE(deleted, cells);
        QCOMPARE(disposal.pending(), 0);
    }

    // The end of the disposal (its owner going) frees what is left at once.
    void finishFreesTheRest()
    {
        int deleted = 0;
        {
            CSlicedRowDisposal disposal;
            disposal.dispose({row(deleted, 30), row(deleted)}, 5);
            disposal.finish();
            QCOMPARE(deleted, 64);
            disposal.dispose({row(deleted, 3)}, 5);
        }
        QCOMPARE(deleted, 72);
    }
};

PENDREL_TEST_MAIN(TestSlicedRowDisposal)
#include "tst_slicedrowdisposal.moc"
