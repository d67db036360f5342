#pragma once

#include <atomic>
#include <thread>

// A first stop signal is acted on by the window of the run whose loop
// turns (CStopSignals' watcher reads it there): while a run's start holds
// the console before that loop turns (a settings file on a disk that stops
// answering, a display that does not answer, anything else), nothing would
// read it. This watch, a thread of its own woken by the signal's handler,
// ends the process when the signal has waited the bound unread and no
// loop has begun to turn meanwhile, with a line that says so: in the log
// once the start has set it up, before that on the standard error, as the
// start's other early messages.
//
// The runs say where they are (setPhase()): in a start (from the
// process's beginning, and again once a loop that asked for a restart has
// ended), in a loop, or past the last loop, where a signal finds the quit
// ended and only the objects' end left, which a held thread could hold for
// good: the process is ended as in a start, with its own line. A stop
// after the loop of a run asking for a restart comes between two starts:
// the quit of that run has ended, and the next run's start is held as any.
class CStartStopWatch
{
public:
    enum class Phase { Starting, Looping, Ending };

    // Watches from now on; boundMs from the signal.
    explicit CStartStopWatch(int boundMs);
    // Stops watching, and waits for the thread's end.
    ~CStartStopWatch();
    CStartStopWatch(const CStartStopWatch &) = delete;
    CStartStopWatch &operator=(const CStartStopWatch &) = delete;

    // Where the runs are; from any thread, with or without a watch.
    static void setPhase(Phase phase);

private:
    void watch();

    const int m_boundMs;
    std::atomic<bool> m_dismissed {false};
    std::thread m_thread;
};
