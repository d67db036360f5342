// The content page of the whole console with a large library: the
// simulator of this process gets 10 000 further compositions and 10 000
// further keys (generated here, BenchContentSeed) over the demo seed; each
// round starts this program again as the console child, which logs in (the
// demo's projectionist, player page), presses Content, then the Clips tab,
// then the Keys tab (BenchContentWalk). For each step: the time to the
// first paint of the step's list with rows, the time until the console is
// quiet again, the longest time the GUI thread did not turn its event loop,
// and the resident memory once quiet.
// Goals: each page or tab shown within 1 s, no GUI stall above 100 ms, at
// most 120 MB resident.
// Then the operator works with each list (BenchListWalk): filters it by
// title, a letter, then a word, clears the filter, and sorts it by each
// choice. For each such step: the time until quiet, the longest stall, the
// CPU time and the rows shown; goal: no GUI stall above 100 ms.
//
// usage: bench_consolecontent [rounds] [compositions] [keys]
//        (default 3 rounds, 10 000 compositions, 10 000 keys)
#include "BenchConsoleFigures.h"
#include "BenchConsoleHost.h"
#include "BenchConsoleMain.h"
#include "BenchContentSeed.h"
#include "BenchCpu.h"
#include "BenchListWalk.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const char *const Steps[] = {"content", "clips", "keys"};
constexpr int StepCount = 3;

struct StepFigures
{
    std::vector<double> paintMs;
    std::vector<double> quietMs;
    std::vector<double> stallMs;
    std::vector<double> residentMb;
};


double worst(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// A time of -1 (never reached) is the worst of all.
double worstTime(const std::vector<double> &values)
{
    for (double value : values)
        if (value < 0)
            return -1;
    return worst(values);
}

// The list steps' figures of every round, and their report.
struct ListStepFigures
{
    std::vector<double> quietMs;
    std::vector<double> stallMs;
    std::vector<double> cpuMs;
    std::vector<double> rows;
};

void printListSteps(const QStringList &names, const std::vector<ListStepFigures> &figures)
{
    using BenchConsoleFigures::median;
    std::printf("list steps, median (worst stall of all rounds):\n");
    for (int step = 0; step < names.size(); ++step) {
        const ListStepFigures &figure = figures[step];
        std::printf("    %-22s quiet %9.1f ms, longest stall %8.1f ms (%8.1f), CPU %8.1f ms, %6.0f rows\n",
                    qPrintable(names.at(step)), median(figure.quietMs), median(figure.stallMs),
                    worst(figure.stallMs), median(figure.cpuMs), median(figure.rows));
    }
    for (int step = 0; step < names.size(); ++step) {
        const ListStepFigures &figure = figures[step];
        const bool met = worstTime(figure.quietMs) >= 0 && worst(figure.stallMs) <= 100;
        std::printf("goal %s: no GUI stall above 100 ms: %s\n", qPrintable(names.at(step)), met ? "met" : "not met");
    }
}

} // namespace

int main(int argc, char *argv[])
{
    BenchConsoleMain bench(argc, argv, "bench_consolecontent");
    if (bench.exitCode() >= 0)
        return bench.exitCode();
    const int rounds = bench.argument(1, 3, 1);
    const int compositions = bench.argument(2, 10000, 0);
    const int keys = bench.argument(3, 10000, 0);
    BenchConsoleHost &host = bench.host();
    BenchContentSeed::compositions(*host.simulator(), compositions);
    BenchContentSeed::keys(*host.simulator(), keys, compositions);
    std::printf("content page with %d compositions and %d keys, %d rounds, platform %s; %s\n", compositions, keys,
                rounds, qPrintable(host.platform()), BenchCpu::machine().c_str());

    StepFigures figures[StepCount];
    const QStringList listSteps = BenchListWalk::stepNames();
    std::vector<ListStepFigures> listFigures(listSteps.size());
    std::vector<double> playerMb;
    for (int round = 0; round < rounds; ++round) {
        BenchConsoleHost::Child console(host, QStringLiteral("console"),
                                        {QStringLiteral("--then=content"), QStringLiteral("--settle-ms=3000")});
        QStringList marks = {QStringLiteral("rss-player")};
        for (const char *step : Steps)
            marks << QStringLiteral("step-") + QLatin1String(step);
        for (const QString &step : listSteps)
            marks << QStringLiteral("list-") + step;
        if (!console.finish(900000, marks)) {
            std::fprintf(stderr, "bench_consolecontent: console: %s\n", qPrintable(console.error()));
            return 1;
        }
        playerMb.push_back(console.values(QStringLiteral("rss-player")).value(0).toDouble() / 1024);
        std::printf("  round %d: player page %.1f MB\n", round + 1, playerMb.back());
        for (int step = 0; step < StepCount; ++step) {
            const QStringList values = console.values(QStringLiteral("step-") + QLatin1String(Steps[step]));
            StepFigures &figure = figures[step];
            figure.paintMs.push_back(values.value(0).toDouble());
            figure.quietMs.push_back(values.value(1).toDouble());
            figure.stallMs.push_back(values.value(2).toDouble());
            figure.residentMb.push_back(values.value(3).toDouble() / 1024);
            std::printf("    %-8s first paint %9.1f ms, quiet %9.1f ms, longest stall %8.1f ms, %6.1f MB\n",
                        Steps[step], figure.paintMs.back(), figure.quietMs.back(), figure.stallMs.back(),
                        figure.residentMb.back());
            // A list that was never shown (unreadable, or no answer) leaves
            // nothing to compare.
            if (figure.paintMs.back() < 0 || figure.quietMs.back() < 0) {
                std::fprintf(stderr, "bench_consolecontent: the %s step never showed its list; no figures\n",
                             Steps[step]);
                return 1;
            }
        }
        for (int step = 0; step < listSteps.size(); ++step) {
            const QStringList values = console.values(QStringLiteral("list-") + listSteps.at(step));
            ListStepFigures &figure = listFigures[step];
            figure.quietMs.push_back(values.value(0).toDouble());
            figure.stallMs.push_back(values.value(1).toDouble());
            figure.cpuMs.push_back(values.value(2).toDouble());
            figure.rows.push_back(values.value(3).toDouble());
            std::printf("    %-22s quiet %9.1f ms, longest stall %8.1f ms, CPU %8.1f ms, %6.0f rows\n",
                        qPrintable(listSteps.at(step)), figure.quietMs.back(), figure.stallMs.back(),
                        figure.cpuMs.back(), figure.rows.back());
        }
    }

    std::printf("median:\n");
    double slowestPaint = 0;
    double longestStall = 0;
    double mostMb = worst(playerMb);
    bool allPainted = true;
    for (int step = 0; step < StepCount; ++step) {
        const StepFigures &figure = figures[step];
        using BenchConsoleFigures::median;
        std::printf("    %-8s first paint %9.1f ms, quiet %9.1f ms, longest stall %8.1f ms, %6.1f MB\n", Steps[step],
                    median(figure.paintMs), median(figure.quietMs), median(figure.stallMs), median(figure.residentMb));
        const double paint = worstTime(figure.paintMs);
        allPainted = allPainted && paint >= 0 && worstTime(figure.quietMs) >= 0;
        slowestPaint = std::max(slowestPaint, paint);
        longestStall = std::max(longestStall, worst(figure.stallMs));
        mostMb = std::max(mostMb, worst(figure.residentMb));
    }
    std::printf("worst of all rounds: first paint %.1f ms, stall %.1f ms, %.1f MB\n", slowestPaint, longestStall,
                mostMb);
    std::printf("goal: each page or tab shown within 1000 ms: %s\n",
                allPainted && slowestPaint <= 1000 ? "met" : "not met");
    std::printf("goal: no GUI stall above 100 ms: %s\n", longestStall <= 100 ? "met" : "not met");
    std::printf("goal: at most 120 MB resident: %s\n", mostMb <= 120 ? "met" : "not met");
    printListSteps(listSteps, listFigures);
    return 0;
}
