#pragma once

#include <functional>
#include <string>
#include <vector>

#include <sched.h>

// Where a benchmark's threads run and what a measurement cost.
//
// On a shared or virtual machine a thread woken on another CPU costs tens of
// microseconds, and the threads of one measurement (caller, worker,
// in-process server) land on CPUs by chance: wall times then follow the
// scheduler, not the code. A benchmark therefore measures with every thread
// of the process on one CPU (the "pinned" run, which its ratios and goals
// use), and may measure again with the threads free to run anywhere (the
// "unpinned" run: the same code plus the machine's scheduling cost). Beside
// the wall time it reports the CPU time the whole process spent, which
// waiting on other programs does not change.
//
// Options read from the command line (and removed from it):
//   --pinned     only the pinned run
//   --unpinned   only the unpinned run
//   --cpu=N      pin to CPU N instead of the quietest one
// Without --pinned or --unpinned a benchmark does the pinned run, then the
// unpinned one. Without --cpu the pinned run uses the CPU of those the
// process may use that handled the fewest interrupts over a quarter second
// before the benchmark began (BenchQuietCpu.h): the CPU a program happens to
// start on is often the one that takes the machine's interrupts.
class BenchCpu
{
public:
    enum class Placement { Pinned, Unpinned };

    // The time of one call, in microseconds.
    struct Cost
    {
        double wallUs = 0;
        double cpuUs = 0; // of the whole process: every thread
        // Context switches of the whole process (each time a thread slept
        // or was put aside): on a virtual machine each one costs microseconds
        // that no profile of the program shows.
        double switches = 0;
    };

    BenchCpu(int &argc, char **argv);

    // False (and `error()` says why) when an option was not understood or
    // the CPU asked for is not one this process may use.
    bool valid() const { return m_error.empty(); }
    const std::string &error() const { return m_error; }

    // The runs asked for, in order: the pinned one first.
    const std::vector<Placement> &placements() const { return m_placements; }
    // Moves every thread of the process onto the pinned CPU, or back onto
    // every CPU the process started with. Threads started afterwards by any
    // of them inherit the placement. False when a thread could not be moved.
    bool place(Placement placement) const;
    int pinnedCpu() const { return m_cpu; }

    // "pinned to CPU 3 (fewest interrupts of ...)" or "unpinned (8 CPUs)".
    std::string describe(Placement placement) const;
    // "8 CPUs online, load average 7.91 6.02 4.75" (from /proc/loadavg).
    static std::string machine();

    // `calls` calls of `call`: wall time, process CPU time and switches per
    // call.
    static Cost perCall(int calls, const std::function<void()> &call);
    // The median wall time, CPU time and switches, each on its own.
    static Cost median(const std::vector<Cost> &costs);
    // Process CPU time so far, in nanoseconds.
    static double processCpuNs();
    // Context switches of every thread of the process so far.
    static long processSwitches();

private:
    std::vector<Placement> m_placements;
    cpu_set_t m_startMask;
    int m_cpu = -1;
    std::string m_cpuChoice; // why m_cpu, when the benchmark chose it
    std::string m_error;
};
