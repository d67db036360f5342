#pragma once

// The GUI thread's stacks while it holds: with PENDREL_BENCH_STALL_STACKS
// set to a file, a watch thread signals the GUI thread every 2 ms once it
// has not turned its event loop for 20 ms, and the signal's handler takes
// its stack; each hold's stacks are written to the file when the thread
// turns again, after a line with the monotonic time the hold ended, its
// length and its count of stacks (bench/stall_stacks.py sums them up by
// function). It stands in for perf's call graphs where perf cannot unwind
// user stacks (on this machine's virtual CPUs it gives one frame).
namespace BenchStallSampler {
// Starts sampling on the calling (GUI) thread when the variable is set.
void start();
} // namespace BenchStallSampler
