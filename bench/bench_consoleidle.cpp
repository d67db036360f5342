// CPU time of the logged-in console over a quiet stretch, divided by the
// wall time, against a bare Qt window started the same way and measured over
// the same stretch at the same time: this program starts itself again as
// both children, the console against the demo seed in the simulator of this
// process (whose own work is not counted). The main status polling of the
// console runs as usual. Three cases, one pair of children each, one after
// the other:
//   - on the player page (page 3), as it opens after the login;
//   - on the content page's Clips list, with a composition whose title does
//     not fit the list (added to the demo seed for these two cases);
//   - the same with that row selected: the row editor scrolls the title.
// Goal (a guide): at most 1 % of one core in each case.
//
// usage: bench_consoleidle [seconds]    (default 60, per case)
#include "BenchConsoleHost.h"
#include "BenchConsoleMain.h"
#include "BenchCpu.h"

#include "CSimContentStore.h"
#include "CSimulator.h"

#include <cstdio>

namespace {

// A title far wider than the Clips list of an 800 x 600 window.
const char *const LongTitle = "The Lighthouse Keeper: Director's Extended Restoration with the Original "
                              "Overture, Commentary Track and Subtitles (Été 2024)";

// The child's CPU time over its wall time, in percent of one core.
double percentOfCore(const BenchConsoleHost::Child &child)
{
    const QStringList values = child.values(QStringLiteral("cpu"));
    const double wall = values.value(1).toDouble();
    return wall > 0 ? 100.0 * values.value(0).toDouble() / wall : 0;
}

// Runs the bare window and the console at once (the same stretch of the
// machine's time) and prints the console's line, the bare window's figure
// and the goal line. False when a child failed.
bool runCase(BenchConsoleHost &host, int seconds, const char *label, const QStringList &consoleOptions,
             const QStringList &consoleMarks)
{
    const QStringList options = {QStringLiteral("--then=cpu"), QStringLiteral("--seconds=%1").arg(seconds)};
    BenchConsoleHost::Child bare(host, QStringLiteral("bare"), options);
    BenchConsoleHost::Child console(host, QStringLiteral("console"), options + consoleOptions);
    const int timeoutMs = (seconds + 150) * 1000;
    if (!console.finish(timeoutMs, consoleMarks + QStringList {QStringLiteral("cpu")})) {
        std::fprintf(stderr, "bench_consoleidle: console %s: %s\n", label, qPrintable(console.error()));
        return false;
    }
    if (!bare.finish(timeoutMs, {QStringLiteral("cpu")})) {
        std::fprintf(stderr, "bench_consoleidle: bare window: %s\n", qPrintable(bare.error()));
        return false;
    }
    const double barePercent = percentOfCore(bare);
    const double consolePercent = percentOfCore(console);
    std::printf("bare window                     %6.3f %% of one core\n", barePercent);
    std::printf("console %-24s%6.3f %% of one core  console/bare %.1f\n", label, consolePercent,
                barePercent > 0 ? consolePercent / barePercent : 0.0);
    std::printf("goal (a guide): at most 1 %% of one core: %s\n", consolePercent <= 1.0 ? "met" : "not met");
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    BenchConsoleMain bench(argc, argv, "bench_consoleidle");
    if (bench.exitCode() >= 0)
        return bench.exitCode();
    const int seconds = bench.argument(1, 60, 1);
    BenchConsoleHost &host = bench.host();
    std::printf("CPU time over %d s, platform %s; %s\n", seconds, qPrintable(host.platform()),
                BenchCpu::machine().c_str());

    if (!runCase(host, seconds, "logged in on page 3", {}, {}))
        return 1;

    host.simulator()->state().access([](CSimStateData &data) {
        CSimComposition cpl;
        cpl.id = "urn:uuid:0a11ce5e-0000-4000-8000-000000000001";
        cpl.title = LongTitle;
        cpl.contentKind = "feature";
        cpl.durationInMilliseconds = 7200000;
        data.content.putComposition(cpl);
    });
    const QStringList onClips = {QStringLiteral("--marquee-title=") + QString::fromUtf8(LongTitle)};
    const QStringList selected = {QStringLiteral("selected")};
    if (!runCase(host, seconds, "on Clips, long title", onClips + QStringList {QStringLiteral("--no-select")},
                 selected))
        return 1;
    if (!runCase(host, seconds, "on Clips, its row selected", onClips, selected))
        return 1;
    return 0;
}
