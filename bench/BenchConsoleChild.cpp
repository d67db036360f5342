/*
 * Turns the process into the measured child when the arguments hold --child=. It splits the bench
 * options off the command line, starts a bare window or the whole console, and lets a Driver
 * follow the run from inside the event loop. The Driver polls for the shown window, the ready
 * login page and the player page, then chains its measurements through timers and callbacks, so
 * waiting does not block the GUI thread. Results leave as lines on standard output. The options
 * sit in g_options, filled before either start, because the console's driver is made by a routine
 * that takes no arguments.
 */
#include "BenchConsoleChild.h"

#include "BenchConsoleFigures.h"
#include "BenchContentWalk.h"
#include "BenchIngestWalk.h"
#include "BenchListWalk.h"
#include "BenchMarqueeRow.h"
#include "BenchStallSampler.h"

#include "CCentralWidget.h"
#include "CMainWindow.h"
#include "ConsoleHarness.h"
#include "MainApplication.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

struct ChildOptions
{
    std::string child;
    std::string then = "quit";
    int seconds = 60;
    int settleMs = 3000;
    QString user;
    QString password;
    // The words the content walk types into the Clips and Keys filters.
    QString clipsWord = QStringLiteral("Composition");
    QString keysWord = QStringLiteral("Key");
    // The shows the host puts in for the late list steps.
    int shows = 0;
    QString marqueeTitle;
    bool selectRow = true;
    // Pointers into argv, not copies, closed by a null pointer as argv is, so that data() can be
    // passed on as an argv.
    std::vector<char *> rest; // the program's name first
};

// Matches by prefix, so the name has to carry its "=": "--seconds=90" with the name "--seconds="
// leaves "90" in value. On a mismatch value keeps what it had, which lets readOptions() try one
// name after another on the same argument.
bool takeOption(const char *argument, const char *name, std::string &value)
{
    const std::size_t length = std::strlen(name);
    if (std::strncmp(argument, name, length) != 0)
        return false;
    value = argument + length;
    return true;
}

ChildOptions readOptions(int argc, char **argv)
{
    ChildOptions options;
    options.rest.push_back(argv[0]);
    for (int i = 1; i < argc; ++i) {
        std::string value;
        if (takeOption(argv[i], "--child=", options.child) || takeOption(argv[i], "--then=", options.then))
            continue;
        if (takeOption(argv[i], "--seconds=", value))
            options.seconds = std::stoi(value);
        else if (takeOption(argv[i], "--settle-ms=", value))
            options.settleMs = std::stoi(value);
        else if (takeOption(argv[i], "--user=", value))
            options.user = QString::fromStdString(value);
        else if (takeOption(argv[i], "--password=", value))
            options.password = QString::fromStdString(value);
        else if (takeOption(argv[i], "--clips-filter=", value))
            options.clipsWord = QString::fromStdString(value);
        else if (takeOption(argv[i], "--keys-filter=", value))
            options.keysWord = QString::fromStdString(value);
        else if (takeOption(argv[i], "--shows=", value))
            options.shows = std::stoi(value);
        else if (takeOption(argv[i], "--marquee-title=", value))
            options.marqueeTitle = QString::fromStdString(value);
        else if (std::strcmp(argv[i], "--no-select") == 0)
            options.selectRow = false;
        else
            options.rest.push_back(argv[i]);
    }
    options.rest.push_back(nullptr);
    return options;
}

// The flush matters: standard output into a pipe is buffered in blocks, and the host stamps each
// mark with the time it reads it, so a held line would arrive late.
void mark(const char *name, const std::string &values = std::string())
{
    std::printf("bench-mark %s%s%s\n", name, values.empty() ? "" : " ", values.c_str());
    std::fflush(stdout);
}


// A double holds whole nanoseconds exactly up to 2^53, about 104 days; the callers only use
// differences or print the value.
double nowNs(clockid_t clock)
{
    timespec time {};
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e9 + double(time.tv_nsec);
}

// Walks the child through its steps. A 10 ms timer looks for the states
// waited for; it is stopped while the child settles and while it measures,
// so that it costs nothing then.
class Driver : public QObject
{
public:
    // The console goes WaitShown, WaitReady, Done and, when it logs in, on to WaitPlayer and Done
    // again. A bare window goes from WaitShown straight to Done.
    enum class Step { WaitShown, WaitReady, WaitPlayer, Done };

    Driver(const ChildOptions &options, QWidget *bareWindow)
        : m_options(options)
        , m_bareWindow(bareWindow)
    {
        connect(&m_poll, &QTimer::timeout, this, &Driver::poll);
        m_poll.start(10);
        // probeStall() counts any lateness of this timer as a stall, so the timer itself must not
        // be a coarse one.
        m_stallProbe.setTimerType(Qt::PreciseTimer);
        connect(&m_stallProbe, &QTimer::timeout, this, &Driver::probeStall);
    }

private:
    bool console() const { return m_bareWindow == nullptr; }

    QWidget *window() const
    {
        // Looked up anew on each call: the console's driver is made before its main window, so
        // this is null during the first polls.
        return console() ? static_cast<QWidget *>(CMainWindow::existingInstance()) : m_bareWindow;
    }

    CCentralWidget *pages() const
    {
        CMainWindow *mainWindow = CMainWindow::existingInstance();
        return mainWindow ? mainWindow->getCenterWidget() : nullptr;
    }

    void poll()
    {
        switch (m_step) {
        case Step::WaitShown: {
            QWidget *shown = window();
            // isVisible() is already true after show(); only the exposed window handle tells that
            // the window system has the window on display.
            if (!shown || !shown->isVisible() || !shown->windowHandle() || !shown->windowHandle()->isExposed())
                return;
            if (console() && (!pages() || pages()->currentIndex() != 0))
                return;
            mark("shown");
            m_step = console() ? Step::WaitReady : Step::Done;
            if (!console())
                afterFirstPage();
            return;
        }
        case Step::WaitReady:
            if (!PendrelTest::ConsoleHarness::loginPageReady(pages()->page(0)))
                return;
            mark("ready");
            // Set before the call, since afterFirstPage() may log in at once and move the step on
            // to WaitPlayer; set afterwards, it would undo that and the player page would never be
            // noticed.
            m_step = Step::Done;
            afterFirstPage();
            return;
        case Step::WaitPlayer:
            if (pages()->currentIndex() != 3)
                return;
            m_step = Step::Done;
            onPlayerPage();
            return;
        case Step::Done:
            return;
        }
    }

    // "memory" notes the idle figure before it logs in, "cpu" and "content" log in at once, and
    // any other value, "quit" included, ends the child.
    void afterFirstPage()
    {
        m_poll.stop();
        if (m_options.then == "memory") {
            settleThen([this] {
                mark("rss-idle", std::to_string(BenchConsoleFigures::residentKilobytes()));
                logIn();
            });
        } else if (m_options.then == "cpu" || m_options.then == "content") {
            logIn();
        } else {
            finish();
        }
    }

    void logIn()
    {
        // A bare window has no login, so it takes the same way on as if its player page were
        // already there.
        if (!console()) {
            onPlayerPage();
            return;
        }
        // The login's longest stall: from the press to the end of the
        // settle on the player page.
        m_stallClock.start();
        // Zero stands for the clock's start just above, so the probe's first turn also counts the
        // time submitLogin() itself holds the thread.
        m_lastTurnNs = 0;
        m_longestStallNs = 0;
        m_longestStallEndNs = 0;
        m_stallProbe.start(StallProbeMs);
        PendrelTest::ConsoleHarness::submitLogin(pages()->page(0), m_options.user, m_options.password);
        m_step = Step::WaitPlayer;
        m_poll.start(10);
    }

    void onPlayerPage()
    {
        m_poll.stop();
        if (m_options.then == "content" && console()) {
            settleThen([this] {
                // Stopped only after the settle, so that a stall following the page change still
                // counts towards the login.
                m_stallProbe.stop();
                char stall[32];
                std::snprintf(stall, sizeof stall, "%.1f", double(m_longestStallNs) / 1e6);
                mark("login", stall);
                // For a profiler's record on the same clock (CLOCK_MONOTONIC):
                // when the login's longest stall ended, and how long it held.
                if (qEnvironmentVariableIsSet("PENDREL_BENCH_STALL_TIMES"))
                    std::fprintf(stderr, "bench-stall login ends %.6f held %s ms\n",
                                 double(m_longestStallEndNs) / 1e9, stall);
                mark("rss-player", std::to_string(BenchConsoleFigures::residentKilobytes()));
                // Each part starts from the callback of the one before, so they run one at a time
                // on the same pages. rss-peak is noted after the first two walks and so leaves out
                // what the ingest walk and the late list steps use.
                new BenchContentWalk(pages(), [this] {
                    new BenchListWalk(pages(), m_options.clipsWord, m_options.keysWord, [this] {
                        mark("rss-peak", std::to_string(BenchConsoleFigures::peakKilobytes()));
                        BenchIngestWalk::start(pages(), [this] {
                            BenchListWalk::startLate(pages(), m_options.shows, [this] { finish(); });
                        });
                    });
                });
            });
            return;
        }
        if (m_options.then == "memory") {
            // The bare window has no second page to note: its idle figure is already out.
            if (!console()) {
                finish();
                return;
            }
            settleThen([this] {
                mark("rss-player", std::to_string(BenchConsoleFigures::residentKilobytes()));
                finish();
            });
            return;
        }
        if (console() && !m_options.marqueeTitle.isEmpty()) {
            // The selected row first; its title scrolls through the stretch.
            settleThen([this] {
                new BenchMarqueeRow(pages(), m_options.marqueeTitle, m_options.selectRow, [this] { measureCpu(); });
            });
            return;
        }
        measureCpu();
    }

    void measureCpu()
    {
        // The process clock adds up the CPU time of all threads, and the wall time is measured too
        // because the timer may fire late. Over 60 s, 1.2 s of CPU time gives "cpu 1200000000
        // 60000000000", a load of 2 %.
        settleThen([this] {
            const double cpuStart = nowNs(CLOCK_PROCESS_CPUTIME_ID);
            const double wallStart = nowNs(CLOCK_MONOTONIC);
            QTimer::singleShot(m_options.seconds * 1000, this, [this, cpuStart, wallStart] {
                const double cpu = nowNs(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
                const double wall = nowNs(CLOCK_MONOTONIC) - wallStart;
                mark("cpu", std::to_string(static_cast<long long>(cpu)) + " " + std::to_string(static_cast<long long>(wall)));
                finish();
            });
        });
    }

    // The time between two turns of the probe's timer, less its period.
    void probeStall()
    {
        const qint64 now = m_stallClock.nsecsElapsed();
        // With turns at 100 ms and 142 ms the gap is 42 ms; less the 5 ms period, the thread was
        // held for 37 ms. A turn that comes early gives a negative value, which never replaces the
        // longest.
        const qint64 stall = now - m_lastTurnNs - StallProbeMs * 1000000LL;
        if (stall > m_longestStallNs) {
            m_longestStallNs = stall;
            m_longestStallEndNs = qint64(nowNs(CLOCK_MONOTONIC));
        }
        m_lastTurnNs = now;
    }

    template <typename Next>
    void settleThen(Next next)
    {
        // With this as the context object, Qt drops the pending call if the driver is destroyed
        // first.
        QTimer::singleShot(m_options.settleMs, this, next);
    }

    void finish()
    {
        // The console's own way out: the window closes and the command
        // engine stops.
        if (console())
            window()->close();
        else
            QCoreApplication::quit();
    }

    ChildOptions m_options;
    // Not owned; null means that the console runs, which is what console() tests.
    QWidget *m_bareWindow;
    QTimer m_poll;
    Step m_step = Step::WaitShown;
    static constexpr int StallProbeMs = 5;
    QTimer m_stallProbe;
    QElapsedTimer m_stallClock;
    qint64 m_lastTurnNs = 0;
    qint64 m_longestStallNs = 0;
    qint64 m_longestStallEndNs = 0;
};

// Global because it has to outlast the application, which keeps using the argument pointers in
// rest, and because attachConsoleDriver() can be given nothing.
ChildOptions g_options;

void attachConsoleDriver()
{
    BenchStallSampler::start();
    new Driver(g_options, nullptr);
}

int runBare(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(800, 600);
    // Declared after the window, so it is destroyed before the window it points to.
    Driver driver(g_options, &window);
    window.show();
    return application.exec();
}

} // namespace

namespace BenchConsoleChild {

int runIfChild(int argc, char **argv)
{
    g_options = readOptions(argc, argv);
    if (g_options.child.empty())
        return -1;
    // The closing null pointer is not an argument.
    int restCount = int(g_options.rest.size()) - 1;
    if (g_options.child == "bare")
        return runBare(restCount, g_options.rest.data());
    setStartupDisplayDelay(0);
    // Has to be registered before the console starts: Qt runs such routines while the application
    // object is constructed, which puts the driver's timers in place before the event loop turns.
    qAddPreRoutine(attachConsoleDriver);
    return startMainApplication(restCount, g_options.rest.data());
}

} // namespace BenchConsoleChild
