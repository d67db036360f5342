// The cost of the road of one request: GetMainStatus asked of the main-status
// mediator, queued on the command engine, sent by the server adapter to the
// simulator and reported back through the mediator to an observer, against
// the same request made with the bare gSOAP client stub on a kept-alive TLS
// connection to the same simulator, against the adapter called directly, and
// the road to a server interface that answers at once (the hand-over alone).
//
// Usage: bench_requestroad [calls per round] [rounds]
// Prints the median time per call of each way and the ratios; the goal is a
// road at most 1.15 times the bare call. Build in Release to measure.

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
#include <QElapsedTimer>
#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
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

// Microseconds per call of `calls` calls.
double timePerCall(int calls, const std::function<void()> &call)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < calls; ++i) {
        call();
    }
    return double(timer.nsecsElapsed()) / 1000.0 / calls;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int calls = argc > 1 ? std::max(1, atoi(argv[1])) : 500;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 7;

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

    const QString endpoint = QStringLiteral("https://localhost:%1").arg(server.port());
    const QString caFile = QString::fromStdString(SimTestServer::pkiFile("cacert.pem"));
    CWebServiceProxy adapter(endpoint, caFile, true, QString(), QString(), QString(), passwordFile);
    SimTestClient bare(server.port());
    CCommandManager engine;
    engine.init(&adapter);
    CSmsMediatorManager mediators(engine.getCommandHandler());
    CStatusWaiter waiter;
    IMainStatusMediatorInterface *mainStatus = mediators.getMainStatusMediator();
    int bareFailures = 0;

    const auto bareCall = [&] {
        _ns1__GetMainStatus request;
        _ns1__GetMainStatusResponse response;
        bareFailures += bare.call(&soap_call___ns1__GetMainStatus, request, response) != SOAP_OK;
        soap_destroy(bare.soap());
        soap_end(bare.soap());
    };
    const auto roadCall = [&] {
        mainStatus->getMainStatus();
        waiter.wait();
    };

    std::vector<double> bareTimes, roadTimes;
    {
        TObserverRegistration<IMainStatusMediatorInterface, IMainStatusObserverInterface> registration(
            mainStatus, &waiter);
        timePerCall(50, bareCall); // warm-up: connections, TLS sessions, caches
        timePerCall(50, roadCall);
        for (int round = 0; round < rounds; ++round) {
            bareTimes.push_back(timePerCall(calls, bareCall));
            roadTimes.push_back(timePerCall(calls, roadCall));
        }
    }
    // The adapter alone, on this thread, once the engine has stopped.
    engine.shutDown();
    std::vector<double> adapterTimes;
    CMainStatus status;
    int adapterFailures = 0;
    for (int round = 0; round < rounds; ++round) {
        adapterTimes.push_back(
            timePerCall(calls, [&] { adapterFailures += adapter.getMainStatus(&status) != 0; }));
    }

    // The hand-over alone: the same road to a server interface that answers
    // at once without any connection.
    PendrelTest::CFakeSmsCommunication instantServer;
    CCommandManager instantEngine;
    instantEngine.init(&instantServer);
    CSmsMediatorManager instantMediators(instantEngine.getCommandHandler());
    std::vector<double> handOverTimes;
    {
        IMainStatusMediatorInterface *instant = instantMediators.getMainStatusMediator();
        TObserverRegistration<IMainStatusMediatorInterface, IMainStatusObserverInterface> registration(
            instant, &waiter);
        for (int round = 0; round < rounds; ++round) {
            handOverTimes.push_back(timePerCall(calls, [&] {
                instant->getMainStatus();
                waiter.wait();
            }));
        }
    }
    instantEngine.shutDown();

    const double bareUs = median(bareTimes);
    const double roadUs = median(roadTimes);
    const double adapterUs = median(adapterTimes);
    std::printf("GetMainStatus, %d rounds of %d calls, median time per call:\n", rounds, calls);
    std::printf("  bare gSOAP stub                       %9.1f us\n", bareUs);
    std::printf("  adapter called directly               %9.1f us\n", adapterUs);
    std::printf("  mediator -> engine -> adapter -> sim  %9.1f us\n", roadUs);
    std::printf("  the same road to an instant server    %9.1f us\n", median(handOverTimes));
    std::printf("road / bare     %.3f (goal <= 1.15)\n", roadUs / bareUs);
    std::printf("road / adapter  %.3f (mediator, engine and worker hand-over)\n", roadUs / adapterUs);
    std::printf(
        "failed calls: bare %d, adapter %d, road %d\n", bareFailures, adapterFailures, waiter.failures());
    return bareFailures + adapterFailures + waiter.failures() ? 1 : 0;
}
