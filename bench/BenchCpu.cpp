/*
 * Decides which CPU a benchmark runs on, moves the threads of the process there and back, and
 * measures what repeated calls cost. The constructor reads the starting CPU mask and takes its own
 * options out of argv; place() then works from that saved mask, so the runs can be switched in
 * either order. The costs are taken for the whole process, so work done by other threads during
 * the calls is counted too.
 */
#include "BenchCpu.h"

#include "BenchQuietCpu.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Every thread of this process, by its kernel id.
std::vector<pid_t> threadIds()
{
    std::vector<pid_t> ids;
    if (DIR *tasks = opendir("/proc/self/task")) {
        while (const dirent *entry = readdir(tasks)) {
            // The entries "." and ".." read as 0 and are left out.
            const long id = std::strtol(entry->d_name, nullptr, 10);
            if (id > 0)
                ids.push_back(static_cast<pid_t>(id));
        }
        closedir(tasks);
    }
    return ids;
}

double medianOf(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // For an even number of values this is the upper of the middle two: 1, 2, 3, 4 gives 3.
    return values[values.size() / 2];
}

} // namespace

BenchCpu::BenchCpu(int &argc, char **argv)
{
    // Read before any pinning, as place() restores the threads from this mask.
    CPU_ZERO(&m_startMask);
    if (sched_getaffinity(0, sizeof m_startMask, &m_startMask) != 0)
        m_error = "the CPUs of this process cannot be read";
    bool pinnedOnly = false;
    bool unpinnedOnly = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        if (std::strcmp(argument, "--pinned") == 0)
            pinnedOnly = true;
        else if (std::strcmp(argument, "--unpinned") == 0)
            unpinnedOnly = true;
        else if (std::strncmp(argument, "--cpu=", 6) == 0)
            m_cpu = std::atoi(argument + 6);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;

    if (pinnedOnly && unpinnedOnly)
        m_error = "--pinned and --unpinned exclude each other";
    // Looking for the quietest CPU takes time, so it is skipped when a CPU was given or nothing
    // will be pinned.
    if (m_cpu < 0 && !unpinnedOnly && m_error.empty()) {
        const BenchQuietCpu quiet = BenchQuietCpu::among(m_startMask);
        m_cpu = quiet.cpu;
        m_cpuChoice = quiet.description;
    }
    // Still open after --unpinned alone, or when the search gave no CPU.
    if (m_cpu < 0)
        m_cpu = sched_getcpu();
    if (m_cpu < 0 || m_cpu >= CPU_SETSIZE || !CPU_ISSET(m_cpu, &m_startMask))
        m_error = "CPU " + std::to_string(m_cpu) + " is not one this process may use";
    if (!unpinnedOnly)
        m_placements.push_back(Placement::Pinned);
    if (!pinnedOnly)
        m_placements.push_back(Placement::Unpinned);
}

bool BenchCpu::place(Placement placement) const
{
    cpu_set_t mask = m_startMask;
    if (placement == Placement::Pinned) {
        CPU_ZERO(&mask);
        CPU_SET(m_cpu, &mask);
    }
    // Twice: a thread started while the first pass ran inherited the old
    // placement.
    bool moved = true;
    for (int pass = 0; pass < 2; ++pass) {
        // Set anew for each pass, so the second one decides: a thread that ended between being
        // listed and being moved fails the first pass but is no longer listed in the next. The
        // call stands before the && so that one failure does not keep the remaining threads from
        // being moved.
        moved = true;
        for (const pid_t id : threadIds())
            moved = sched_setaffinity(id, sizeof mask, &mask) == 0 && moved;
    }
    return moved;
}

std::string BenchCpu::describe(Placement placement) const
{
    if (placement == Placement::Pinned)
        return "pinned to CPU " + std::to_string(m_cpu) + (m_cpuChoice.empty() ? "" : " (" + m_cpuChoice + ")");
    return "unpinned (" + std::to_string(CPU_COUNT(&m_startMask)) + " CPUs)";
}

std::string BenchCpu::machine()
{
    std::ifstream loadavg("/proc/loadavg");
    // These stay 0 when the file cannot be read.
    double one = 0, five = 0, fifteen = 0;
    loadavg >> one >> five >> fifteen;
    char text[128];
    std::snprintf(text, sizeof text, "%ld CPUs online, load average %.2f %.2f %.2f", sysconf(_SC_NPROCESSORS_ONLN),
                  one, five, fifteen);
    return text;
}

double BenchCpu::processCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e9 + double(now.tv_nsec);
}

long BenchCpu::processSwitches()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw + usage.ru_nivcsw;
}

BenchCpu::Cost BenchCpu::perCall(int calls, const std::function<void()> &call)
{
    // The clocks are read in one order before the calls and in the reverse order after them, so
    // the CPU time holds the least of the measuring itself. `calls` must be at least 1.
    const long switchesStart = processSwitches();
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = processCpuNs();
    for (int i = 0; i < calls; ++i)
        call();
    const double cpuNs = processCpuNs() - cpuStart;
    const double wallNs = double(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - wallStart).count());
    const long switches = processSwitches() - switchesStart;
    return {wallNs / 1000.0 / calls, cpuNs / 1000.0 / calls, double(switches) / calls};
}

BenchCpu::Cost BenchCpu::median(const std::vector<Cost> &costs)
{
    std::vector<double> wall, cpu, switches;
    for (const Cost &cost : costs) {
        wall.push_back(cost.wallUs);
        cpu.push_back(cost.cpuUs);
        switches.push_back(cost.switches);
    }
    // The result need not be one of the runs: wall and CPU times of 1 and 5, 2 and 1, 9 and 3 give
    // 2 and 3.
    return {medianOf(wall), medianOf(cpu), medianOf(switches)};
}
