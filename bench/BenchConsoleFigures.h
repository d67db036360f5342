#pragma once

#include <vector>

// Figures the console benchmarks share.
namespace BenchConsoleFigures {

// The median of the values (0 for none).
double median(std::vector<double> values);
// This process's resident memory (VmRSS) in kB; -1 when it cannot be read.
long residentKilobytes();
// The most resident memory this process has had (VmHWM) in kB; -1 when it
// cannot be read.
long peakKilobytes();

} // namespace BenchConsoleFigures
