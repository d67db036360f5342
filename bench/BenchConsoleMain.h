#pragma once

#include "BenchConsoleHost.h"

#include <QCoreApplication>

#include <optional>

// The opening every console benchmark's main() shares: when the arguments
// ask for a child (BenchConsoleChild), runs it to its end; otherwise makes
// the host's application, starts the host (a failure is told on standard
// error under the benchmark's name) and notes a debug build.
//
//   BenchConsoleMain bench(argc, argv, "bench_x");
//   if (bench.exitCode() >= 0)
//       return bench.exitCode();
//   BenchConsoleHost &host = bench.host();
class BenchConsoleMain
{
public:
    BenchConsoleMain(int &argc, char **argv, const char *name);
    BenchConsoleMain(const BenchConsoleMain &) = delete;
    BenchConsoleMain &operator=(const BenchConsoleMain &) = delete;

    // The code main() ends with: the child's, or 1 when the host did not
    // start; -1 while the host is started and the benchmark goes on.
    int exitCode() const { return m_exitCode; }
    BenchConsoleHost &host() { return *m_host; }
    // The whole-number argument at position (1 is the first), never less
    // than minimum; fallback when it is not given.
    int argument(int position, int fallback, int minimum) const;

private:
    int m_argc;
    char **m_argv;
    int m_exitCode = -1;
    std::optional<QCoreApplication> m_application;
    std::optional<BenchConsoleHost> m_host;
};
