#include "CHeapReturn.h"
#include "PendrelTestMain.h"

#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <vector>

// The return of the heap's free memory after large list answers: asked for
// from the event loop, once for several asks, and then really given back.

#if defined(__SANITIZE_ADDRESS__)
#define PENDREL_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define PENDREL_OWN_ALLOCATOR 1
#endif
#endif

#if defined(__GLIBC__) && !defined(PENDREL_OWN_ALLOCATOR)
namespace {

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace
#endif

class TestHeapReturn : public QObject
{
    Q_OBJECT
private slots:
    void asksOnceFromTheEventLoopForLargeLists_data()
    {
        QTest::addColumn<QList<qsizetype>>("lists");
        QTest::addColumn<int>("returns");
        QTest::newRow("no list") << QList<qsizetype> {} << 0;
        QTest::newRow("small lists") << QList<qsizetype> {0, 1, CHeapReturn::LargeList - 1} << 0;
        QTest::newRow("one large list") << QList<qsizetype> {CHeapReturn::LargeList} << 1;
        QTest::newRow("large and small lists at once")
            << QList<qsizetype> {12, CHeapReturn::LargeList * 10, 3, CHeapReturn::LargeList} << 1;
    }
    void asksOnceFromTheEventLoopForLargeLists()
    {
        QFETCH(QList<qsizetype>, lists);
        QFETCH(int, returns);
        QTRY_VERIFY(!CHeapReturn::pending());
        const int before = CHeapReturn::returns();
        for (qsizetype records : lists)
            CHeapReturn::afterLargeList(records);
        // Nothing before the event loop turns: the answer's slots run first.
        QCOMPARE(CHeapReturn::returns(), before);
        QCOMPARE(CHeapReturn::pending(), returns > 0);
        QTRY_COMPARE(CHeapReturn::returns(), before + returns);
        QVERIFY(!CHeapReturn::pending());
        // Events of the loop's next turns ask for nothing more.
        QCoreApplication::processEvents();
        QCOMPARE(CHeapReturn::returns(), before + returns);
    }

    // Memory freed below a block still in use stays with the allocator
    // until it is given back.
    void givesFreedMemoryBack()
    {
#if !defined(__GLIBC__) || defined(PENDREL_OWN_ALLOCATOR)
        QSKIP("only glibc's allocator keeps freed memory this way");
#else
        constexpr int Blocks = 48 * 1024;
        constexpr std::size_t BlockSize = 1024;
        std::vector<char *> blocks;
        blocks.reserve(Blocks);
        for (int i = 0; i < Blocks; ++i) {
            auto *block = static_cast<char *>(std::malloc(BlockSize));
            QVERIFY(block);
            std::fill(block, block + BlockSize, char(i));
            blocks.push_back(block);
        }
        for (int i = 0; i < Blocks - 1; ++i)
            std::free(blocks[std::size_t(i)]);
        const long held = residentKilobytes();
        CHeapReturn::returnFreeMemory();
        const long returned = residentKilobytes();
        std::free(blocks.back());
        QVERIFY2(held - returned >= 32 * 1024,
                 qPrintable(QStringLiteral("%1 kB resident before, %2 kB after").arg(held).arg(returned)));
#endif
    }
};

PENDREL_TEST_MAIN(TestHeapReturn)
#include "tst_heapreturn.moc"
