/*
 * Checks the log as a bounded list that numbers its entries from 1 as they are appended and drops
 * the oldest when full. The helpers tie an entry's operation and body to its sequence, so a test
 * can work out from the numbers alone what must be left. count and entriesFor see only the entries
 * still kept, while waitForSize also counts those dropped since the last clear. The last test
 * repeats the checks with four threads appending at once.
 */
#include "CSimRequestLog.h"
#include "PendrelTestMain.h"

#include <QObject>

#include <atomic>
#include <thread>

// The simulator's request log: arrival order, sequences and counts exact
// within its capacity, however many requests it dropped before.

namespace {
CSimRequestEntry request(const std::string &operation)
{
    CSimRequestEntry entry;
    entry.operation = operation;
    // Marks the action as correct, so that failures() has no reason to list the entry. The
    // sequence is left to the log, which assigns it in append.
    entry.actionMatches = true;
    entry.body = "<Envelope>" + operation + "</Envelope>";
    return entry;
}

// "GetVersion" for odd sequences, "GetMainStatus" for even ones.
std::string operationOf(std::uint64_t sequence)
{
    return sequence % 2 ? "GetVersion" : "GetMainStatus";
}
} // namespace

class TestSimulatorRequestLog : public QObject
{
    Q_OBJECT
private slots:
    void keepsTheNewestInOrder_data()
    {
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("kept");
        // Capacity 0 means no limit, so nothing is dropped.
        QTest::newRow("no capacity") << 0 << 25000 << 25000;
        QTest::newRow("below capacity") << 10 << 7 << 7;
        QTest::newRow("exactly full") << 10 << 10 << 10;
        QTest::newRow("one over") << 10 << 11 << 10;
        QTest::newRow("capacity one") << 1 << 5 << 1;
        // 24000 entries are dropped, and the first one kept has sequence 25000 - 1000 + 1 = 24001.
        QTest::newRow("many times over") << 1000 << 25000 << 1000;
    }

    void keepsTheNewestInOrder()
    {
        QFETCH(int, capacity);
        QFETCH(int, requests);
        QFETCH(int, kept);
        CSimRequestLog log;
        log.setCapacity(std::size_t(capacity));
        for (int i = 1; i <= requests; ++i)
            log.append(request(operationOf(std::uint64_t(i))));

        QCOMPARE(log.size(), std::size_t(kept));
        const std::vector<CSimRequestEntry> entries = log.entries();
        QCOMPARE(entries.size(), std::size_t(kept));
        // With 11 requests and 10 kept, sequence 1 is gone and the first one left is 11 - 10 + 1 =
        // 2.
        const std::uint64_t first = std::uint64_t(requests - kept + 1);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            QCOMPARE(entries[i].sequence, first + i);
            QCOMPARE(entries[i].operation, operationOf(first + i));
            QCOMPARE(entries[i].body, "<Envelope>" + operationOf(first + i) + "</Envelope>");
        }
        // Counted over the kept range only: for sequences 2 to 11 the odd ones are 3, 5, 7, 9 and
        // 11, which leaves five even ones.
        std::size_t odd = 0;
        for (std::uint64_t sequence = first; sequence <= std::uint64_t(requests); ++sequence)
            odd += sequence % 2;
        QCOMPARE(log.count("GetVersion"), odd);
        QCOMPARE(log.count("GetMainStatus"), std::size_t(kept) - odd);
        QCOMPARE(log.entriesFor("GetVersion").size(), odd);
        QVERIFY(log.failures().empty());
        // Dropped entries count here: 11 requests satisfy a wait for 11 though only 10 are kept. A
        // timeout of 0 answers at once, so waiting for one more fails without delay.
        QVERIFY(log.waitForSize(std::size_t(requests), 0));
        QVERIFY(!log.waitForSize(std::size_t(requests) + 1, 0));
    }

    // A smaller capacity drops the oldest at once; a larger one keeps
    // what is there and lets the log grow again.
    void capacityChangesKeepTheNewest()
    {
        CSimRequestLog log;
        for (int i = 1; i <= 8; ++i)
            log.append(request(operationOf(std::uint64_t(i))));
        // Of sequences 1 to 8 this leaves 6, 7 and 8.
        log.setCapacity(3);
        QCOMPARE(log.capacity(), std::size_t(3));
        std::vector<CSimRequestEntry> entries = log.entries();
        QCOMPARE(entries.size(), std::size_t(3));
        QCOMPARE(entries.front().sequence, std::uint64_t(6));
        QCOMPARE(entries.back().sequence, std::uint64_t(8));

        // The entries dropped before do not come back: 6, 7 and 8 stay, and 9 and 10 fill the two
        // new places.
        log.setCapacity(5);
        for (int i = 9; i <= 10; ++i)
            log.append(request(operationOf(std::uint64_t(i))));
        entries = log.entries();
        QCOMPARE(entries.size(), std::size_t(5));
        QCOMPARE(entries.front().sequence, std::uint64_t(6));
        QCOMPARE(entries.back().sequence, std::uint64_t(10));

        // The sixth entry for five places pushes out sequence 6. The local vector is a copy, so it
        // has to be fetched again after each change.
        log.append(request("Logout"));
        entries = log.entries();
        QCOMPARE(entries.size(), std::size_t(5));
        QCOMPARE(entries.front().sequence, std::uint64_t(7));
        QCOMPARE(entries.back().operation, std::string("Logout"));
    }

    // Clearing empties the log; sequences go on counting.
    void clearKeepsCountingSequences()
    {
        CSimRequestLog log;
        log.setCapacity(2);
        for (int i = 0; i < 5; ++i)
            log.append(request("GetVersion"));
        log.clear();
        QCOMPARE(log.size(), std::size_t(0));
        // Five entries were appended, yet a wait for one fails: clearing also resets what
        // waitForSize counts.
        QVERIFY(!log.waitForSize(1, 0));
        log.append(request("Login"));
        const std::vector<CSimRequestEntry> entries = log.entries();
        QCOMPARE(entries.size(), std::size_t(1));
        // The sixth entry since the log was made, although it is the only one in it.
        QCOMPARE(entries.front().sequence, std::uint64_t(6));
        QVERIFY(log.waitForSize(1, 0));
    }

    // Entries added from several threads at once are all counted, each
    // with its own sequence, in the order they were numbered.
    void concurrentRequestsAreCountedExactly()
    {
        CSimRequestLog log;
        log.setCapacity(1500);
        // Atomic because the observer can run on whichever thread is appending.
        std::atomic<std::size_t> observed {0};
        log.setObserver([&observed](const CSimRequestEntry &) { ++observed; });
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&log] {
                for (int i = 0; i < 500; ++i)
                    log.append(request("GetVersion"));
            });
        }
        for (std::thread &thread : threads)
            thread.join();
        // The threads are joined, so all 4 * 500 entries are in and no waiting time is needed.
        QVERIFY(log.waitForSize(2000, 0));
        const std::vector<CSimRequestEntry> entries = log.entries();
        QCOMPARE(entries.size(), std::size_t(1500));
        // 2000 - 1500 = 500 entries were dropped, so the rest must run from 501 to 2000 without a
        // gap; a number given twice or skipped would show up here.
        for (std::size_t i = 0; i < entries.size(); ++i)
            QCOMPARE(entries[i].sequence, std::uint64_t(501 + i));
        QCOMPARE(log.count("GetVersion"), std::size_t(1500));
        // The observer refers to a local that is destroyed before the log, so it is taken away
        // first. It saw all 2000 entries, including the 500 that were later dropped.
        log.setObserver(nullptr);
        QCOMPARE(observed.load(), std::size_t(2000));
    }
};

PENDREL_TEST_MAIN(TestSimulatorRequestLog)
#include "tst_simulatorrequestlog.moc"
