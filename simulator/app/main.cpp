// pendrel-simulator: the media-server simulator as a program, for the demo.
// Runs until SIGINT or SIGTERM, then closes its connections and exits.

#include "CSimCommandLine.h"
#include "CSimulator.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <pthread.h>

namespace {

// The program may run for days: its request log keeps the newest entries.
constexpr std::size_t RequestLogCapacity = 10000;

void printRequest(const CSimRequestEntry &entry)
{
    std::printf("%s\n%s\n", entry.summary().c_str(), entry.redactedBody().c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    // Every thread inherits the blocked signals; the main thread waits for them.
    // An interrupt ignored at start stays ignored: a script's background job
    // starts so, and a Ctrl-C meant for the script must not take the server
    // away from a console that keeps running.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    struct sigaction interrupt {};
    if (sigaction(SIGINT, nullptr, &interrupt) != 0 || interrupt.sa_handler != SIG_IGN)
        sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    QCoreApplication application(argc, argv);
    CSimCommandLine commandLine;
    QString error;
    if (!commandLine.parse(application.arguments(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error.isEmpty() ? commandLine.helpText() : error));
        return error.isEmpty() ? 0 : 2;
    }

    CSimulator simulator(commandLine.config());
    if (!commandLine.apply(simulator, &error)) {
        std::fprintf(stderr, "pendrel-simulator: %s\n", qPrintable(error));
        return 1;
    }
    simulator.requestLog().setCapacity(RequestLogCapacity);
    if (commandLine.logRequests())
        simulator.requestLog().setObserver(&printRequest);
    const bool monitorCanLogIn = simulator.state().access(
        [](const CSimStateData &data) { return data.users.find(CSimUserDirectory::MonitorUserName)->hasPassword; });
    if (!monitorCanLogIn)
        std::fprintf(stderr, "pendrel-simulator: no --monitor-password-file: Monitor cannot log in\n");

    std::string startError;
    if (!simulator.start(&startError)) {
        std::fprintf(stderr, "pendrel-simulator: %s\n", startError.c_str());
        return 1;
    }
    std::printf("pendrel-simulator: listening on https://%s:%d\n", commandLine.config().host.c_str(), simulator.port());
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);
    std::printf("pendrel-simulator: stopping on %s\n", signal == SIGINT ? "SIGINT" : "SIGTERM");
    simulator.stop();
    return 0;
}
