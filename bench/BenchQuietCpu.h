#pragma once

#include <string>

#include <sched.h>

// The CPU of a set that other work disturbs least: the one that handled the
// fewest interrupts and softirqs over a short window, watched in
// /proc/interrupts and /proc/softirqs before the benchmark starts its own
// threads. A CPU that takes a device's interrupts or many cross-CPU calls
// (on many machines CPU 0) stretches every wake-up of a pinned benchmark by
// the handlers that run in between.
struct BenchQuietCpu
{
    int cpu = -1;            // -1 when the counts could not be read
    std::string description; // "fewest interrupts of 2 CPUs: 812, most 2310 in 0.25 s"

    // Watches the CPUs of `allowed` for `windowMs` milliseconds.
    static BenchQuietCpu among(const cpu_set_t &allowed, int windowMs = 250);
};
