#include "CStopSignals.h"

#include "CLogger.h"

#include <QSocketNotifier>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> StopSignals = {SIGTERM, SIGINT, SIGHUP};

int g_pipe[2] = {-1, -1};
// Written by the handler only (and reset while no signal can be on its
// way); 0 until the first stop signal.
volatile sig_atomic_t g_received = 0;
struct sigaction g_previous[StopSignals.size()];
// The handlers stay until the process ends.
bool g_forProcess = false;
// A watcher exists.
bool g_watched = false;
// The first signal taken while no watcher or takePending() has read it
// from the pipe yet; 0 otherwise. Set by the handler, read by another
// thread: lock-free atomics may be used in a handler.
std::atomic<int> g_unread {0};
// Posted by the handler as it takes a first signal, when set.
std::atomic<sem_t *> g_posted {nullptr};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<sem_t *>::is_always_lock_free,
              "the stop signals' handler uses atomics that take no lock");

void onStopSignal(int signalNumber)
{
    // The second one, or one with no pipe to take it: the default, now.
    if (g_received || g_pipe[1] < 0) {
        ::signal(signalNumber, SIG_DFL);
        ::raise(signalNumber);
        return;
    }
    g_received = 1;
    const int savedErrno = errno;
    g_unread.store(signalNumber);
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    if (sem_t *posted = g_posted.load())
        ::sem_post(posted);
    errno = savedErrno;
}

void closePipe()
{
    for (int &end : g_pipe) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

bool openPipe()
{
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) == 0)
        return true;
    CLogger::Warning(QStringLiteral("Stop signals: no pipe (%1) - SIGTERM, SIGINT and SIGHUP end the console "
                                    "at once")
                         .arg(QString::fromLocal8Bit(std::strerror(errno))));
    g_pipe[0] = g_pipe[1] = -1;
    return false;
}

void installHandlers()
{
    struct sigaction action = {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < StopSignals.size(); ++i) {
        ::sigaction(StopSignals[i], nullptr, &g_previous[i]);
        // Ignored when the console was started (a background job of a
        // script ignores SIGINT): it stays ignored.
        if (g_previous[i].sa_handler != SIG_IGN)
            ::sigaction(StopSignals[i], &action, nullptr);
    }
}

// The signal in the pipe, read; 0 when there is none.
int readOne()
{
    unsigned char byte = 0;
    if (g_pipe[0] < 0 || ::read(g_pipe[0], &byte, 1) != 1)
        return 0;
    g_unread.store(0);
    return int(byte);
}

} // namespace

bool CStopSignals::installForProcess()
{
    if (g_forProcess) {
        while (readOne() != 0) { }
        g_received = 0;
        return g_pipe[0] >= 0;
    }
    // A watcher built alone keeps its handlers; from now on they stay.
    g_forProcess = true;
    if (g_pipe[0] >= 0)
        return true;
    if (!openPipe())
        return false;
    g_received = 0;
    installHandlers();
    return true;
}

int CStopSignals::takePending()
{
    return readOne();
}

int CStopSignals::unread()
{
    return g_unread.load();
}

void CStopSignals::postOnSignal(sem_t *semaphore)
{
    g_posted.store(semaphore);
}

CStopSignals::CStopSignals(QObject *parent)
    : QObject(parent)
{
    if (g_watched) {
        CLogger::Warning(QStringLiteral("Stop signals: already watched - the second watcher does nothing"));
        return;
    }
    if (!g_forProcess) {
        if (!openPipe())
            return;
        g_received = 0;
        installHandlers();
        m_ownsHandlers = true;
    } else if (g_pipe[0] < 0) {
        return;
    }
    g_watched = true;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &CStopSignals::readPipe);
}

CStopSignals::~CStopSignals()
{
    if (!m_notifier)
        return;
    delete m_notifier;
    m_notifier = nullptr;
    g_watched = false;
    // Installed for the process meanwhile: they stay.
    if (!m_ownsHandlers || g_forProcess)
        return;
    for (std::size_t i = 0; i < StopSignals.size(); ++i)
        ::sigaction(StopSignals[i], &g_previous[i], nullptr);
    closePipe();
    g_received = 0;
    g_unread.store(0);
}

bool CStopSignals::signalled()
{
    return g_received != 0;
}

QString CStopSignals::name(int signalNumber)
{
    switch (signalNumber) {
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    default:
        return QStringLiteral("signal %1").arg(signalNumber);
    }
}

void CStopSignals::readPipe()
{
    while (const int signalNumber = readOne())
        emit stopAsked(signalNumber);
}
