/*
 * Records where the GUI thread is stuck. A timer in its event loop keeps storing the time as a
 * beat, and a detached thread compares that beat with the clock. While the beat is too old it
 * sends SIGPROF, whose handler stores a stack in fixed arrays; once the beat moves on, the same
 * thread prints the stacks and empties the arrays.
 */
#include "BenchStallSampler.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr long long HoldNs = 20000000;
constexpr int SampleUs = 2000;
constexpr int BeatMs = 5;
constexpr int MaxFrames = 48;
constexpr int MaxSamples = 4000;
void *g_frames[MaxSamples][MaxFrames];
int g_depth[MaxSamples];
std::atomic<int> g_count {0};
// The watch thread reads the stacks only while the handler takes none: a
// signal sent before may still come while they are written.
std::atomic<bool> g_accept {true};
std::atomic<bool> g_inHandler {false};
std::atomic<long long> g_beat {0};
pthread_t g_gui;
int g_fd = -1;

long long nowNs()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

// On the GUI thread; backtrace() was called once before, so that it loads
// nothing here.
void onSignal(int)
{
    // Raised before g_accept is read: either this handler sees g_accept false, or watch() sees the
    // flag and waits.
    g_inHandler.store(true);
    const int i = g_count.load();
    if (g_accept.load() && i < MaxSamples) {
        g_depth[i] = backtrace(g_frames[i], MaxFrames);
        // Published last, so a counted sample is complete. Once MaxSamples are held, further
        // stacks of that stall are dropped.
        g_count.store(i + 1);
    }
    g_inHandler.store(false);
}

void watch()
{
    long long stallStart = 0;
    for (;;) {
        usleep(SampleUs);
        const long long now = nowNs();
        const long long beat = g_beat.load();
        if (now - beat > HoldNs) {
            // The stall counts from the last beat, not from its detection: beats at 100 ms and
            // then 350 ms are reported as held 250 ms.
            if (!stallStart)
                stallStart = beat;
            pthread_kill(g_gui, SIGPROF);
        } else if (stallStart) {
            g_accept.store(false);
            while (g_inHandler.load())
                std::this_thread::yield();
            const int n = g_count.load();
            dprintf(g_fd, "stall ends %.6f held %.1f ms samples %d\n", double(beat) / 1e9,
                    double(beat - stallStart) / 1e6, n);
            for (int i = 0; i < n; ++i) {
                dprintf(g_fd, "sample\n");
                backtrace_symbols_fd(g_frames[i], g_depth[i], g_fd);
            }
            // Emptied before samples are accepted again, so that no new stack is lost to the
            // reset.
            g_count.store(0);
            g_accept.store(true);
            stallStart = 0;
        }
    }
}
} // namespace

void BenchStallSampler::start()
{
    const QByteArray path = qgetenv("PENDREL_BENCH_STALL_STACKS");
    if (path.isEmpty())
        return;
    g_fd = open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (g_fd < 0) {
        std::fprintf(stderr, "bench: cannot write the stall stacks to %s\n", path.constData());
        return;
    }
    g_gui = pthread_self();
    void *warm[4];
    backtrace(warm, 4);
    struct sigaction action {};
    action.sa_handler = onSignal;
    action.sa_flags = SA_RESTART;
    // Must precede the watch thread, since an unhandled SIGPROF ends the process.
    sigaction(SIGPROF, &action, nullptr);
    // A first beat left at zero could look like a stall at once.
    g_beat = nowNs();
    auto *timer = new QTimer(QCoreApplication::instance());
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, [] { g_beat = nowNs(); });
    timer->start(BeatMs);
    std::thread(watch).detach();
}
