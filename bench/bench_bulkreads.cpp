// The large lists against the operator's requests: an external storage of
// many items is scanned in the simulator and its parse status read over and
// over (each answer repeats every item found), one read after the other as a
// listing that never rests would, while the main status is asked for once a
// second as the console polls it. Measured with the command engine's one
// worker for every request ("one road", as before) and with the bulk reads
// on the second worker over an adapter of their own ("two roads").
//
// Usage: bench_bulkreads [--items=N] [--seconds=S] [--roads=one|two|both]
// [--held] [--each] (defaults 100000, 30, both). With --each the CPU time
// of every read is printed, in order. With --held each read names the
// digest of the answer before it, as the ingest page does, and the count of
// answers alike to it (not read into records again) is printed, with how
// many of them gSOAP did not parse and the read CPU of the alike and the
// changed reads apart. The peak resident size is the whole process's,
// the simulator's answers included. Pin it as a
// timing run is pinned, e.g.
//   taskset -c 2-7 build-release/bench/bench_bulkreads
// Prints, per road:
//   read CPU ms      the CPU time of the worker thread that ran each parse
//                    status read (min, median, max) and the count of reads;
//   status gap ms    the longest and the median time between two main
//                    statuses answered (the poll asks every 1000 ms: a gap
//                    of 1000 ms is no delay);
//   status wait ms   the longest and the median time from asking for a main
//                    status until its answer was read.
// Goal (two roads): no status gap over two periods (2000 ms). Build in
// Release to measure.
//
// Two runs (Release, taskset -c 2-7, load average 10-20 from builds on the
// same cores): one road, status gaps at most 6937 and 22559 ms, waits at
// most 6050 and 21720 ms; two roads, gaps at most 1913 and 2228 ms, waits
// at most 913 and 1229 ms; a read's CPU 3.2-4.0 s (median) on either. The
// rest of the two roads' gaps: the shared cores, and the in-process
// simulator, which builds the parse status answer under the state lock its
// main status needs as well.
//
// Where a read of 100 000 items went (perf record -g, two roads): gSOAP's
// parse of the answer and its allocations most of it, with the first
// touch of the heap it grows anew for every answer; the text decoder's copy
// of every piece in and out (16 % of all samples, now gone), the record
// check's search of fields by name (4.6 %, now 0.6 %), the growth of the
// composition list (9 %, now 5 %) and the conversion to records. Two roads,
// --items=100000 --seconds=30, taskset -c 2-7, three runs each, the cores
// shared with builds: before, read CPU median 3408, 2982 and 3714 ms, max
// 4985, 4443 and 4512 (load 12-20); after, median 2649, 2507, 2305, 3400 and
// 2432 ms (load 7-11); with --held, where 6 or 7 of some 11 reads were
// alike to the one before and not made into records, median 2381, 2477 and
// 2454 ms (load 9-13). Status gaps stayed at most 1843 ms. The goal of a
// read under a second is not reached: an alike answer is still parsed and
// checked whole.
//
// An alike answer read and checked ahead of gSOAP and parsed no further
// (--held, two roads, --items=100000 --seconds=30, taskset -c 2-7, the
// cores shared with other builds, load 15-26): before, read CPU median
// 2800, 2586 and 2211 ms over all reads; after, alike reads median 914, 625
// and 631 ms (max 955, 642, 859), changed reads median 820, 959 and 1401
// ms, max 5574, 4482 and 4277 (the reads of the whole listing at the scan's
// end). What an alike read still costs: the transfer's decryption, the
// answer check's scan and the digest of every byte. Before the change the
// read thread's samples (perf record -g) went about half to gSOAP's parse,
// a sixth to the answer check, a twentieth to the conversion to records,
// the rest to the heap (malloc, page faults) and the socket.
//
// The status's shows, compositions and keys converted as they arrive, each
// item freed once converted, and read against the status read before
// (--items=100000 --seconds=30 --roads=two, taskset -c 0, three runs each,
// load 7-10): before, read CPU median 2488, 2607 and 2486 ms, max 3104,
// 3503 and 3505, status gaps at most 1600, 2693 and 3328 ms, peak 625 MB;
// after, median 2072, 2097 and 2022 ms, max 2534, 2534 and 2816, gaps at
// most 1068, 1002 and 1002 ms, peak 521-553 MB. Where a whole read of the
// 100 000 items went before (perf record -g, the read thread's samples):
// gSOAP's parse about 47 %, the answer check and digest 15 %, TLS and the
// socket 8 %, the element hook's record checks 8 %, the conversion to
// records 18 % (11 % of it copying the compositions into their list), the
// freeing of the answer 4 %. After: gSOAP's parse about 41 %, the receive
// and its checks 27 %, the element hook with the conversion 32 %. The goal
// of a changed read under a second is not reached: gSOAP's parse alone
// takes about a second of the thread at this size.
//
// The items alike, byte for byte, to those of the status read before left
// out of gSOAP's reading (--items=100000 --seconds=30 --roads=two --each,
// taskset -c 0, three runs each): before (load 23-32), read CPU median
// 2220, 2193 and 2223 ms, max 3309, 3036 and 3196, status gaps at most
// 1087, 1003 and 1200 ms, peak 508-518 MB; after (load 10-14), median
// 1398, 1002 and 993 ms, max 4362, 2209 and 2373 (the reads that carry the
// bulk of the new items at the scan's end), gaps at most 1034, 1006 and
// 1132 ms, peak 522-576 MB. Where a read whose items were all left out
// goes (perf record -g, the read thread's samples): TLS and the two
// SHA-256 digests (the answer's, the items') about 36 %, the answer check
// 22 %, the cut's own scan 14 % with much of the 13 % in memchr, memcmp
// and memmove, the kernel 11 %, gSOAP under 1 %.
//
// Where a read goes now (--items=100000 --seconds=20 --roads=two --each,
// taskset -c 0, perf record -F 500 --call-graph dwarf, the read thread's
// samples). A read whose items are all held, the median read: TLS and the
// socket 21 %, the answer check 31 %, the answer's digest 10 %, the items'
// digests 12 %, the rest of each item's end 9 % (mostly the three cache
// misses of the held set's look-up), the cut's scan 13 %, forgetting the
// cut's events 2 %, the held set built anew 2 %, gSOAP under 1 %: the
// work goes with the bytes and the tags of the whole answer, none of it
// with the items parsed. The longest read is the one that carries the
// bulk of the items the scan found since the read before (the simulator's
// scan of 100 000 items ends within three or four reads, and the one or two
// reads after its end hold most of them): gSOAP's parse of those items
// about 40 %, the bytes' checks, digests and cut 30 %, their conversion
// into records 30 %. There was no second reading of the answer, and no
// free of the held set worth naming. The records' list grew by moving each
// record (some 650 bytes) at every doubling, 13 % of that read; a record is
// now moved in memory as a whole, and the list's growth is under 1 %. What
// remains of the conversion is mostly the first write of each new record
// into new memory and the page faults of a heap grown anew. Three runs
// each, taken in turn (load 18-21): before, read CPU median 1055, 1076 and
// 1429 ms, max 3042, 2835 and 3408, status gaps at most 1366, 1120 and 1019
// ms, peak 529-580 MB; after, median 1031, 1380 and 1516 ms, max 2832, 5041
// and 5103 (the bulk of the items in one read rather than two), gaps at
// most 1593, 1291 and 1085 ms, peak 518-531 MB. On these shared cores the
// same binary's median moves between 1.0 and 1.5 s from run to run; the
// goal of every read under a second is not reached.
//
// The digests keyed (SipHash-2-4, a key drawn once per process) in place of
// SHA-256, the held record looked for first after the last one left out,
// and the cut's start tags read byte by byte once, not by three searches
// (--items=100000 --seconds=30 --roads=two --each, taskset -c 7, the build
// before and after taken in turn, load 23-34 from builds on cores 2-5).
// Where the read thread's time went after (perf record -F 499, --seconds=45,
// taskset -c 6, 17 reads, 12 of them held whole): the console's own code
// 53 % (the answer check's scan, the cut, the records of new items),
// libcrypto 21 % (the transfer's decryption and the digests), libc 14 %
// (memchr 7 %, memcmp 3 %), the kernel 5 %, gSOAP 5 %. Before, read CPU
// median 1104, 1138 and 1695
// ms, max 3147, 2934 and 3918; after, median 1016, 965 and 1423 ms, max
// 3386, 3029 and 5031 (the read of the bulk of the new items). The held
// reads alone, run by run: before 1.07-1.10, 1.10-1.63, 1.58-1.76 s; after
// 0.97-1.19, 0.94-1.02, 1.41-1.61 s. Status gaps at most 1.5-3.3 s on both
// at that load. The goal of every read under a second is not reached.
//
// The cut's start tags without an attribute (an item's fields, most of the
// bytes) ended by two searches, its first ">" and an "=" before it, not
// byte by byte; the index of the held records by digest kept when a status
// repeats the items of the last in their order. Where the read thread's
// time went after (perf record -F 999 --call-graph dwarf, --seconds=25,
// taskset -c 7, 14 s of held reads): the answer check's scan 37 %, the
// transfer 22 % (decryption 7 %, the socket 8 %, the simulator's sending
// run by the loopback on this thread 6 %), the digests 21 % (the answer's
// 9 %, the items' 13 %), the cut's scan 16 % (21 % before), gSOAP 1.5 %,
// the index 0.4 % (3.8 % before). The reads of many new items: gSOAP's
// parse 36 %, the records kept (moved into new memory, page faults) 15 %,
// the check 11 %, the element hook 9 %, the transfer 8 %, the cut 7 %, the
// digests 7 %, the conversion 6 %. Held-read medians (the reads after the
// largest), the build before and after taken in turn, three runs each,
// --items=100000 --seconds=30 --roads=two --each, taskset -c 7: builds on
// the other cores (load 12-17), before 1298, 935, 961 ms, after 833, 875,
// 880 (largest read 3.7-5.1 s before, 3.2-5.4 s after); a busy loop on
// core 7 as well (load 9-16), before 931, 1418, 896, after 1146, 850,
// 1296; busy loops on cores 2-5 (load 9-12), before 882, 1222, 1308, after
// 1178, 1194, 1283. The spread of the shared cores is larger than the
// change. Status gaps at most 1.1-2.8 s after, 1.0-2.6 s before.

#include "CCommandEngine.h"
#include "CCommandGetExternalStorageParsingStatus.h"
#include "CExternalStorageParsingInformation.h"
#include "CParsingOptions.h"
#include "CRecordingNotifier.h"
#include "CSimExternalStorages.h"
#include "CWebServiceProxy.h"
#include "MainStatusCommands.h"
#include "SimTestServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>

#include <log4cplus/logger.h>
#include <log4cplus/nullappender.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sys/resource.h>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const QString StorageUrl = QStringLiteral("smb://bench-storage/ingest");

double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1.0e6;
}

// What the timed commands noted, from the workers.
struct Samples
{
    std::mutex mutex;
    std::vector<double> readCpuMs;
    std::vector<Clock::time_point> statusAnswered;
    std::vector<double> statusWaitMs;
};

// Runs a command and notes the CPU time of the worker thread it took, or
// when it ended; wakes whoever waits for it.
class CTimedCommand : public ICommandInterface
{
public:
    enum class Kind { Read, Status };
    CTimedCommand(ICommandInterface *inner, Kind kind, Samples *samples, QSemaphore *done)
        : m_inner(inner)
        , m_kind(kind)
        , m_samples(samples)
        , m_done(done)
        , m_asked(Clock::now())
    { }
    ~CTimedCommand() override { delete m_inner; }
    int execute() override
    {
        const double before = threadCpuMs();
        const int result = m_inner->execute();
        const double cpu = threadCpuMs() - before;
        const Clock::time_point now = Clock::now();
        {
            std::lock_guard<std::mutex> locker(m_samples->mutex);
            if (m_kind == Kind::Read) {
                m_samples->readCpuMs.push_back(cpu);
            } else {
                m_samples->statusAnswered.push_back(now);
                m_samples->statusWaitMs.push_back(
                    std::chrono::duration<double, std::milli>(now - m_asked).count());
            }
        }
        if (m_done)
            m_done->release();
        return result;
    }

private:
    ICommandInterface *const m_inner;
    const Kind m_kind;
    Samples *const m_samples;
    QSemaphore *const m_done;
    const Clock::time_point m_asked;
};

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double largest(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

double smallest(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

struct Options
{
    int items = 100000;
    int seconds = 30;
    bool one = true;
    bool two = true;
    bool held = false;
    bool each = false;
};

// Keeps the digest of the last status answer and counts the answers alike
// to the one before.
class CHeldAnswerNotifier : public PendrelTest::CRecordingNotifier
{
public:
    void notifyExternalStorageParsingStatus(int result, CExternalStorageParsingInformation *information) override
    {
        std::lock_guard<std::mutex> locker(mutex);
        if (result != 0 || !information)
            return;
        if (information->isAnswerAsHeld())
            ++alike;
        else
            digest = information->answerDigest();
    }
    std::mutex mutex;
    QByteArray digest;
    int alike = 0;
};

bool readOptions(int argc, char **argv, Options &options)
{
    for (int index = 1; index < argc; ++index) {
        const char *argument = argv[index];
        if (std::strncmp(argument, "--items=", 8) == 0) {
            options.items = std::max(1, std::atoi(argument + 8));
        } else if (std::strncmp(argument, "--seconds=", 10) == 0) {
            options.seconds = std::max(1, std::atoi(argument + 10));
        } else if (std::strcmp(argument, "--each") == 0) {
            options.each = true;
        } else if (std::strcmp(argument, "--held") == 0) {
            options.held = true;
        } else if (std::strcmp(argument, "--roads=one") == 0) {
            options.two = false;
        } else if (std::strcmp(argument, "--roads=two") == 0) {
            options.one = false;
        } else if (std::strcmp(argument, "--roads=both") != 0) {
            std::fprintf(stderr, "bench_bulkreads: unknown option %s\n", argument);
            return false;
        }
    }
    return true;
}

// One round: the storage scanned anew, then read back to back for `seconds`
// while the main status is asked for every second.
bool runRound(SimTestServer &server, const QString &passwordFile, const Options &options, bool twoRoads)
{
    const QString endpoint = QStringLiteral("https://localhost:%1").arg(server.port());
    const QString caFile = QString::fromStdString(SimTestServer::pkiFile("cacert.pem"));
    CWebServiceProxy operatorAdapter(endpoint, caFile, true, QString(), QString(), QString(), passwordFile);
    CWebServiceProxy bulkAdapter(endpoint, caFile, false, QString(), QString(), QString(), passwordFile);
    if (operatorAdapter.login(QStringLiteral("alice"), QString::fromStdString(SimTestServer::AlicePassword)) != 0) {
        std::fprintf(stderr, "bench_bulkreads: the operator's login failed\n");
        return false;
    }
    CParsingOptions parsing;
    if (operatorAdapter.parseExternalStorage(StorageUrl, &parsing) != 0) {
        std::fprintf(stderr, "bench_bulkreads: the scan did not start\n");
        return false;
    }

    CHeldAnswerNotifier notifier;
    Samples samples;
    QSemaphore readDone;
    CCommandEngine engine(&operatorAdapter, twoRoads ? &bulkAdapter : nullptr);
    engine.setThreadRunnable(true);
    engine.start();

    const Clock::time_point end = Clock::now() + std::chrono::seconds(options.seconds);
    std::atomic<bool> polling {true};
    std::thread poller([&] {
        Clock::time_point next = Clock::now();
        while (polling.load()) {
            engine.addCommand(new CTimedCommand(new CCommandGetMainStatus(&notifier, &operatorAdapter),
                CTimedCommand::Kind::Status, &samples, nullptr));
            next += std::chrono::milliseconds(1000);
            std::this_thread::sleep_until(next);
        }
    });
    // Whether each read was alike to the one before.
    std::vector<bool> alikeReads;
    int alikeSoFar = 0;
    while (Clock::now() < end) {
        QByteArray held;
        if (options.held) {
            std::lock_guard<std::mutex> locker(notifier.mutex);
            held = notifier.digest;
        }
        engine.addRead([&, held](ISmsCommunicationInterface *adapter) -> ICommandInterface * {
            return new CTimedCommand(
                new CCommandGetExternalStorageParsingStatus(&notifier, adapter, StorageUrl, held),
                CTimedCommand::Kind::Read, &samples, &readDone);
        });
        readDone.acquire();
        std::lock_guard<std::mutex> locker(notifier.mutex);
        alikeReads.push_back(notifier.alike > alikeSoFar);
        alikeSoFar = notifier.alike;
    }
    polling.store(false);
    poller.join();
    engine.quitThread();

    std::vector<double> gaps;
    for (std::size_t index = 1; index < samples.statusAnswered.size(); ++index) {
        gaps.push_back(std::chrono::duration<double, std::milli>(
            samples.statusAnswered[index] - samples.statusAnswered[index - 1])
                           .count());
    }
    std::printf("%-9s items %d, %zu parse status reads in %d s\n", twoRoads ? "two roads" : "one road", options.items,
        samples.readCpuMs.size(), options.seconds);
    std::printf("  read CPU ms      min %8.1f  median %8.1f  max %8.1f\n", smallest(samples.readCpuMs),
        median(samples.readCpuMs), largest(samples.readCpuMs));
    std::printf("  status gap ms    max %8.1f  median %8.1f  (%zu statuses; goal max <= 2000)\n", largest(gaps),
        median(gaps), samples.statusAnswered.size());
    std::printf("  status wait ms   max %8.1f  median %8.1f\n", largest(samples.statusWaitMs),
        median(samples.statusWaitMs));
    if (options.each) {
        std::printf("  each read's CPU ms:");
        for (const double cpu : samples.readCpuMs)
            std::printf(" %.0f", cpu);
        std::printf("\n");
    }
    if (options.held) {
        std::printf("  answers alike to the one before: %d, of them not parsed: %llu\n", notifier.alike,
            static_cast<unsigned long long>(bulkAdapter.answersLeftUnparsed() + operatorAdapter.answersLeftUnparsed()));
        std::vector<double> alikeCpu;
        std::vector<double> changedCpu;
        for (std::size_t index = 0; index < samples.readCpuMs.size() && index < alikeReads.size(); ++index)
            (alikeReads[index] ? alikeCpu : changedCpu).push_back(samples.readCpuMs[index]);
        std::printf("  read CPU ms alike    min %8.1f  median %8.1f  max %8.1f\n", smallest(alikeCpu),
            median(alikeCpu), largest(alikeCpu));
        std::printf("  read CPU ms changed  min %8.1f  median %8.1f  max %8.1f\n", smallest(changedCpu),
            median(changedCpu), largest(changedCpu));
    }
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("  peak resident MB %.0f (the process, simulator included)\n", double(usage.ru_maxrss) / 1024.0);
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    Options options;
    if (!readOptions(argc, argv, options))
        return 2;
    QCoreApplication app(argc, argv);
    log4cplus::Logger::getRoot().addAppender(log4cplus::SharedAppenderPtr(new log4cplus::NullAppender));

    SimTestServer server;
    if (!server.started()) {
        std::fprintf(stderr, "the simulator did not start: %s\n", server.error().c_str());
        return 1;
    }
    // The server's clock runs, so that the scan ends. A round's sessions end
    // with its connections.
    server.sim.clock().setRealTime(1.0, server.sim.clock().nowMs());
    server.sim.state().access([](CSimStateData &data) { data.sessions.setMode(SimSessionMode::PerConnection); });
    const CSimExternalStorage storage = CSimExternalStorages::generated(StorageUrl.toStdString(), options.items);
    server.sim.state().access([&storage, &server](CSimStateData &data) {
        data.addExternalStorage(storage, std::int64_t(server.sim.clock().nowSeconds()));
    });

    QTemporaryDir directory;
    const QString passwordFile = directory.filePath(QStringLiteral("monitor-password"));
    QFile file(passwordFile);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(QByteArray::fromStdString(SimTestServer::MonitorPassword));
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    bool ok = true;
    if (options.one)
        ok = runRound(server, passwordFile, options, false) && ok;
    if (options.two)
        ok = runRound(server, passwordFile, options, true) && ok;
    return ok ? 0 : 1;
}
