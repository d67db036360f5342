// The simulator program over a long run: 100 000 GetVersion requests on one
// kept-alive TLS connection to a started pendrel-simulator, timed per block
// of 10 000. The program keeps a log of the newest requests; once it is full
// every request also drops the oldest entry, which must cost no more than
// the rest of the request. The first and the last block must not differ by
// more than the blocks between them do.
//
// Usage: bench_simulatorlongrun [requests] [block] [--pinned|--unpinned]
//                               [--cpu=N]
// Prints per block the wall time, this client's CPU time and the
// simulator's CPU time per request, pinned (client and simulator on one CPU,
// the figures to judge by) and then unpinned (see BenchCpu.h). Build in
// Release to measure.

#include "BenchCpu.h"
#include "SimTestClient.h"
#include "SimTestServer.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace {

// CPU time (user and system, every thread) of another process so far, in
// microseconds; the kernel counts it in clock ticks.
double processCpuUs(qint64 pid)
{
    std::ifstream statFile("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    std::getline(statFile, stat);
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos)
        return 0;
    std::istringstream fields(stat.substr(nameEnd + 2));
    std::string field;
    // After the name: state is field 3; utime and stime are fields 14 and 15.
    for (int number = 3; number < 14 && fields >> field; ++number) { }
    double userTicks = 0, systemTicks = 0;
    fields >> userTicks >> systemTicks;
    return (userTicks + systemTicks) * 1e6 / double(sysconf(_SC_CLK_TCK));
}

// Starts the program on an ephemeral port; its port, or 0.
int startSimulator(QProcess &process)
{
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(PENDREL_SIMULATOR_PROGRAM),
                  {"--port", "0", "--cert", QString::fromStdString(SimTestServer::pkiFile("server.pem")), "--key",
                   QString::fromStdString(SimTestServer::pkiFile("server.key"))});
    if (!process.waitForStarted())
        return 0;
    static const QRegularExpression line("listening on https://127\\.0\\.0\\.1:(\\d+)\\n");
    QByteArray output;
    for (int i = 0; i < 300; ++i) {
        const QRegularExpressionMatch match = line.match(QString::fromUtf8(output));
        if (match.hasMatch())
            return match.captured(1).toInt();
        if (!process.waitForReadyRead(100) && process.state() != QProcess::Running)
            return 0;
        output += process.readAllStandardOutput();
    }
    return 0;
}

struct Block
{
    double wallUs = 0;      // per request
    double clientCpuUs = 0; // per request
    double serverCpuUs = 0; // per request
};

// False when the simulator did not start or a request failed.
bool run(int requests, int blockSize, std::vector<Block> &blocks)
{
    QProcess process;
    const int port = startSimulator(process);
    if (port <= 0) {
        std::fprintf(stderr, "bench_simulatorlongrun: the simulator program did not start\n");
        return false;
    }
    bool ok = true;
    {
        SimTestClient client(port, std::string(), "127.0.0.1");
        ok = client.getVersion().status == SOAP_OK;
        for (int done = 0; ok && done < requests; done += blockSize) {
            const int count = std::min(blockSize, requests - done);
            const double serverStart = processCpuUs(process.processId());
            const BenchCpu::Cost cost = BenchCpu::perCall(count, [&client, &ok] {
                ok = client.getVersion().status == SOAP_OK && ok;
            });
            const double serverUs = processCpuUs(process.processId()) - serverStart;
            blocks.push_back({cost.wallUs, cost.cpuUs, serverUs / count});
        }
    }
    process.terminate();
    if (!process.waitForFinished(10000))
        process.kill();
    if (!ok)
        std::fprintf(stderr, "bench_simulatorlongrun: a request failed\n");
    return ok;
}

void print(const std::vector<Block> &blocks, int blockSize)
{
    std::printf("  %-18s %12s %12s %14s\n", "per request", "wall", "client CPU", "simulator CPU");
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        char label[64];
        std::snprintf(label, sizeof label, "requests %zu-", i * std::size_t(blockSize) + 1);
        std::printf("  %-18s %9.1f us %9.1f us %11.1f us\n", label, blocks[i].wallUs, blocks[i].clientCpuUs,
                    blocks[i].serverCpuUs);
    }
    if (blocks.size() < 2)
        return;
    // The noise: how far the blocks between the first and the last spread.
    double low = blocks[1].wallUs, high = blocks[1].wallUs;
    for (std::size_t i = 1; i + 1 < blocks.size(); ++i) {
        low = std::min(low, blocks[i].wallUs);
        high = std::max(high, blocks[i].wallUs);
    }
    std::printf("  last / first block: wall %.3f, simulator CPU %.3f; the blocks between: %.1f-%.1f us\n",
                blocks.back().wallUs / blocks.front().wallUs,
                blocks.front().serverCpuUs > 0 ? blocks.back().serverCpuUs / blocks.front().serverCpuUs : 0.0, low,
                high);
}

} // namespace

int main(int argc, char *argv[])
{
    BenchCpu cpu(argc, argv);
    if (!cpu.valid()) {
        std::fprintf(stderr, "bench_simulatorlongrun: %s\n", cpu.error().c_str());
        return 2;
    }
    QCoreApplication application(argc, argv);
    const int requests = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
    const int blockSize = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10000;

    std::printf("GetVersion to pendrel-simulator, %d requests in blocks of %d; %s\n", requests, blockSize,
                BenchCpu::machine().c_str());
    for (const BenchCpu::Placement placement : cpu.placements()) {
        // The simulator program inherits the placement when it starts.
        cpu.place(placement);
        std::vector<Block> blocks;
        // Blocks with failed requests would compare nothing.
        if (!run(requests, blockSize, blocks))
            return 1;
        if (placement == BenchCpu::Placement::Pinned)
            std::printf("%s (client and simulator): the figures to judge by\n", cpu.describe(placement).c_str());
        else
            std::printf("%s: the same code plus the machine's scheduling cost\n", cpu.describe(placement).c_str());
        print(blocks, blockSize);
    }
    return 0;
}
