// A scan of 10 000 items fed to the new-ingest model in 20 growing status
// answers (each repeats everything found so far, as the server's do), up to
// the end of parsing with the present marking, against the baseline of
// appending the same rows to a bare QStandardItemModel with a hash look-up
// for the items already seen. The answers are read once from the simulator
// in process (a generated storage, scanned in 20 steps of its clock) and
// then fed to both sides, in one run; only the feeding is timed.
//
// Usage: bench_newingestmodel [items] [rounds]
// Prints the median thread CPU time of each side and their ratio (goal: at
// most 3), and the model's longest turn of the event loop (wall time) in
// the scan and when the whole listing comes in one answer, as the check of
// a storage listed before brings it (goal: at most 100 ms). Build in
// Release without sanitizers to measure.
// Then what a listed item costs: the heap the model holds per item once the
// answers are gone (its rows, records and look-ups; the texts counted once),
// and the part of it that is the records found alone.

#include "CExternalStorageParsingInformation.h"
#include "CNewIngestModel.h"
#include "CParsingOptions.h"
#include "CSimExternalStorages.h"
#include "CWebServiceProxy.h"
#include "SimTestServer.h"

#include <QApplication>
#include <QHash>
#include <QStandardItemModel>

#include <log4cplus/logger.h>
#include <log4cplus/nullappender.h>

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's allocator: the bytes the program holds.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int Answers = 20;
const char *const Url = "usb://bench";

double threadCpuMs(const std::function<void()> &run)
{
    timespec start {};
    timespec end {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    run();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return double(end.tv_sec - start.tv_sec) * 1000 + double(end.tv_nsec - start.tv_nsec) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The 20 status answers of one scan of the generated storage.
bool readAnswers(int items, std::vector<CExternalStorageParsingInformation> &answers)
{
    SimTestServer server;
    if (!server.started()) {
        std::fprintf(stderr, "bench_newingestmodel: %s\n", server.error().c_str());
        return false;
    }
    server.sim.state().access([items](CSimStateData &data) {
        data.externalStorages.add(CSimExternalStorages::generated(Url, items));
    });
    CWebServiceProxy adapter(QStringLiteral("https://localhost:%1").arg(server.port()),
        QString::fromStdString(SimTestServer::pkiFile("cacert.pem")), true, QStringLiteral("alice"),
        QString::fromStdString(SimTestServer::AlicePassword), QString());
    CParsingOptions options;
    if (!adapter.isLoggedIn() || adapter.parseExternalStorage(QString::fromLatin1(Url), &options) != 0) {
        std::fprintf(stderr, "bench_newingestmodel: the scan could not start\n");
        return false;
    }
    for (int i = 0; i < Answers; ++i) {
        server.sim.clock().advance(CSimExternalStorage::ScanDurationMs / Answers);
        CExternalStorageParsingInformation answer;
        answer.setExternalStorageUrl(QString::fromLatin1(Url));
        if (adapter.getExternalStorageParsingStatus(&answer) != 0) {
            std::fprintf(stderr, "bench_newingestmodel: a status request failed\n");
            return false;
        }
        answers.push_back(answer);
    }
    return answers.back().getParsingStatus() == ParsingState::Completed;
}

double wallMs(const std::function<void()> &run)
{
    timespec start {};
    timespec end {};
    clock_gettime(CLOCK_MONOTONIC, &start);
    run();
    clock_gettime(CLOCK_MONOTONIC, &end);
    return double(end.tv_sec - start.tv_sec) * 1000 + double(end.tv_nsec - start.tv_nsec) / 1e6;
}

// Hands the answer to the model as the engine's callback does, then turns
// the event loop until the model has stored it. The callback runs on the
// GUI thread here: the model takes the answer within it (on the engine's
// thread it would in the next turn), which is counted as a turn. The
// longest turn, wall time in ms, is kept in longestMs.
void feedAnswer(CNewIngestModel &model, CExternalStorageParsingInformation &answer, double &longestMs)
{
    longestMs = std::max(longestMs, wallMs([&] { model.notifyExternalStorageParsingStatus(0, &answer); }));
    while (model.storingAnswer())
        longestMs = std::max(longestMs, wallMs([] { QCoreApplication::processEvents(); }));
    QCoreApplication::processEvents();
}

// The console's model: every answer through its observer callback, each
// taken before the next comes (the model asks for the next once it took
// one).
int feedModel(std::vector<CExternalStorageParsingInformation> &answers, double &longestTurnMs)
{
    CNewIngestModel model;
    for (CExternalStorageParsingInformation &answer : answers)
        feedAnswer(model, answer, longestTurnMs);
    return model.rowCount();
}

// The baseline: the same twelve cells per new item, a hash of the ids seen.
template <typename Record>
void appendNew(QStandardItemModel &model, QHash<QString, int> &seen, const QList<Record> &records, int type)
{
    for (const Record &record : records) {
        if (seen.contains(record.getId()))
            continue;
        seen.insert(record.getId(), model.rowCount());
        QList<QStandardItem *> row;
        row << new QStandardItem << new QStandardItem << new QStandardItem(record.getTitle())
            << new QStandardItem(QString::number(type)) << new QStandardItem(record.getExternalStorageUrl())
            << new QStandardItem(record.getTitle()) << new QStandardItem(record.getId()) << new QStandardItem
            << new QStandardItem << new QStandardItem(record.getId())
            << new QStandardItem(QStringLiteral("1")) << new QStandardItem(QStringLiteral("0"));
        model.appendRow(row);
    }
}

int feedBaseline(std::vector<CExternalStorageParsingInformation> &answers)
{
    QStandardItemModel model;
    model.setColumnCount(12);
    QHash<QString, int> seen;
    for (CExternalStorageParsingInformation &answer : answers) {
        appendNew(model, seen, *answer.getShowInfoList(), 1);
        appendNew(model, seen, *answer.getCplInfoList(), 2);
        appendNew(model, seen, *answer.getKdmInfoList(), 3);
    }
    return model.rowCount();
}

// The heap in use, bytes: what the program asked for under
// AddressSanitizer, glibc's figure (with its own overhead) otherwise; 0
// where neither is there.
double heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return double(__sanitizer_get_current_allocated_bytes());
#elif defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
#else
    return 0;
#endif
}

// Heap bytes per item held by what make() returns once the answers it was
// made from are gone.
template <typename Make>
double heldPerItem(int items, Make make)
{
    const double before = heapInUse();
    auto held = [&] {
        std::vector<CExternalStorageParsingInformation> answers;
        readAnswers(items, answers);
        return make(answers);
    }();
    return (heapInUse() - before) / items;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    log4cplus::Logger::getRoot().addAppender(log4cplus::SharedAppenderPtr(new log4cplus::NullAppender));
    const int items = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;

    std::vector<CExternalStorageParsingInformation> answers;
    if (!readAnswers(items, answers))
        return 1;

    std::vector<double> modelMs;
    std::vector<double> baselineMs;
    std::vector<double> scanTurnMs;
    std::vector<double> wholeTurnMs;
    int modelRows = 0;
    int baselineRows = 0;
    for (int i = 0; i < rounds; ++i) {
        baselineMs.push_back(threadCpuMs([&] { baselineRows = feedBaseline(answers); }));
        double longest = 0;
        modelMs.push_back(threadCpuMs([&] { modelRows = feedModel(answers, longest); }));
        scanTurnMs.push_back(longest);
        longest = 0;
        std::vector<CExternalStorageParsingInformation> whole {answers.back()};
        feedModel(whole, longest);
        wholeTurnMs.push_back(longest);
    }
    if (modelRows != items || baselineRows != items) {
        std::fprintf(
            stderr, "bench_newingestmodel: %d and %d rows for %d items\n", modelRows, baselineRows, items);
        return 1;
    }
    const double model = median(modelMs);
    const double baseline = median(baselineMs);
    std::printf(
        "items: %d in %d growing answers, rounds: %d (median thread CPU time)\n", items, Answers, rounds);
    std::printf("  bare QStandardItemModel + hash   %9.2f ms\n", baseline);
    std::printf("  CNewIngestModel                  %9.2f ms\n", model);
    std::printf(
        "  model / bare                     %9.2f (goal <= 3)\n", baseline > 0 ? model / baseline : 0.0);
    std::printf("longest turn of the model's event loop (median, wall time; goal <= 100 ms):\n");
    std::printf("  in the scan                      %9.2f ms\n", median(scanTurnMs));
    std::printf("  the whole listing in one answer  %9.2f ms\n", median(wholeTurnMs));

    answers.clear();
    const double modelBytes = heldPerItem(items, [](std::vector<CExternalStorageParsingInformation> &all) {
        auto held = std::make_unique<CNewIngestModel>();
        double longest = 0;
        for (CExternalStorageParsingInformation &answer : all)
            feedAnswer(*held, answer, longest);
        return held;
    });
    const double recordBytes = heldPerItem(items, [](std::vector<CExternalStorageParsingInformation> &all) {
        return std::make_unique<CExternalStorageParsingInformation>(all.back());
    });
    std::printf("heap held per listed item (answers gone):\n");
    std::printf("  CNewIngestModel                  %9.0f bytes\n", modelBytes);
    std::printf("  of which the records found       %9.0f bytes\n", recordBytes);
    return 0;
}
