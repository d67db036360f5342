// The well-formedness check of an answer's content (CAnswerXmlCheck) on the
// shapes that cost it most, each fed in pieces of 1 KiB (as a slow server's
// answer arrives) and in one piece: one start tag of many attributes, deep
// nesting, and deep nesting where every level declares a namespace prefix
// and uses one declared at the root. The check must cost about the same
// however its bytes are cut.
//
// Usage: bench_answerxmlcheck [attributes] [depth] [--cpu=N]
//   attributes  of the one start tag (default 1 000 000)
//   depth       of the nested elements (default 1 000 000)
// Prints, per shape, the size, the median process CPU time of five runs in
// one piece and in pieces of 1 KiB, and their ratio. Goal: in pieces at most
// 2 times the cost in one piece, for every shape. Pin it (taskset -c 6 or
// --cpu=N) and build in Release to measure. On a virtual machine the first
// touch of fresh memory (the content's copy, the open elements, the names'
// tables: tens of MB here) may cost more than the reading itself.

#include "BenchCpu.h"
#include "CAnswerXmlCheck.h"

#include <QByteArray>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr std::size_t Piece = 1024;
constexpr double Goal = 2.0;
constexpr int Runs = 5;

QByteArray envelope(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\" xmlns:n=\"urn:n\"><e:Body>"
        + body + "</e:Body></e:Envelope>";
}

QByteArray manyAttributes(int count)
{
    QByteArray body = "<n:Status";
    body.reserve(qsizetype(count) * 14 + 64);
    for (int i = 0; i < count; ++i)
        body += " a" + QByteArray::number(i) + "=\"1\"";
    body += "/>";
    return envelope(body);
}

QByteArray deepNesting(int depth)
{
    QByteArray body;
    body.reserve(qsizetype(depth) * 13);
    for (int i = 0; i < depth; ++i)
        body += "<n:a>";
    body += "x";
    for (int i = 0; i < depth; ++i)
        body += "</n:a>";
    return envelope(body);
}

// Every level declares a prefix of its own and its name uses the root's.
QByteArray deepScopes(int depth)
{
    QByteArray body;
    for (int i = 0; i < depth; ++i)
        body += "<n:a xmlns:p" + QByteArray::number(i) + "=\"urn:p\">";
    for (int i = 0; i < depth; ++i)
        body += "</n:a>";
    return envelope(body);
}

// The process CPU time, in milliseconds, of checking the content in pieces
// of `piece` bytes; exits when the verdict is not "complete".
double checkMs(const QByteArray &content, std::size_t piece)
{
    CAnswerXmlCheck check;
    const double start = BenchCpu::processCpuNs();
    check.begin();
    bool accepted = true;
    for (std::size_t at = 0; at < std::size_t(content.size()); at += piece)
        accepted = check.add(content.constData() + at, std::min(piece, std::size_t(content.size()) - at)) && accepted;
    const double ms = (BenchCpu::processCpuNs() - start) / 1e6;
    if (!accepted || !check.isComplete()) {
        std::fprintf(stderr, "the check refused a well-formed content: %s\n", qPrintable(check.reason()));
        std::exit(1);
    }
    check.finish();
    return ms;
}

double medianMs(const QByteArray &content, std::size_t piece)
{
    std::vector<double> runs;
    for (int run = 0; run < Runs; ++run)
        runs.push_back(checkMs(content, piece));
    std::sort(runs.begin(), runs.end());
    return runs[Runs / 2];
}

// The shape of `size` (attributes or depth).
bool measure(const char *name, int size, QByteArray (*make)(int))
{
    const QByteArray content = make(size);
    const double whole = medianMs(content, std::size_t(content.size()));
    const double pieces = medianMs(content, Piece);
    const double ratio = pieces / std::max(whole, 0.001);
    std::printf("  %-40s %8.2f MB %10.1f ms %10.1f ms %7.2f\n", name, double(content.size()) / 1e6, whole, pieces,
        ratio);
    return ratio <= Goal;
}

} // namespace

int main(int argc, char *argv[])
{
    BenchCpu cpu(argc, argv);
    if (!cpu.valid()) {
        std::fprintf(stderr, "%s\n", cpu.error().c_str());
        return 2;
    }
    const int attributes = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int depth = argc > 2 ? std::atoi(argv[2]) : 1000000;
    if (attributes <= 0 || depth <= 0) {
        std::fprintf(stderr, "usage: bench_answerxmlcheck [attributes] [depth] [--cpu=N]\n");
        return 2;
    }
#ifndef NDEBUG
    std::printf("note: a debug build; the goals are for a release build\n");
#endif
    cpu.place(BenchCpu::Placement::Pinned);
    std::printf("%s\n%s\n", BenchCpu::machine().c_str(), cpu.describe(BenchCpu::Placement::Pinned).c_str());
    std::printf("  %-40s %11s %13s %13s %7s\n", "shape (median of 5, process CPU)", "size", "one piece",
        "1 KiB pieces", "ratio");
    char name[96];
    std::snprintf(name, sizeof name, "one start tag of %d attributes", attributes);
    bool met = measure(name, attributes, &manyAttributes);
    std::snprintf(name, sizeof name, "%d nested elements", depth);
    met = measure(name, depth, &deepNesting) && met;
    std::snprintf(name, sizeof name, "%d nested, each declaring a prefix", depth);
    met = measure(name, depth, &deepScopes) && met;
    std::printf("goal: in 1 KiB pieces at most %.0f times the cost in one piece, every shape: %s\n", Goal,
        met ? "met" : "not met");
    return 0;
}
