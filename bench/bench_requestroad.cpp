// The cost of the road of one request: GetMainStatus asked of the main-status
// mediator, queued on the command engine, sent by the server adapter to the
// simulator and reported back through the mediator to an observer, against
// the same request made with the bare gSOAP client stub on a kept-alive TLS
// connection to the same simulator, against the adapter called directly, and
// the road to a server interface that answers at once (the hand-over alone).
//
// Usage: bench_requestroad [calls per round] [rounds] [--pinned|--unpinned]
//                          [--cpu=N]
// Prints, per way, the median wall time, process CPU time and context
// switches (every thread's, each a sleep or a thread put aside) per call, first
// with every thread on one CPU (the figures the ratios and goals use), then
// with the threads free to run anywhere (the machine's scheduling cost; see
// BenchCpu.h). Goals: road at most 1.15 and adapter at most 1.05 times the
// bare call. Build in Release to measure.
//
// What the road adds to the adapter is the hand-over to the worker and back:
// two more context switches per call (the switches column: 2 for the bare
// call, about 4.4 for the road) and two to four futex calls (waking the
// worker, the caller's wait, waking the caller, the worker's sleep; fewer
// when one thread preempts the other before it sleeps). A worker that sleeps
// between requests cannot do with less; on a virtual machine, where one
// system call costs microseconds, that is most of the road's extra time.
//
// Where the road's extra time goes (Release, pinned to one quiet CPU; run
// time per call of each thread, from /proc/self/task/*/schedstat):
//   adapter   caller 49.0 us, simulator 47.5 us
//   road      caller 4.6 us, worker 53.4 us, simulator 47.1 us
//   instant   caller 3.2 us, worker 4.0 us
// The road is the adapter plus the hand-over (the instant road) plus about
// 1.5 us. Its own code is not that: beyond the adapter call it runs about
// 700 instructions per call (bench/callgrind_requestroad.sh), well under a
// microsecond. The 1.5 us is the scheduling of three threads on one CPU: in
// about 40 % of the calls the caller the worker wakes does not preempt it,
// so the worker sleeps on its semaphore and the caller wakes it again (2.8
// futex calls per call instead of 2.0); the simulator, preempted after its
// answer by the worker it woke, runs once more only to find nothing to read
// (the 0.4 switches beyond 4); and the caller's short turn runs slower after
// the worker's TLS work than after the instant server's (4.6 against 3.2 us).
//
// Compare before and after on the same CPU (--cpu=N), in turns: on a shared
// virtual machine one CPU may run the same code half again slower than
// another for minutes, more than any change to the road.
//
// Under callgrind the bare call, the adapter and the road's part on the
// calling thread are the functions bareGetMainStatus, adapterGetMainStatus
// and roadGetMainStatus; bench/callgrind_requestroad.sh prints their
// instructions per call, the road's with its worker thread's.

#include "BenchCpu.h"
#include "CCommandManager.h"
#include "CFakeSmsCommunication.h"
#include "CMainStatus.h"
#include "CSmsMediatorManager.h"
#include "CWebServiceProxy.h"
#include "IMainStatusMediatorInterface.h"
#include "IMainStatusObserverInterface.h"
#include "SimTestClient.h"
#include "SimTestServer.h"
#include "TObserverRegistration.h"

#include <QCoreApplication>
#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>

#include <log4cplus/logger.h>
#include <log4cplus/nullappender.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Lets the benchmark thread wait for each main status the worker reports.
class CStatusWaiter : public IMainStatusObserverInterface
{
public:
    void notifyMainStatus(int result, CMainStatus *) override
    {
        m_failures += result != 0;
        m_arrived.release();
    }
    void notifyProductInformation(int, CProductInformation *) override { }
    void notifyGetErrorMessageMap(int, CErrorMessageMap *) override { }

    void wait() { m_arrived.acquire(); }
    int failures() const { return m_failures; }

private:
    QSemaphore m_arrived;
    int m_failures = 0; // written on the worker, read after its result arrived
};

// The two calls compared by instructions: separate functions, so that a
// profile shows each one's cost on the calling thread.
__attribute__((noinline)) bool bareGetMainStatus(SimTestClient &client)
{
    _ns1__GetMainStatus request;
    _ns1__GetMainStatusResponse response;
    const bool ok = client.call(&soap_call___ns1__GetMainStatus, request, response) == SOAP_OK;
    soap_destroy(client.soap());
    soap_end(client.soap());
    return ok;
}

__attribute__((noinline)) bool adapterGetMainStatus(CWebServiceProxy &adapter, CMainStatus &status)
{
    return adapter.getMainStatus(&status) == 0;
}

// The road's part on the calling thread: the request to the mediator, its
// queueing on the engine and the wait for the observer's result.
__attribute__((noinline)) void roadGetMainStatus(IMainStatusMediatorInterface &mediator, CStatusWaiter &waiter)
{
    mediator.getMainStatus();
    waiter.wait();
}

struct Figures
{
    BenchCpu::Cost bare, adapter, road, handOver;
};

void print(const Figures &figures)
{
    const auto line = [](const char *way, const BenchCpu::Cost &cost) {
        std::printf("  %-38s %9.1f us %9.1f us %9.2f\n", way, cost.wallUs, cost.cpuUs, cost.switches);
    };
    std::printf("  %-38s %12s %12s %9s\n", "per call (median)", "wall", "CPU", "switches");
    line("bare gSOAP stub", figures.bare);
    line("adapter called directly", figures.adapter);
    line("mediator -> engine -> adapter -> sim", figures.road);
    line("the same road to an instant server", figures.handOver);
}

void printRatios(const Figures &figures)
{
    std::printf("  road / bare       wall %.3f  CPU %.3f (goal <= 1.15, wall)\n", figures.road.wallUs / figures.bare.wallUs,
                figures.road.cpuUs / figures.bare.cpuUs);
    std::printf("  adapter / bare    wall %.3f  CPU %.3f (goal <= 1.05, wall)\n",
                figures.adapter.wallUs / figures.bare.wallUs, figures.adapter.cpuUs / figures.bare.cpuUs);
    std::printf("  road / adapter    wall %.3f  CPU %.3f (mediator, engine and worker hand-over)\n",
                figures.road.wallUs / figures.adapter.wallUs, figures.road.cpuUs / figures.adapter.cpuUs);
}

} // namespace

int main(int argc, char *argv[])
{
    BenchCpu cpu(argc, argv);
    if (!cpu.valid()) {
        std::fprintf(stderr, "bench_requestroad: %s\n", cpu.error().c_str());
        return 2;
    }
    cpu.place(cpu.placements().front());
    QCoreApplication app(argc, argv);
    // The adapter's debug lines are not part of the measurement.
    log4cplus::Logger::getRoot().addAppender(log4cplus::SharedAppenderPtr(new log4cplus::NullAppender));
    const int calls = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;

    SimTestServer server;
    if (!server.started()) {
        std::fprintf(stderr, "the simulator did not start: %s\n", server.error().c_str());
        return 1;
    }
    QTemporaryDir directory;
    const QString passwordFile = directory.filePath(QStringLiteral("monitor-password"));
    QFile file(passwordFile);
    if (!file.open(QIODevice::WriteOnly)) {
        return 1;
    }
    file.write(QByteArray::fromStdString(SimTestServer::MonitorPassword));
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // Three connections to the same simulator: the bare client's, the
    // adapter on the engine's worker and the adapter called directly.
    const QString endpoint = QStringLiteral("https://localhost:%1").arg(server.port());
    const QString caFile = QString::fromStdString(SimTestServer::pkiFile("cacert.pem"));
    CWebServiceProxy roadAdapter(endpoint, caFile, true, QString(), QString(), QString(), passwordFile);
    CWebServiceProxy adapter(endpoint, caFile, true, QString(), QString(), QString(), passwordFile);
    SimTestClient bare(server.port());
    // Connected and the TLS session made before the measured calls, as the
    // adapters did when they logged in.
    bare.getVersion();
    CCommandManager engine;
    engine.init(&roadAdapter);
    CSmsMediatorManager mediators(engine.getCommandHandler());
    PendrelTest::CFakeSmsCommunication instantServer;
    CCommandManager instantEngine;
    instantEngine.init(&instantServer);
    CSmsMediatorManager instantMediators(instantEngine.getCommandHandler());

    CStatusWaiter waiter;
    IMainStatusMediatorInterface *mainStatus = mediators.getMainStatusMediator();
    IMainStatusMediatorInterface *instant = instantMediators.getMainStatusMediator();
    CMainStatus status;
    int bareFailures = 0;
    int adapterFailures = 0;
    int bareCalls = 0;
    int adapterCalls = 0;
    int roadCalls = 0;
    const auto bareCall = [&] {
        ++bareCalls;
        bareFailures += !bareGetMainStatus(bare);
    };
    const auto adapterCall = [&] {
        ++adapterCalls;
        adapterFailures += !adapterGetMainStatus(adapter, status);
    };
    const auto roadCall = [&] {
        ++roadCalls;
        roadGetMainStatus(*mainStatus, waiter);
    };
    const auto instantCall = [&] {
        instant->getMainStatus();
        waiter.wait();
    };

    std::printf("GetMainStatus, %d rounds of %d calls per way; %s\n", rounds, calls, BenchCpu::machine().c_str());
    {
        TObserverRegistration<IMainStatusMediatorInterface, IMainStatusObserverInterface> roadRegistration(
            mainStatus, &waiter);
        TObserverRegistration<IMainStatusMediatorInterface, IMainStatusObserverInterface> instantRegistration(
            instant, &waiter);
        for (const BenchCpu::Placement placement : cpu.placements()) {
            if (!cpu.place(placement))
                std::fprintf(stderr, "bench_requestroad: not every thread could be placed\n");
            // Warm-up: caches, and the connections and TLS sessions at first.
            BenchCpu::perCall(50, bareCall);
            BenchCpu::perCall(50, adapterCall);
            BenchCpu::perCall(50, roadCall);
            BenchCpu::perCall(50, instantCall);
            std::vector<BenchCpu::Cost> bareCosts, adapterCosts, roadCosts, instantCosts;
            for (int round = 0; round < rounds; ++round) {
                bareCosts.push_back(BenchCpu::perCall(calls, bareCall));
                adapterCosts.push_back(BenchCpu::perCall(calls, adapterCall));
                roadCosts.push_back(BenchCpu::perCall(calls, roadCall));
                instantCosts.push_back(BenchCpu::perCall(calls, instantCall));
            }
            // Figures of calls that failed would compare nothing.
            if (bareFailures + adapterFailures + waiter.failures() > 0) {
                std::fprintf(stderr, "bench_requestroad: %s: a measured call failed; no figures\n",
                             cpu.describe(placement).c_str());
                break;
            }
            const Figures figures{BenchCpu::median(bareCosts), BenchCpu::median(adapterCosts),
                                  BenchCpu::median(roadCosts), BenchCpu::median(instantCosts)};
            if (placement == BenchCpu::Placement::Pinned) {
                std::printf("%s: the figures the goals use\n", cpu.describe(placement).c_str());
            } else {
                std::printf("%s: the same code plus the machine's scheduling cost\n",
                            cpu.describe(placement).c_str());
            }
            print(figures);
            printRatios(figures);
        }
    }
    engine.shutDown();
    instantEngine.shutDown();
    std::printf("calls made: bare %d, adapter %d, road %d\n", bareCalls, adapterCalls, roadCalls);
    std::printf("failed calls: bare %d, adapter %d, road %d\n", bareFailures, adapterFailures, waiter.failures());
    return bareFailures + adapterFailures + waiter.failures() ? 1 : 0;
}
