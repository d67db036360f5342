// Reading a composition list of 10 000 entries: the server adapter's
// getCplList (request, answer, conversion into domain records, release of the
// answer's memory) against the bare gSOAP call on a kept-alive TLS connection
// of its own, with its own soap context and login (request, answer and
// release of the answer's memory), both against the simulator in process. The caller's release of the records it
// received is timed on its own line: the console keeps a list until the next
// one replaces it. Then the heap across repeated list reads, which must not
// grow.
//
// Usage: bench_cpllist [compositions] [rounds] [--pinned|--unpinned] [--cpu=N]
// Prints the median wall and process CPU time of each way and their ratio
// (goal: at most 1.2), first with every thread on one CPU (the figures the
// goal uses), then with the threads free to run anywhere (the machine's
// scheduling cost; see BenchCpu.h); then the heap in use and the resident
// size before and after the repeated reads. A read that fails (either way)
// ends the program with 1 before any ratio is printed. Build in Release
// without sanitizers to measure.

#include "BenchContentSeed.h"
#include "BenchCpu.h"
#include "CCplInformation.h"
#include "CSimContentStore.h"
#include "CWebServiceProxy.h"
#include "SimTestClient.h"
#include "SimTestServer.h"

#include <QCoreApplication>
#include <QFile>

#include <log4cplus/logger.h>
#include <log4cplus/nullappender.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <memory>
#include <vector>

namespace {

// One read: its wall and process CPU time; a failed read is counted.
BenchCpu::Cost timed(const std::function<bool()> &run, int &failures)
{
    return BenchCpu::perCall(1, [&run, &failures] {
        if (!run())
            ++failures;
    });
}

long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * 4 : -1;
}

std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

} // namespace

int main(int argc, char *argv[])
{
    BenchCpu cpu(argc, argv);
    if (!cpu.valid()) {
        std::fprintf(stderr, "bench_cpllist: %s\n", cpu.error().c_str());
        return 2;
    }
    cpu.place(cpu.placements().front());
    QCoreApplication application(argc, argv);
    // The adapter's debug lines are not part of the measurement.
    log4cplus::Logger::getRoot().addAppender(log4cplus::SharedAppenderPtr(new log4cplus::NullAppender));
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 7;

    SimTestServer server;
    if (!server.started()) {
        std::fprintf(stderr, "bench_cpllist: %s\n", server.error().c_str());
        return 1;
    }
    BenchContentSeed::compositions(server.sim, count);
    CWebServiceProxy adapter(QStringLiteral("https://localhost:%1").arg(server.port()),
                             QString::fromStdString(SimTestServer::pkiFile("cacert.pem")), true,
                             QStringLiteral("alice"), QString::fromStdString(SimTestServer::AlicePassword),
                             QString());
    if (!adapter.isLoggedIn() || !adapter.soapProxy()) {
        std::fprintf(stderr, "bench_cpllist: the adapter could not log in\n");
        return 1;
    }

    auto readInto = [&adapter, count](CCplInformation &cpls) {
        return adapter.getCplList(&cpls) == 0 && cpls.getCplList()->size() == count;
    };
    auto viaAdapter = [&readInto] {
        CCplInformation cpls;
        return readInto(cpls);
    };
    // The bare call has a context and a connection of its own: none of the
    // adapter's hooks (limits, checks of the answer) lies on its road. Its
    // session is the monitoring user's, the operator's being the adapter's.
    SimTestClient client(server.port());
    const SimTestClient::Answer login = client.login("Monitor", SimTestServer::MonitorPassword);
    if (login.status != SOAP_OK || login.result != 0) {
        std::fprintf(stderr, "bench_cpllist: the bare client could not log in (gSOAP status %d, result %u)\n",
                     login.status, login.result);
        return 1;
    }
    auto bare = [&client, count] {
        _ns1__GetCplList request;
        _ns1__GetCplListResponse response;
        const bool ok = client.call(&soap_call___ns1__GetCplList, request, response) == SOAP_OK
                        && response.GetCplListResult == 0 && response.list
                        && response.list->CplInformation.size() == std::size_t(count);
        soap_destroy(client.soap());
        soap_end(client.soap());
        return ok;
    };

    std::printf("compositions: %d, rounds: %d; %s\n", count, rounds, BenchCpu::machine().c_str());
    for (const BenchCpu::Placement placement : cpu.placements()) {
        cpu.place(placement);
        int bareFailures = !bare();
        int adapterFailures = !viaAdapter();
        std::vector<BenchCpu::Cost> adapterCosts;
        std::vector<BenchCpu::Cost> bareCosts;
        std::vector<BenchCpu::Cost> releaseCosts;
        for (int i = 0; i < rounds; ++i) {
            bareCosts.push_back(timed(bare, bareFailures));
            auto cpls = std::make_unique<CCplInformation>();
            adapterCosts.push_back(timed([&] { return readInto(*cpls); }, adapterFailures));
            releaseCosts.push_back(BenchCpu::perCall(1, [&cpls] { cpls.reset(); }));
        }
        if (bareFailures + adapterFailures > 0) {
            std::fprintf(stderr, "bench_cpllist: %s: failed reads: bare %d, adapter %d of %d each; no figures\n",
                         cpu.describe(placement).c_str(), bareFailures, adapterFailures, rounds + 1);
            return 1;
        }
        const BenchCpu::Cost adapterCost = BenchCpu::median(adapterCosts);
        const BenchCpu::Cost bareCost = BenchCpu::median(bareCosts);
        const BenchCpu::Cost releaseCost = BenchCpu::median(releaseCosts);
        if (placement == BenchCpu::Placement::Pinned)
            std::printf("%s: the figures the goal uses\n", cpu.describe(placement).c_str());
        else
            std::printf("%s: the same code plus the machine's scheduling cost\n", cpu.describe(placement).c_str());
        std::printf("  %-22s %12s %12s\n", "per read (median)", "wall", "CPU");
        std::printf("  %-22s %9.2f ms %9.2f ms\n", "bare gSOAP call", bareCost.wallUs / 1000, bareCost.cpuUs / 1000);
        std::printf("  %-22s %9.2f ms %9.2f ms\n", "adapter getCplList", adapterCost.wallUs / 1000,
                    adapterCost.cpuUs / 1000);
        std::printf("  %-22s %9.2f ms %9.2f ms (the caller's, not in the ratio)\n", "records released",
                    releaseCost.wallUs / 1000, releaseCost.cpuUs / 1000);
        std::printf("  adapter / bare         wall %.3f  CPU %.3f (goal <= 1.2, wall)\n",
                    bareCost.wallUs > 0 ? adapterCost.wallUs / bareCost.wallUs : 0.0,
                    bareCost.cpuUs > 0 ? adapterCost.cpuUs / bareCost.cpuUs : 0.0);
        // The simulator keeps a log of the requests; it is not measured.
        server.sim.requestLog().clear();
    }

    // The simulator runs in this process: its request log grows with every
    // request and is emptied before each measurement.
    server.sim.requestLog().clear();
    malloc_trim(0);
    const std::size_t heapBefore = heapInUse();
    const long rssBefore = residentKiB();
    const int repeats = 20;
    int repeatFailures = 0;
    for (int i = 0; i < repeats; ++i)
        repeatFailures += !viaAdapter();
    if (repeatFailures > 0) {
        std::fprintf(stderr, "bench_cpllist: %d of %d repeated reads failed; no figures\n", repeatFailures, repeats);
        return 1;
    }
    server.sim.requestLog().clear();
    malloc_trim(0);
    const std::size_t heapAfter = heapInUse();
    const long rssAfter = residentKiB();
    std::printf("heap in use over %d reads: %zu -> %zu bytes (%+lld)\n", repeats, heapBefore, heapAfter,
                static_cast<long long>(heapAfter) - static_cast<long long>(heapBefore));
    std::printf("resident size:             %ld -> %ld KiB (%+ld)\n", rssBefore, rssAfter, rssAfter - rssBefore);
    return 0;
}
