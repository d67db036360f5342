#include "CStopSignals.h"

#include "CLogger.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> StopSignals = {SIGTERM, SIGINT, SIGHUP};

int g_pipe[2] = {-1, -1};
// Written by the handler only; 0 until the first stop signal.
volatile sig_atomic_t g_received = 0;
struct sigaction g_previous[StopSignals.size()];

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
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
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

} // namespace

CStopSignals::CStopSignals(QObject *parent)
    : QObject(parent)
{
    if (g_pipe[0] >= 0) {
        CLogger::Warning(QStringLiteral("Stop signals: already watched - the second watcher does nothing"));
        return;
    }
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        CLogger::Warning(QStringLiteral("Stop signals: no pipe (%1) - SIGTERM, SIGINT and SIGHUP end the console "
                                        "at once")
                             .arg(QString::fromLocal8Bit(std::strerror(errno))));
        g_pipe[0] = g_pipe[1] = -1;
        return;
    }
    g_received = 0;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &CStopSignals::readPipe);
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

CStopSignals::~CStopSignals()
{
    if (!m_notifier)
        return;
    for (std::size_t i = 0; i < StopSignals.size(); ++i)
        ::sigaction(StopSignals[i], &g_previous[i], nullptr);
    delete m_notifier;
    m_notifier = nullptr;
    closePipe();
    g_received = 0;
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
    unsigned char byte = 0;
    while (::read(g_pipe[0], &byte, 1) == 1)
        emit stopAsked(int(byte));
}
