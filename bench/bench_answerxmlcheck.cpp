// The well-formedness check of an answer's content (CAnswerXmlCheck) on the
// shapes that cost it most, each fed in pieces of 1 KiB (as a slow server's
// answer arrives) and in one piece: start tags of as many attributes as an
// answer may have, nesting as deep as an answer may go, and such nesting
// where every level declares a namespace prefix and uses one declared at the
// root, each many times over (larger shapes are refused at once: see
// AnswerXmlBounds.h). The check must cost about the same however its bytes
// are cut.
//
// Usage: bench_answerxmlcheck [tags] [nests] [--cpu=N]
//   tags   start tags of the most attributes (default 15 000)
//   nests  nestings of the most depth, one after the other (default 15 000)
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

// The envelope and its Body are two levels.
constexpr int Depth = int(AnswerXmlBounds::MaxDepth) - 2;

QByteArray manyAttributes(int tags)
{
    QByteArray tag = "<n:Status";
    for (std::size_t i = 0; i < AnswerXmlBounds::MaxAttributes; ++i)
        tag += " a" + QByteArray::number(qulonglong(i)) + "=\"1\"";
    tag += "/>";
    return envelope(tag.repeated(tags));
}

QByteArray deepNesting(int nests)
{
    const QByteArray nest = QByteArray("<n:a>").repeated(Depth) + "x" + QByteArray("</n:a>").repeated(Depth);
    return envelope(nest.repeated(nests));
}

// Every level declares a prefix of its own and its name uses the root's.
QByteArray deepScopes(int nests)
{
    QByteArray nest;
    for (int i = 0; i < Depth; ++i)
        nest += "<n:a xmlns:p" + QByteArray::number(i) + "=\"urn:p\">";
    nest += QByteArray("</n:a>").repeated(Depth);
    return envelope(nest.repeated(nests));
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

// The shape of `size` (tags or nests).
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
    const int tags = argc > 1 ? std::atoi(argv[1]) : 15000;
    const int nests = argc > 2 ? std::atoi(argv[2]) : 15000;
    if (tags <= 0 || nests <= 0) {
        std::fprintf(stderr, "usage: bench_answerxmlcheck [tags] [nests] [--cpu=N]\n");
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
    std::snprintf(name, sizeof name, "%d start tags of %zu attributes", tags, AnswerXmlBounds::MaxAttributes);
    bool met = measure(name, tags, &manyAttributes);
    std::snprintf(name, sizeof name, "%d nests %d deep", nests, Depth);
    met = measure(name, nests, &deepNesting) && met;
    std::snprintf(name, sizeof name, "%d nests %d deep, each level a prefix", nests, Depth);
    met = measure(name, nests, &deepScopes) && met;
    std::printf("goal: in 1 KiB pieces at most %.0f times the cost in one piece, every shape: %s\n", Goal,
        met ? "met" : "not met");
    return 0;
}
