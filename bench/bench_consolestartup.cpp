// Start of the console to its login page, against a bare Qt window started
// the same way: each round starts this program again as a child, once as
// the console (splash and window delays 0, against the demo seed in the
// simulator of this process) and once as a bare 800 x 600 window, and takes
// the time from starting the process to the window being exposed. The
// console also reports when its login page is connected and lists the users.
// Goal (a guide): the login page within 0.5 s.
//
// usage: bench_consolestartup [rounds]    (default 5)
#include "BenchConsoleFigures.h"
#include "BenchConsoleHost.h"
#include "BenchConsoleMain.h"
#include "BenchCpu.h"

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    BenchConsoleMain bench(argc, argv, "bench_consolestartup");
    if (bench.exitCode() >= 0)
        return bench.exitCode();
    const int rounds = bench.argument(1, 5, 1);
    BenchConsoleHost &host = bench.host();
    std::printf("start to the first page, %d rounds, platform %s; %s\n", rounds, qPrintable(host.platform()),
                BenchCpu::machine().c_str());

    std::vector<double> bare;
    std::vector<double> shown;
    std::vector<double> ready;
    for (int round = 0; round < rounds; ++round) {
        BenchConsoleHost::Child bareChild(host, QStringLiteral("bare"), {});
        if (!bareChild.finish(30000, {QStringLiteral("shown")})) {
            std::fprintf(stderr, "bench_consolestartup: bare window: %s\n", qPrintable(bareChild.error()));
            return 1;
        }
        BenchConsoleHost::Child console(host, QStringLiteral("console"), {});
        if (!console.finish(60000, {QStringLiteral("shown"), QStringLiteral("ready")})) {
            std::fprintf(stderr, "bench_consolestartup: console: %s\n", qPrintable(console.error()));
            return 1;
        }
        bare.push_back(bareChild.arrivedMs(QStringLiteral("shown")));
        shown.push_back(console.arrivedMs(QStringLiteral("shown")));
        ready.push_back(console.arrivedMs(QStringLiteral("ready")));
        std::printf("  round %d: bare window %.1f ms, login page shown %.1f ms, connected %.1f ms\n", round + 1,
                    bare.back(), shown.back(), ready.back());
    }
    const double bareMs = BenchConsoleFigures::median(bare);
    const double shownMs = BenchConsoleFigures::median(shown);
    const double readyMs = BenchConsoleFigures::median(ready);
    std::printf("median: bare window shown      %8.1f ms\n", bareMs);
    std::printf("        login page shown        %8.1f ms  console/bare %.2f\n", shownMs, shownMs / bareMs);
    std::printf("        login page connected    %8.1f ms  console/bare %.2f\n", readyMs, readyMs / bareMs);
    std::printf("goal (a guide): login page shown within 500 ms: %s\n", shownMs <= 500 ? "met" : "not met");
    return 0;
}
