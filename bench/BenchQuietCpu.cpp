/*
 * Sums the per-CPU columns of two kernel tables into one count per CPU, takes that snapshot at
 * both ends of a sleep, and picks the allowed CPU whose count grew least. The kernel's counts are
 * running totals, so only the difference between the snapshots says anything about the window. The
 * calling thread is blocked for the whole window.
 */
#include "BenchQuietCpu.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace {

// Adds each CPU column of a /proc/interrupts or /proc/softirqs table to
// `counts` (indexed by CPU number). The first line names the columns
// ("CPU0 CPU1 ..."); every further line is a label, then one count per
// column, then (in /proc/interrupts) the handler's name.
bool addCounts(const char *path, std::vector<unsigned long long> &counts)
{
    std::ifstream table(path);
    std::string line;
    if (!std::getline(table, line))
        return false;
    // Maps a column's position to its CPU number, as numbers may have gaps: a header "CPU0 CPU2"
    // gives {0, 2}, so a row's second count goes to counts[2].
    std::vector<int> columns;
    {
        std::istringstream header(line);
        std::string name;
        while (header >> name) {
            if (name.compare(0, 3, "CPU") != 0)
                return false;
            columns.push_back(std::atoi(name.c_str() + 3));
        }
    }
    while (std::getline(table, line)) {
        std::istringstream row(line);
        std::string label;
        row >> label;
        for (const int cpu : columns) {
            unsigned long long count = 0;
            if (!(row >> count))
                break; // a row with fewer columns (ERR:, MIS:)
            if (cpu >= 0 && cpu < CPU_SETSIZE) {
                if (counts.size() <= std::size_t(cpu))
                    counts.resize(std::size_t(cpu) + 1);
                counts[std::size_t(cpu)] += count;
            }
        }
    }
    return true;
}

std::vector<unsigned long long> disturbances()
{
    std::vector<unsigned long long> counts;
    if (!addCounts("/proc/interrupts", counts))
        return {};
    addCounts("/proc/softirqs", counts);
    return counts;
}

} // namespace

BenchQuietCpu BenchQuietCpu::among(const cpu_set_t &allowed, int windowMs)
{
    BenchQuietCpu choice;
    const std::vector<unsigned long long> before = disturbances();
    std::this_thread::sleep_for(std::chrono::milliseconds(windowMs));
    const std::vector<unsigned long long> after = disturbances();
    // An empty snapshot means /proc/interrupts gave no counts; differing sizes mean the highest
    // CPU number changed during the window. Either way the caller gets cpu -1 and an empty
    // description.
    if (before.empty() || after.size() != before.size())
        return choice;

    unsigned long long fewest = 0;
    unsigned long long most = 0;
    int candidates = 0;
    for (int cpu = 0; cpu < int(after.size()); ++cpu) {
        if (!CPU_ISSET(cpu, &allowed))
            continue;
        const unsigned long long count = after[std::size_t(cpu)] - before[std::size_t(cpu)];
        // The first candidate is taken whatever its count. The strict comparison leaves a tie with
        // the lower number: counts of 900, 812 and 812 on CPUs 0 to 2 choose CPU 1.
        if (choice.cpu < 0 || count < fewest) {
            choice.cpu = cpu;
            fewest = count;
        }
        most = std::max(most, count);
        ++candidates;
    }
    if (choice.cpu >= 0) {
        char text[160];
        std::snprintf(text, sizeof text, "fewest interrupts of %d CPUs: %llu, most %llu in %.2f s", candidates, fewest,
                      most, windowMs / 1000.0);
        choice.description = text;
    }
    return choice;
}
