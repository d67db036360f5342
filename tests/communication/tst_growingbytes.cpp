#include "CGrowingBytes.h"
#include "PendrelTestMain.h"

#include <QByteArray>

#include <utility>

// The block the answer check keeps its bytes in grows from a few bytes on
// the heap to tens of megabytes of pages of its own without losing or
// moving what it holds: each byte reads back as appended, however the
// pieces were cut and the block given up in part.

namespace {

// A piece of `length` bytes whose values follow from where they stand.
QByteArray patterned(std::size_t from, std::size_t length)
{
    QByteArray bytes(qsizetype(length), Qt::Uninitialized);
    for (std::size_t i = 0; i < length; ++i)
        bytes[qsizetype(i)] = char((from + i) * 131 % 251);
    return bytes;
}

bool holdsPattern(const CGrowingBytes &bytes, std::size_t from)
{
    return QByteArray::fromRawData(bytes.constData(), qsizetype(bytes.size())) == patterned(from, bytes.size());
}

} // namespace

class TestGrowingBytes : public QObject
{
    Q_OBJECT
private slots:
    // Appended across the size where the block leaves the heap for pages of
    // its own, in pieces of every sort of size.
    void appendedBytesReadBack_data()
    {
        QTest::addColumn<int>("piece");
        QTest::addColumn<int>("total");
        QTest::newRow("bytes one by one, on the heap") << 1 << 5000;
        QTest::newRow("pieces of 7 bytes up to 3 MiB") << 7 << (3 << 20);
        QTest::newRow("pieces of 64 KiB up to 40 MiB") << (64 << 10) << (40 << 20);
        QTest::newRow("one piece of 5 MiB") << (5 << 20) << (5 << 20);
    }
    void appendedBytesReadBack()
    {
        QFETCH(int, piece);
        QFETCH(int, total);
        CGrowingBytes bytes;
        QCOMPARE(bytes.size(), std::size_t(0));
        QVERIFY(bytes.constData() != nullptr);
        for (std::size_t at = 0; at < std::size_t(total); at += std::size_t(piece)) {
            const QByteArray next = patterned(at, std::min(std::size_t(piece), std::size_t(total) - at));
            bytes.append(next.constData(), std::size_t(next.size()));
        }
        QCOMPARE(bytes.size(), std::size_t(total));
        QVERIFY(bytes.capacity() >= bytes.size());
        QVERIFY(holdsPattern(bytes, 0));
    }

    // Cut back, then grown again past the room it had; moved to another
    // block whole; given back.
    void truncatedMovedAndReleased()
    {
        CGrowingBytes bytes;
        const QByteArray first = patterned(0, 2 << 20);
        bytes.append(first.constData(), std::size_t(first.size()));
        bytes.truncate(1000);
        QCOMPARE(bytes.size(), std::size_t(1000));
        bytes.truncate(5000); // no longer than it is
        QCOMPARE(bytes.size(), std::size_t(1000));
        const QByteArray more = patterned(1000, 6 << 20);
        bytes.append(more.constData(), std::size_t(more.size()));
        QVERIFY(holdsPattern(bytes, 0));

        CGrowingBytes moved = std::move(bytes);
        QCOMPARE(bytes.size(), std::size_t(0));
        QCOMPARE(bytes.capacity(), std::size_t(0));
        QCOMPARE(moved.size(), std::size_t(1000 + (6 << 20)));
        QVERIFY(holdsPattern(moved, 0));

        CGrowingBytes small;
        small.append("abc", 3);
        small = std::move(moved);
        QVERIFY(holdsPattern(small, 0));

        small.release();
        QCOMPARE(small.size(), std::size_t(0));
        QCOMPARE(small.capacity(), std::size_t(0));
        small.append("xyz", 3);
        QCOMPARE(QByteArray(small.constData(), 3), QByteArray("xyz"));
    }
};

PENDREL_TEST_MAIN(TestGrowingBytes)
#include "tst_growingbytes.moc"
