// Resident memory of the console, against a bare Qt window started the same
// way: this program starts itself again as a child, once as a bare 800 x 600
// window and once as the console against the demo seed in the simulator of
// this process (the simulator's memory is this process's, not the child's).
// Each child settles before it reads its own VmRSS: the bare window once
// shown, the console idle on its login page and again logged in (the demo's
// projectionist) on the player page (page 3).
// Goal (a guide): at most 60 MB.
//
// usage: bench_consolememory [settle-ms]    (default 3000)
#include "BenchConsoleHost.h"
#include "BenchConsoleMain.h"
#include "BenchCpu.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    BenchConsoleMain bench(argc, argv, "bench_consolememory");
    if (bench.exitCode() >= 0)
        return bench.exitCode();
    const QString settle = QString::number(bench.argument(1, 3000, 0));
    BenchConsoleHost &host = bench.host();
    std::printf("resident memory after settling %s ms, platform %s; %s\n", qPrintable(settle),
                qPrintable(host.platform()), BenchCpu::machine().c_str());
    const QStringList options = {QStringLiteral("--then=memory"), QStringLiteral("--settle-ms=") + settle};

    BenchConsoleHost::Child bare(host, QStringLiteral("bare"), options);
    if (!bare.finish(60000, {QStringLiteral("rss-idle")})) {
        std::fprintf(stderr, "bench_consolememory: bare window: %s\n", qPrintable(bare.error()));
        return 1;
    }
    BenchConsoleHost::Child console(host, QStringLiteral("console"), options);
    if (!console.finish(120000, {QStringLiteral("rss-idle"), QStringLiteral("rss-player")})) {
        std::fprintf(stderr, "bench_consolememory: console: %s\n", qPrintable(console.error()));
        return 1;
    }
    const double bareMb = bare.values(QStringLiteral("rss-idle")).value(0).toDouble() / 1024;
    const double loginMb = console.values(QStringLiteral("rss-idle")).value(0).toDouble() / 1024;
    const double playerMb = console.values(QStringLiteral("rss-player")).value(0).toDouble() / 1024;
    std::printf("bare window                  %7.1f MB\n", bareMb);
    std::printf("console idle on login page   %7.1f MB  console/bare %.2f\n", loginMb, loginMb / bareMb);
    std::printf("console logged in, page 3    %7.1f MB  console/bare %.2f\n", playerMb, playerMb / bareMb);
    std::printf("goal (a guide): at most 60 MB: %s\n", std::max(loginMb, playerMb) <= 60 ? "met" : "not met");
    return 0;
}
