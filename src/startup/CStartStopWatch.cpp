#include "CStartStopWatch.h"

#include "CLogger.h"
#include "CStopSignals.h"

#include <QByteArray>
#include <QSemaphore>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <semaphore.h>

namespace {

std::atomic<CStartStopWatch::Phase> g_phase {CStartStopWatch::Phase::Starting};

// How long the line may take to be written (a log on a disk that stops
// answering holds it): the process ends then, written or not.
constexpr int LineBoundMs = 100;

// The semaphore the stop signals' handler posts. The handler may post it
// for as long as the process runs: it is never destroyed.
struct Posted
{
    Posted() { ::sem_init(&semaphore, 0, 0); }
    sem_t semaphore;
};

sem_t *posted()
{
    static Posted instance;
    return &instance.semaphore;
}

timespec deadlineAfter(int milliseconds)
{
    timespec deadline {};
    ::clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += milliseconds / 1000;
    deadline.tv_nsec += long(milliseconds % 1000) * 1000000L;
    if (deadline.tv_nsec >= 1000000000L) {
        deadline.tv_sec += 1;
        deadline.tv_nsec -= 1000000000L;
    }
    return deadline;
}

void tell(const QString &line)
{
    // The start sets the log up (CApplication::init) after it has read the
    // settings file; a root logger without an appender is a log not set up.
    if (!CLogger::m_log4cplusLogger.getAllAppenders().empty()) {
        CLogger::Warning(line);
    } else {
        const QByteArray bytes = line.toLocal8Bit() + '\n';
        std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
    }
    std::fflush(nullptr);
}

// Before the window's loop of a run has turned, nothing the operator did
// is unsaved: a run's work begins in its window, and the previous run's
// quit, on a restart, ended or called off its writes before its loop
// ended. A write the start itself began (the defaults it filled in) goes
// through the one writer, to a new file that takes the old one's place:
// cut, the file is as it was, and the next start writes them again. So a
// start that is only slow, on a loaded machine, may be ended here too.
//
// Past the last loop, the quit has ended: its files written, or called off
// and left as they were, and the stop line said. What is left is the end of
// the objects (the window, its pages, the workers), which a thread that
// does not end could hold for good: ended here too.
[[noreturn]] void endBeyondTheLoop(int signalNumber, CStartStopWatch::Phase phase)
{
    const QString name = CStopSignals::name(signalNumber);
    const QString line = phase == CStartStopWatch::Phase::Starting
        ? QStringLiteral("%1 received while the console starts: the start not done within the stop's "
                         "bound, the console ends before its window - nothing was unsaved")
              .arg(name)
        : QStringLiteral("%1 received while the console ends: its end not done within the stop's bound, the "
                         "console ends now - its quit had ended")
              .arg(name);
    const auto said = std::make_shared<QSemaphore>();
    std::thread([line, said] {
        tell(line);
        said->release();
    }).detach();
    said->tryAcquire(1, LineBoundMs);
    std::_Exit(0);
}

} // namespace

CStartStopWatch::CStartStopWatch(int boundMs)
    : m_boundMs(boundMs)
{
    g_phase.store(Phase::Starting);
    CStopSignals::postOnSignal(posted());
    m_thread = std::thread([this] { watch(); });
}

CStartStopWatch::~CStartStopWatch()
{
    m_dismissed.store(true);
    ::sem_post(posted());
    m_thread.join();
    CStopSignals::postOnSignal(nullptr);
}

void CStartStopWatch::setPhase(Phase phase)
{
    g_phase.store(phase);
}

void CStartStopWatch::watch()
{
    sem_t *signalled = posted();
    for (;;) {
        while (::sem_wait(signalled) != 0) { }
        if (m_dismissed.load())
            return;
        // Read already (a loop took it), or a post left by an earlier
        // watch: nothing to do.
        const int signalNumber = CStopSignals::unread();
        if (signalNumber == 0)
            continue;
        // The bound, whole: only the watch's end cuts it short.
        const timespec deadline = deadlineAfter(m_boundMs);
        while (!m_dismissed.load()) {
            if (::sem_clockwait(signalled, CLOCK_MONOTONIC, &deadline) != 0 && errno == ETIMEDOUT)
                break;
        }
        if (m_dismissed.load())
            return;
        // A loop that turns takes the signal as the window's stop, with its
        // own bound.
        const Phase phase = g_phase.load();
        if (CStopSignals::unread() != 0 && phase != Phase::Looping)
            endBeyondTheLoop(signalNumber, phase);
    }
}
