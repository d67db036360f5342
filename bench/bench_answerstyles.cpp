// Reading a large library's composition list in every legal style of the
// answer style corpus (tests/communication/AnswerStyleCorpus.h): the plain
// answer of the simulator, and the same records with xsi:type and xsi:nil,
// namespace declarations on every item or element, a prefix per item, later
// fields, indentation and the styles of other SOAP stacks.
//
// Each style is read by a process of its own from a simulator in another
// process (which seeds the library, records its plain answer and rewrites
// it), so that the reader's peak resident memory is the reading's alone.
//
// Usage: bench_answerstyles [compositions] [style number]
// (40 000 compositions and every style by default). Prints, per style, the
// answer's size, the result, the records read (which must be all), the
// reading's wall time and the reader's peak resident memory, with the
// resident memory before the read (the peak counts from there). Goal: every
// style read whole; the peaks, against the plain answer's, show whether the
// reading's memory grows with the answer's verbosity. Build in Release.

#include "AnswerStyleCorpus.h"
#include "CCplInformation.h"
#include "CSimFault.h"
#include "CWebServiceProxy.h"
#include "SimTestServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <log4cplus/logger.h>
#include <log4cplus/nullappender.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

long residentKb(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return std::atol(line.c_str() + std::string(field).size());
    }
    return -1;
}

void quietLog()
{
    log4cplus::Logger::getRoot().addAppender(log4cplus::SharedAppenderPtr(new log4cplus::NullAppender));
}

std::unique_ptr<CWebServiceProxy> operatorAdapter(int port)
{
    const QString endpoint = QStringLiteral("https://localhost:%1").arg(port);
    const QString caFile = QString::fromStdString(SimTestServer::pkiFile("cacert.pem"));
    auto adapter = std::make_unique<CWebServiceProxy>(endpoint, caFile, true, QStringLiteral("alice"),
                                                      QString::fromStdString(SimTestServer::AlicePassword), QString());
    adapter->setTimeOut(120, 120);
    return adapter;
}

// The simulator's side: seeds the library, records its plain answer,
// answers the list in the style from then on, tells its port and the
// answer's size, and serves until told to stop.
int serve(int argc, char *argv[], int compositions, int style, int toReader, int fromReader)
{
    QCoreApplication app(argc, argv);
    quietLog();
    SimTestServer server;
    if (!server.started())
        return 1;
    AnswerStyleCorpus::seedLibrary(server.sim, compositions);
    QByteArray body;
    {
        auto adapter = operatorAdapter(server.port());
        const AnswerStyleCorpus::PlainList plain = AnswerStyleCorpus::readPlainList(*adapter);
        if (plain.result != 0 || plain.records.size() != compositions)
            return 1;
        body = AnswerStyleCorpus::restyle(plain.content, AnswerStyleCorpus::styles()[std::size_t(style)]);
    }
    server.sim.faults().add("GetCplList", CSimFault::rawBody(body.toStdString()));
    const long told[2] = {long(server.port()), long(body.size())};
    if (write(toReader, told, sizeof told) != sizeof told)
        return 1;
    char done = 0;
    return read(fromReader, &done, 1) == 1 ? 0 : 1;
}

// The console's side: reads the list once, prints its line.
int readList(int argc, char *argv[], const char *styleName, int port, long bytes, int compositions)
{
    QCoreApplication app(argc, argv);
    quietLog();
    auto adapter = operatorAdapter(port);
    const long before = residentKb("VmRSS:");
    // The peak from here on.
    std::ofstream("/proc/self/clear_refs") << "5";
    QElapsedTimer wall;
    wall.start();
    CCplInformation cpls;
    const int result = adapter->getCplList(&cpls);
    const double wallMs = double(wall.nsecsElapsed()) / 1e6;
    const long peak = residentKb("VmHWM:");
    const int records = int(cpls.getCplList()->size());
    std::printf("  %-48s %8.1f %6d %8d %9.0f %9.1f %9.1f\n", styleName, double(bytes) / 1e6, result, records, wallMs,
                double(before) / 1024, double(peak) / 1024);
    std::fflush(stdout);
    return result == 0 && records == compositions ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    const int compositions = argc > 1 ? std::atoi(argv[1]) : 40000;
    const int only = argc > 2 ? std::atoi(argv[2]) : -1;
    const std::vector<AnswerStyleCorpus::Style> &styles = AnswerStyleCorpus::styles();
    std::printf("bench_answerstyles: %d compositions\n", compositions);
    std::printf("  %-48s %8s %6s %8s %9s %9s %9s\n", "style", "MB", "result", "records", "wall ms", "RSS MB",
                "peak MB");
    std::fflush(stdout);
    bool all = true;
    for (int style = 0; style < int(styles.size()); ++style) {
        if (only >= 0 && style != only)
            continue;
        int toReader[2];
        int fromReader[2];
        if (pipe(toReader) != 0 || pipe(fromReader) != 0)
            return 1;
        const pid_t server = fork();
        if (server == 0)
            _exit(serve(argc, argv, compositions, style, toReader[1], fromReader[0]));
        long told[2] = {0, 0};
        if (read(toReader[0], told, sizeof told) != sizeof told) {
            std::printf("  %-48s the simulator did not start\n", styles[std::size_t(style)].name);
            all = false;
            waitpid(server, nullptr, 0);
            continue;
        }
        const pid_t reader = fork();
        if (reader == 0)
            _exit(readList(argc, argv, styles[std::size_t(style)].name, int(told[0]), told[1], compositions));
        int status = 0;
        waitpid(reader, &status, 0);
        all = all && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        const char done = 1;
        if (write(fromReader[1], &done, 1) != 1)
            all = false;
        waitpid(server, nullptr, 0);
        for (int fd : {toReader[0], toReader[1], fromReader[0], fromReader[1]})
            close(fd);
    }
    std::printf("  every style read whole: %s\n", all ? "yes" : "NO");
    return all ? 0 : 1;
}
