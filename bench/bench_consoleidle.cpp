// CPU time of the logged-in console on the player page (page 3) over a quiet
// stretch, divided by the wall time, against a bare Qt window started the
// same way and measured over the same stretch at the same time: this program
// starts itself again as both children, the console against the demo seed in
// the simulator of this process (whose own work is not counted). The main
// status polling of the console runs as usual.
// Goal (a guide): at most 1 % of one core.
//
// usage: bench_consoleidle [seconds]    (default 60)
#include "BenchConsoleHost.h"
#include "BenchConsoleMain.h"
#include "BenchCpu.h"

#include <cstdio>

namespace {

// The child's CPU time over its wall time, in percent of one core.
double percentOfCore(const BenchConsoleHost::Child &child)
{
    const QStringList values = child.values(QStringLiteral("cpu"));
    const double wall = values.value(1).toDouble();
    return wall > 0 ? 100.0 * values.value(0).toDouble() / wall : 0;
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
    const QStringList options = {QStringLiteral("--then=cpu"), QStringLiteral("--seconds=%1").arg(seconds)};

    // Both at once: the same stretch of the machine's time.
    BenchConsoleHost::Child bare(host, QStringLiteral("bare"), options);
    BenchConsoleHost::Child console(host, QStringLiteral("console"), options);
    const int timeoutMs = (seconds + 90) * 1000;
    if (!console.finish(timeoutMs, {QStringLiteral("cpu")})) {
        std::fprintf(stderr, "bench_consoleidle: console: %s\n", qPrintable(console.error()));
        return 1;
    }
    if (!bare.finish(timeoutMs, {QStringLiteral("cpu")})) {
        std::fprintf(stderr, "bench_consoleidle: bare window: %s\n", qPrintable(bare.error()));
        return 1;
    }
    const double barePercent = percentOfCore(bare);
    const double consolePercent = percentOfCore(console);
    std::printf("bare window                     %6.3f %% of one core\n", barePercent);
    std::printf("console logged in on page 3     %6.3f %% of one core  console/bare %.1f\n", consolePercent,
                barePercent > 0 ? consolePercent / barePercent : 0.0);
    std::printf("goal (a guide): at most 1 %% of one core: %s\n", consolePercent <= 1.0 ? "met" : "not met");
    return 0;
}
