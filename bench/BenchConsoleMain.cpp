/*
 * Sorts out at construction whether this process is a child to run to its end or the host that
 * goes on to the benchmark.
 */
#include "BenchConsoleMain.h"

#include "BenchConsoleChild.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

BenchConsoleMain::BenchConsoleMain(int &argc, char **argv, const char *name)
    : m_argc(argc)
    , m_argv(argv)
{
    // Comes before the application object below, because a child makes its own and Qt allows one
    // at a time.
    m_exitCode = BenchConsoleChild::runIfChild(argc, argv);
    if (m_exitCode >= 0)
        return;
    m_application.emplace(argc, argv);
    m_host.emplace(QCoreApplication::applicationFilePath());
    if (!m_host->start()) {
        std::fprintf(stderr, "%s: %s\n", name, qPrintable(m_host->error()));
        m_exitCode = 1;
        return;
    }
#ifndef NDEBUG
    std::printf("note: a debug build; the goals are for a release build\n");
#endif
}

int BenchConsoleMain::argument(int position, int fallback, int minimum) const
{
    // With minimum 1, "0" or a word gives 1; the fallback is not raised.
    return m_argc > position ? std::max(minimum, std::atoi(m_argv[position])) : fallback;
}
