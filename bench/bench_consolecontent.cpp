// The content page of the whole console with a large library, on two
// libraries in turn: the benchmark's own, 10 000 further compositions and
// 10 000 further keys over the demo seed (BenchContentSeed::compositions and
// keys), then a multiplex's, 10 000 compositions in versions per title with
// several keys per feature (BenchContentSeed::multiplex), over the demo seed
// again. Each round starts this program again as the console child, which
// logs in (the demo's administrator, player page; the login's longest GUI
// stall, from its press to the player page settled, goal 100 ms), presses Content, then the
// Clips tab (the first entry to Clips once the page has loaded), then the
// Keys tab (BenchContentWalk). For each step: the time to the first paint of
// the step's list with rows, the time until the console is quiet again, the
// longest time the GUI thread did not turn its event loop, the resident
// memory once quiet, and in each round's lines the most resident memory so
// far (VmHWM), which shows the step that raised the run's peak.
// Goals: each page or tab shown within 1 s, no GUI stall above 100 ms, at
// most 120 MB resident.
// Then the operator works with each list (BenchListWalk): filters it by
// title, a letter, then a word, clears the filter, sorts it by each choice,
// chooses Filter "None" while a title filter is typed and, on Clips, a sort
// while a switch of grouping is still in its steps. For each such step: the
// time until quiet, the longest stall, the CPU time, the rows shown and the
// resident memory; goals: no GUI stall above 100 ms, at most 120 MB resident
// after every step. Then, on Clips and on Keys, the selection: Select
// pressed, the select-all box ticked, the delete question for all (asked and
// answered "No"), the box cleared, Select pressed off; and the other pages'
// lists of the library: the show editor and its Clips tab, the player's
// "Select item to play" and its Clips tab; each a step with the same
// figures and goals. Last the most resident memory of the run (VmHWM), with
// the same goal. The console logs in as the demo's administrator, who may
// select and delete.
// A library of more than 10 000 compositions or keys asked for (30 000,
// 40 000; the multiplex's keys follow its compositions) is
// one the console must still list: its goal is no GUI stall above 1 s in
// any step; its memory is printed, with no goal.
// The children draw where the console would: on QT_QPA_PLATFORM when set,
// else on the display (DISPLAY: xcb), else offscreen; xvfb-run -a puts them
// on an X display.
// Then the ingest steps (BenchIngestWalk): an external storage of 20 000
// compositions listed on the Ingest page, and the page left for the player
// with the listing whole, then while a new scan is still listing it; goals:
// leaving within 100 ms and at most 120 MB after it with 10 000
// compositions, no stall above 1 s with more, no stall above 1 s while
// listing. Their peak is their own (taken after the run's above).
// Last the late list steps (BenchListWalk::startLate), with the list steps'
// figures and goals: on the storage listed whole again, its select-all box
// ticked and cleared, then the list sorted by Title and back by Default (no
// memory goal: the listing stays held); then, with
// as many shows as compositions put into the simulator for these steps
// alone, the selection on the Content page's Shows tab as on Clips and Keys.
//
// usage: bench_consolecontent [rounds] [compositions] [keys] [multiplex compositions]
//        (default 3 rounds, 10 000 compositions, 10 000 keys, 10 000
//        multiplex compositions; 0 multiplex compositions leaves that
//        library out)
#include "BenchConsoleFigures.h"
#include "BenchConsoleHost.h"
#include "BenchConsoleMain.h"
#include "BenchContentSeed.h"
#include "BenchCpu.h"
#include "BenchIngestWalk.h"
#include "BenchListWalk.h"
#include "CSimContentStore.h"
#include "CSimulator.h"

#include <algorithm>
#include <cstdio>
#include <optional>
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

constexpr double MostResidentMb = 120;
// The lists of at most this many items are held to the goals above; a
// larger library only to no stall above LargeStallMs.
constexpr int GoalItems = 10000;
constexpr double StallMs = 100;
constexpr double LargeStallMs = 1000;

// The goals a run is held to.
struct Goals
{
    double stallMs;
    bool memory;
};

const char *metText(bool met)
{
    return met ? "met" : "not met";
}

// The list steps' figures of every round, and their report.
struct ListStepFigures
{
    std::vector<double> quietMs;
    std::vector<double> stallMs;
    std::vector<double> cpuMs;
    std::vector<double> rows;
    std::vector<double> residentMb;
};

void printListSteps(const QStringList &names, const std::vector<ListStepFigures> &figures, const Goals &goals)
{
    using BenchConsoleFigures::median;
    std::printf("list steps, median (worst stall of all rounds):\n");
    for (int step = 0; step < names.size(); ++step) {
        const ListStepFigures &figure = figures[step];
        std::printf("    %-22s quiet %9.1f ms, longest stall %8.1f ms (%8.1f), CPU %8.1f ms, %6.0f rows, %6.1f MB\n",
                    qPrintable(names.at(step)), median(figure.quietMs), median(figure.stallMs),
                    worst(figure.stallMs), median(figure.cpuMs), median(figure.rows), median(figure.residentMb));
    }
    for (int step = 0; step < names.size(); ++step) {
        const ListStepFigures &figure = figures[step];
        const bool met = worstTime(figure.quietMs) >= 0 && worst(figure.stallMs) <= goals.stallMs;
        std::printf("goal %s: no GUI stall above %.0f ms: %s\n", qPrintable(names.at(step)), goals.stallMs,
                    metText(met));
    }
    if (!goals.memory)
        return;
    for (int step = 0; step < names.size(); ++step) {
        // The storage list's steps hold its listing of 25 000 items, which
        // the ingest steps measure (no goal while listed).
        if (names.at(step).startsWith(QLatin1String("ingest-")))
            continue;
        std::printf("goal %s: at most %.0f MB resident after the step: %s\n", qPrintable(names.at(step)),
                    MostResidentMb, metText(worst(figures[step].residentMb) <= MostResidentMb));
    }
}

// A library the steps run on: its name and the words typed into the
// filters of the Clips and the Keys list.
struct Library
{
    const char *name;
    const char *clipsWord;
    const char *keysWord;
    // The shows the host puts in for the late steps, and how many of the
    // benchmark's compositions their clips play (0: placeholders alone).
    int shows;
    int showCompositions;
};


// Runs the rounds on the library the simulator holds and prints their
// figures and goals; false when a round failed.
bool runLibrary(BenchConsoleHost &host, const Library &library, int rounds, int compositions,
                const Goals &goals)
{
    CSimulator &sim = *host.simulator();
    BenchIngestWalk::Figures ingest;
    StepFigures figures[StepCount];
    const QStringList listSteps = BenchListWalk::stepNames();
    std::vector<ListStepFigures> listFigures(listSteps.size());
    std::vector<double> loginMs;
    std::vector<double> playerMb;
    std::vector<double> peakMb;
    for (int round = 0; round < rounds; ++round) {
        BenchConsoleHost::Child console(host, QStringLiteral("console"),
                                        {QStringLiteral("--then=content"), QStringLiteral("--settle-ms=3000"),
                                         QStringLiteral("--clips-filter=") + QString::fromUtf8(library.clipsWord),
                                         QStringLiteral("--keys-filter=") + QString::fromUtf8(library.keysWord),
                                         QStringLiteral("--shows=%1").arg(library.shows),
                                         QStringLiteral("--user=") + BenchConsoleHost::AdminUser,
                                         QStringLiteral("--password=") + BenchConsoleHost::AdminPassword});
        QStringList marks = {QStringLiteral("login"), QStringLiteral("rss-player"), QStringLiteral("rss-peak")};
        for (const char *step : Steps)
            marks << QStringLiteral("step-") + QLatin1String(step);
        for (const QString &step : listSteps)
            marks << QStringLiteral("list-") + step;
        marks << BenchIngestWalk::marks();
        // The shows are put in for the late steps alone, and taken out
        // again after the round.
        std::optional<CSimContentStore> withoutShows;
        console.onMark(QStringLiteral("shows-wanted"), [&sim, &library, &withoutShows] {
            withoutShows = sim.state().access([](CSimStateData &data) { return data.content; });
            BenchContentSeed::shows(sim, library.shows, library.showCompositions);
        });
        const bool finished = console.finish(900000, marks);
        if (withoutShows)
            sim.state().access([&withoutShows](CSimStateData &data) { data.content = *withoutShows; });
        if (!finished) {
            std::fprintf(stderr, "bench_consolecontent: console: %s\n", qPrintable(console.error()));
            return false;
        }
        playerMb.push_back(console.values(QStringLiteral("rss-player")).value(0).toDouble() / 1024);
        peakMb.push_back(console.values(QStringLiteral("rss-peak")).value(0).toDouble() / 1024);
        loginMs.push_back(console.values(QStringLiteral("login")).value(0).toDouble());
        std::printf("  round %d: login longest stall %.1f ms, player page %.1f MB\n", round + 1, loginMs.back(),
                    playerMb.back());
        for (int step = 0; step < StepCount; ++step) {
            const QStringList values = console.values(QStringLiteral("step-") + QLatin1String(Steps[step]));
            StepFigures &figure = figures[step];
            figure.paintMs.push_back(values.value(0).toDouble());
            figure.quietMs.push_back(values.value(1).toDouble());
            figure.stallMs.push_back(values.value(2).toDouble());
            figure.residentMb.push_back(values.value(3).toDouble() / 1024);
            std::printf("    %-8s first paint %9.1f ms, quiet %9.1f ms, longest stall %8.1f ms, %6.1f MB, peak %6.1f MB\n",
                        Steps[step], figure.paintMs.back(), figure.quietMs.back(), figure.stallMs.back(),
                        figure.residentMb.back(), values.value(4).toDouble() / 1024);
            // A list that was never shown (unreadable, or no answer) leaves
            // nothing to compare.
            if (figure.paintMs.back() < 0 || figure.quietMs.back() < 0) {
                std::fprintf(stderr, "bench_consolecontent: the %s step never showed its list; no figures\n",
                             Steps[step]);
                return false;
            }
        }
        for (int step = 0; step < listSteps.size(); ++step) {
            const QStringList values = console.values(QStringLiteral("list-") + listSteps.at(step));
            ListStepFigures &figure = listFigures[step];
            figure.quietMs.push_back(values.value(0).toDouble());
            figure.stallMs.push_back(values.value(1).toDouble());
            figure.cpuMs.push_back(values.value(2).toDouble());
            figure.rows.push_back(values.value(3).toDouble());
            figure.residentMb.push_back(values.value(4).toDouble() / 1024);
            std::printf("    %-22s quiet %9.1f ms, longest stall %8.1f ms, CPU %8.1f ms, %6.0f rows, %6.1f MB, "
                        "peak %6.1f MB\n",
                        qPrintable(listSteps.at(step)), figure.quietMs.back(), figure.stallMs.back(),
                        figure.cpuMs.back(), figure.rows.back(), figure.residentMb.back(),
                        values.value(5).toDouble() / 1024);
        }
        std::printf("    peak resident (VmHWM) %.1f MB\n", peakMb.back());
        ingest.add([&console](const QString &mark) { return console.values(mark); });
    }

    std::printf("median:\n");
    std::printf("    login    longest stall %8.1f ms\n", BenchConsoleFigures::median(loginMs));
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
    std::printf("goal: no GUI stall above %.0f ms: %s\n", goals.stallMs, metText(longestStall <= goals.stallMs));
    if (goals.memory)
        std::printf("goal: at most 120 MB resident: %s\n", mostMb <= 120 ? "met" : "not met");
    std::printf("goal login: no GUI stall above %.0f ms: %s\n", goals.stallMs,
                metText(worst(loginMs) <= goals.stallMs));
    // Each step of the page walk on its own: the first entry to Clips is
    // one of them.
    for (int step = 0; step < StepCount; ++step) {
        std::printf("goal %s: no GUI stall above %.0f ms: %s\n", Steps[step], goals.stallMs,
                    metText(worst(figures[step].stallMs) <= goals.stallMs));
        if (goals.memory)
            std::printf("goal %s: at most %.0f MB resident after the step: %s\n", Steps[step], MostResidentMb,
                        metText(worst(figures[step].residentMb) <= MostResidentMb));
    }
    printListSteps(listSteps, listFigures, goals);
    std::printf("peak resident (VmHWM), median %.1f MB, worst %.1f MB\n", BenchConsoleFigures::median(peakMb),
                worst(peakMb));
    if (goals.memory)
        std::printf("goal: peak resident (VmHWM) at most %.0f MB: %s\n", MostResidentMb,
                    metText(worst(peakMb) <= MostResidentMb));
    ingest.print(compositions);
    return true;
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
    const int multiplexCompositions = bench.argument(4, 10000, 0);
    BenchConsoleHost &host = bench.host();
    CSimulator &sim = *host.simulator();
    // The demo seed's content, which each library is added to.
    const CSimContentStore demo = sim.state().access([](CSimStateData &data) { return data.content; });

    BenchContentSeed::compositions(sim, compositions);
    BenchIngestWalk::seed(sim);
    BenchContentSeed::keys(sim, keys, compositions);
    std::printf("content page with %d compositions and %d keys (%d shows for the Shows steps), %d rounds, "
                "platform %s; %s\n",
                compositions, keys, compositions, rounds, qPrintable(host.platform()), BenchCpu::machine().c_str());
    const auto goalsFor = [](int compositionCount, int keyCount) {
        const bool large = compositionCount > GoalItems || keyCount > GoalItems;
        return Goals {large ? LargeStallMs : StallMs, !large};
    };
    // Beyond the goal size the shows play no compositions: with the time
    // windows of two or three keyed compositions a show, the list of 40 000
    // comes near the 64 MiB a show list answer may take, and is not listed.
    const int showCompositions = compositions > GoalItems ? 0 : compositions;
    if (!runLibrary(host, {"benchmark", "Composition", "Key", compositions, showCompositions}, rounds, compositions,
                    goalsFor(compositions, keys)))
        return 1;
    if (multiplexCompositions == 0)
        return 0;

    sim.state().access([&demo](CSimStateData &data) { data.content = demo; });
    const int multiplexKeys = BenchContentSeed::multiplex(sim, multiplexCompositions);
    std::printf("\nmultiplex library: content page with %d compositions and %d keys (versions per title, long, "
                "accented and CJK titles, several keys per feature), %d rounds\n",
                multiplexCompositions, multiplexKeys, rounds);
    return runLibrary(host, {"multiplex", "VF", "Key", multiplexCompositions, 0}, rounds, multiplexCompositions,
                       goalsFor(multiplexCompositions, 0)) ? 0 : 1;
}
