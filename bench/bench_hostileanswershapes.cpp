// The command thread's time on one main-status answer of a hostile shape,
// read through the server adapter from the simulator in process: a start tag
// of many attributes (gSOAP's own parse of attributes is quadratic), the same
// after a comment, a CDATA section or a processing instruction (where the
// full XML reader takes over from the quick scan), deep nesting, as many
// elements as the size limit holds each with many attributes, or with one,
// or with none (gSOAP compares each with every field of the status record),
// and elements whose attributes all have names of their own (gSOAP looks up
// each attribute among every name it has met in the answer). Every answer
// is sent whole at once, and the time is the reading's. Then a composition
// list whose one item holds as many elements as the size limit holds, none
// of which the reader knows (a list answer's elements have no bound of
// their own). Then the documents answers carry as text: a selected show and
// a schedule nesting 20 000, 40 000, 100 000 and a million elements or
// holding 250 000, beside a real show and schedule of 2 000 entries, and a
// show as large as a show's document may be (200 000 elements, or a real
// one of 8 MiB); and
// the kept show's file read at login on the kept show reader's thread (time
// to read or refuse, goal 1 s): nesting 100 000 and 590 000 elements (4 MB),
// more elements than a kept show holds, a real show of 1 000 clips and one
// of 8 MiB. Then
// what costs a parse a node as an element does (BenchCostlyShapes): the
// status answer of comments, processing instructions, CDATA sections or
// elements declaring a namespace up to 60 MB, of one comment of 60 MB, of
// white space between its elements up to 60 MB, and of comments up to the
// bound of markup that carries nothing the reader reads; the show an answer carries
// (GetShow), the schedule, the error message map, the error messages and
// the server's settings document, the access file (read as the settings read
// it) and the kept show at the worst shapes of these each bound lets
// through (as many as its count of nodes allows, the smallest and filling
// its size; one construct of its whole size) and one node beyond, each with
// its verdict and the reading thread's time. Last, for comparison, a real
// list of a large library: the simulator's 40 000 compositions.
//
// Then the shapes of BenchDocumentShapes (character and entity references,
// white space, long names, the most attributes, nesting to the depth bound
// again and again, thousands of namespace prefixes in scope) in the status
// answer up to 60 MB, and the status answer of 30 MB of empty elements in
// UTF-16 of either byte order; in the documents answers carry, the access
// file, the kept show and the diagnostics file at each one's bounds, the
// files also in each encoding a file may be in; and the settings file at
// its worst shapes within its bound, read as the GUI thread reads a
// setting (BenchFileReads).
//
// Usage: bench_hostileanswershapes [--cpu=N] [--only=TEXT] [--costly-only]
// --only=TEXT measures only the shapes whose row names hold TEXT.
// Prints, per shape, the answer's size, the call's result, its wall time and
// the calling thread's CPU time, and the process's peak resident memory so
// far. Goal: every hostile shape read or refused in at most 1 s of the
// command thread's time, its CPU time (the wall time also holds the
// simulator's making and encrypting the answer before its first byte, on
// the same CPU); the real list has no goal. Pin it (taskset -c 6 or
// --cpu=N) and build in Release to measure.

#include "BenchContentSeed.h"
#include "BenchCostlyShapes.h"
#include "BenchCpu.h"
#include "BenchDocumentShapes.h"
#include "BenchFileReads.h"
#include "CCplInformation.h"
#include "CErrorMessageInformation.h"
#include "CErrorMessageMap.h"
#include "CKeptShowFile.h"
#include "CMainStatus.h"
#include "CScheduledShowsInformation.h"
#include "CSettings.h"
#include "CShowDetailedInformation.h"
#include "CSimCannedBody.h"
#include "CSimFault.h"
#include "CSimRawAnswer.h"
#include "CSimUtf16Answer.h"
#include "CWebServiceProxy.h"
#include "CXmlIntake.h"
#include "SimTestServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <log4cplus/logger.h>
#include <log4cplus/nullappender.h>

#include <sys/resource.h>

#include <cstdio>
#include <ctime>
#include <string>

namespace {

constexpr double GoalMs = 1000;
// A file read on the GUI thread.
constexpr double KeptGoalMs = 1000;

std::string statusAnswer()
{
    return CSimCannedBody::valueAt("GetMainStatus", {"status", "AuditoriumName"}, "Auditorium 1");
}

// `content` within the status record.
std::string withinStatus(const std::string &content)
{
    std::string body = statusAnswer();
    body.insert(body.find("<ns1:status>") + std::string("<ns1:status>").size(), content);
    return body;
}

// ` a0="1" a1="1" ...`
std::string attributes(int count)
{
    std::string text;
    text.reserve(std::size_t(count) * 11);
    for (int i = 0; i < count; ++i)
        text += " a" + std::to_string(i) + "=\"1\"";
    return text;
}

// The status record's start tag carries `count` attributes, after `before`
// (a comment, ...) in its place.
std::string manyAttributes(int count, const std::string &before = std::string())
{
    std::string body = statusAnswer();
    const std::size_t at = body.find("<ns1:status>");
    body.insert(at + std::string("<ns1:status").size(), attributes(count));
    body.insert(at, before);
    return body;
}

// `depth` elements nested within the status record.
std::string deepNesting(int depth)
{
    std::string body = statusAnswer();
    std::string nested;
    nested.reserve(std::size_t(depth) * 7);
    for (int i = 0; i < depth; ++i)
        nested += "<a>";
    for (int i = 0; i < depth; ++i)
        nested += "</a>";
    body.insert(body.find("<ns1:status>") + std::string("<ns1:status>").size(), nested);
    return body;
}

// Elements of `perElement` attributes each within the status record, up to
// about `bytes` of answer.
std::string manyElementsOfAttributes(int perElement, std::size_t bytes)
{
    std::string body = statusAnswer();
    const std::string element = "<a" + attributes(perElement) + "/>";
    std::string elements;
    elements.reserve(bytes + element.size());
    while (elements.size() + element.size() + body.size() < bytes)
        elements += element;
    body.insert(body.find("<ns1:status>") + std::string("<ns1:status>").size(), elements);
    return body;
}

// Elements of `perElement` attributes each, every attribute of a name of
// its own, within the status record, up to about `bytes` of answer.
std::string elementsOfNewNames(int perElement, std::size_t bytes)
{
    std::string body = statusAnswer();
    std::string elements;
    int name = 0;
    while (elements.size() + body.size() < bytes) {
        elements += "<a";
        for (int i = 0; i < perElement; ++i)
            elements += " n" + std::to_string(name++) + "=\"1\"";
        elements += "/>";
    }
    body.insert(body.find("<ns1:status>") + std::string("<ns1:status>").size(), elements);
    return body;
}

// `depth` elements nested within the root element `root`, or `count`
// empty ones.
std::string nestedDocument(const std::string &root, int depth)
{
    std::string document = "<" + root + ">";
    for (int i = 0; i < depth; ++i)
        document += "<a>";
    for (int i = 0; i < depth; ++i)
        document += "</a>";
    return document + "</" + root + ">";
}

std::string manyElementsDocument(const std::string &root, int count)
{
    std::string document = "<" + root + ">";
    for (int i = 0; i < count; ++i)
        document += "<a/>";
    return document + "</" + root + ">";
}

// A real show of `clips` clips, or schedule of `shows` shows.
std::string realShow(int clips)
{
    std::string document = "<ShowPlaylist><Id>show-1</Id><ContentTitleText>Evening</ContentTitleText><ClipList>";
    for (int i = 0; i < clips; ++i)
        document += "<Clip><Type>cpl</Type><Id>urn:uuid:" + std::to_string(i)
                    + "</Id><ContentTitleText>Feature</ContentTitleText><DurationInMilliseconds>600000"
                      "</DurationInMilliseconds><DurationInFrames>14400</DurationInFrames><ContentKind>feature"
                      "</ContentKind><CueList><Cue><OffsetInMilliseconds>0</OffsetInMilliseconds><Name>Lights"
                      "</Name></Cue></CueList></Clip>";
    return document + "</ClipList></ShowPlaylist>";
}

// A real show as large as a show's document may be: clips as realShow()
// writes them up to the bound, blank space for the rest.
std::string realShowAtItsBound()
{
    const std::string end = "</ClipList></ShowPlaylist>";
    const std::string clip = realShow(1).substr(realShow(0).size() - end.size());
    const std::string oneClip = clip.substr(0, clip.size() - end.size());
    std::string document = realShow(0).substr(0, realShow(0).size() - end.size());
    const std::size_t bound = std::size_t(CXmlIntake::Show.bytes);
    while (document.size() + oneClip.size() + end.size() <= bound)
        document += oneClip;
    document.append(bound - document.size() - end.size(), ' ');
    return document + end;
}

std::string realSchedule(int shows)
{
    std::string document = "<SmsSchedule><ScheduledShows>";
    for (int i = 0; i < shows; ++i)
        document += "<ScheduledShow><ScheduleId>s" + std::to_string(i)
                    + "</ScheduleId><ShowTitle>Evening</ShowTitle><StartDate>2026-01-01T20:00:00</StartDate>"
                      "<DurationInSeconds>7200</DurationInSeconds></ScheduledShow>";
    return document + "</ScheduledShows></SmsSchedule>";
}

// The document as an answer carries it in a text field.
std::string escaped(const std::string &document)
{
    std::string text;
    text.reserve(document.size() * 2);
    for (const char c : document) {
        if (c == '<')
            text += "&lt;";
        else if (c == '>')
            text += "&gt;";
        else if (c == '&')
            text += "&amp;";
        else
            text += c;
    }
    return text;
}

double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

long peakResidentMb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace

int main(int argc, char *argv[])
{
    BenchCpu cpu(argc, argv);
    if (!cpu.valid()) {
        std::fprintf(stderr, "bench_hostileanswershapes: %s\n", cpu.error().c_str());
        return 2;
    }
    cpu.place(BenchCpu::Placement::Pinned);
    // The kept show's file lies beside the settings file: in a folder of
    // the bench's own.
    QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path()));
    QCoreApplication app(argc, argv);
    // The adapter's log lines are not part of the measurement.
    log4cplus::Logger::getRoot().addAppender(log4cplus::SharedAppenderPtr(new log4cplus::NullAppender));

    SimTestServer server;
    if (!server.started()) {
        std::fprintf(stderr, "the simulator did not start: %s\n", server.error().c_str());
        return 1;
    }
    QTemporaryDir directory;
    const QString passwordFile = directory.filePath(QStringLiteral("monitor-password"));
    QFile file(passwordFile);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(QByteArray::fromStdString(SimTestServer::MonitorPassword));
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString endpoint = QStringLiteral("https://localhost:%1").arg(server.port());
    const QString caFile = QString::fromStdString(SimTestServer::pkiFile("cacert.pem"));
    CWebServiceProxy adapter(endpoint, caFile, true, QString(), QString(), QString(), passwordFile);
    // Long enough waits that the reading's whole cost shows, not a time-out.
    adapter.setTimeOut(120, 120);

    std::printf("bench_hostileanswershapes: %s, %s\n", cpu.describe(BenchCpu::Placement::Pinned).c_str(),
                BenchCpu::machine().c_str());
    std::printf("  %-52s %9s %6s %10s %10s %8s\n", "shape", "MB", "result", "wall ms", "thread ms", "peak MB");
    const struct
    {
        const char *name;
        std::string (*make)();
    } shapes[] = {
        {"a plain status answer", [] { return statusAnswer(); }},
        {"30 000 attributes on one tag", [] { return manyAttributes(30000); }},
        {"100 000 attributes on one tag", [] { return manyAttributes(100000); }},
        {"a comment, then 30 000 attributes", [] { return manyAttributes(30000, "<!-- c -->"); }},
        {"a comment, then 100 000 attributes", [] { return manyAttributes(100000, "<!-- c -->"); }},
        // Of white space: text there is refused at once as text the reader
        // would pass over, before the attributes.
        {"a CDATA section, then 30 000 attributes", [] { return manyAttributes(30000, "<![CDATA[ ]]>"); }},
        {"a processing instruction, then 30 000 attributes", [] { return manyAttributes(30000, "<?pi c?>"); }},
        {"elements of 64 attributes up to 60 MB", [] { return manyElementsOfAttributes(64, 60u << 20); }},
        {"elements of 16 attributes up to 60 MB", [] { return manyElementsOfAttributes(16, 60u << 20); }},
        {"elements of one attribute up to 60 MB", [] { return manyElementsOfAttributes(1, 60u << 20); }},
        {"empty elements up to 60 MB", [] { return manyElementsOfAttributes(0, 60u << 20); }},
        {"elements of 64 attributes of new names, 1 MB", [] { return elementsOfNewNames(64, 1u << 20); }},
        {"elements of 4 attributes of new names, 1 MB", [] { return elementsOfNewNames(4, 1u << 20); }},
        {"1 000 000 nested elements", [] { return deepNesting(1000000); }},
        {"8 000 000 nested elements", [] { return deepNesting(8000000); }},
        {"comments up to 60 MB", [] { return withinStatus(BenchCostlyShapes::repeated("<!-- c -->", 60u << 20)); }},
        {"processing instructions up to 60 MB",
         [] { return withinStatus(BenchCostlyShapes::repeated("<?p d?>", 60u << 20)); }},
        {"CDATA sections of white space up to 60 MB",
         [] { return withinStatus(BenchCostlyShapes::repeated("<![CDATA[ ]]>", 60u << 20)); }},
        {"elements declaring a namespace up to 60 MB",
         [] { return withinStatus(BenchCostlyShapes::repeated("<a xmlns:p=\"urn:p\"/>", 60u << 20)); }},
        {"one comment of 60 MB", [] { return withinStatus("<!--" + std::string(60u << 20, 'c') + "-->"); }},
        {"white space between elements up to 60 MB", [] { return withinStatus(std::string(60u << 20, ' ')); }},
        {"comments up to 16 MB (the bound of such markup)",
         [] { return withinStatus(BenchCostlyShapes::repeated("<!-- c -->", (16u << 20) - 4096)); }},
    };
    const bool costlyOnly = argc > 1 && std::string(argv[argc - 1]) == "--costly-only";
    std::string only;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]).rfind("--only=", 0) == 0)
            only = std::string(argv[i]).substr(7);
    }
    const auto selected = [&only](const std::string &name) { return name.find(only) != std::string::npos; };
    // The shapes whose rows, named after `reader`, are selected.
    const auto selectedOf
        = [&selected](const std::string &reader, std::vector<BenchCostlyShapes::Shape> all) {
              std::vector<BenchCostlyShapes::Shape> chosen;
              for (BenchCostlyShapes::Shape &shape : all) {
                  if (selected(reader + shape.name))
                      chosen.push_back(std::move(shape));
              }
              return chosen;
          };
    // A row per shape: its name, the answer, and whether the answer is sent
    // as it stands or whole as this HTTP response.
    struct Row
    {
        std::string name;
        std::string body;
        bool response = false;
    };
    std::vector<Row> rows;
    for (const auto &shape : shapes) {
        const std::string name = shape.name;
        if (costlyOnly && name.find("60 MB") == std::string::npos && name.find("16 MB") == std::string::npos)
            continue;
        if (selected(name))
            rows.push_back({name, shape.make()});
    }
    const auto inStatus
        = [&](const std::string &name) { return !costlyOnly && selected(name + " up to 60 MB"); };
    for (BenchCostlyShapes::Shape &shape : BenchDocumentShapes::answerContents(60u << 20, inStatus))
        rows.push_back({shape.name + " up to 60 MB", withinStatus(shape.document)});
    for (const bool bigEndian : {false, true}) {
        const std::string name
            = std::string("empty elements up to 30 MB in UTF-16 ") + (bigEndian ? "BE" : "LE");
        if (!costlyOnly && selected(name)) {
            const std::string body = withinStatus(BenchCostlyShapes::repeated("<a/>", 30u << 20));
            rows.push_back(
                {name, CSimUtf16Answer::response(CSimRawAnswer::soapContent(body), bigEndian, false), true});
        }
    }
    bool withinGoal = true;
    for (const Row &row : rows) {
        const std::string &body = row.body;
        server.sim.faults().clear();
        server.sim.faults().add(
            "GetMainStatus", row.response ? CSimFault::rawPieces({body}, 0) : CSimFault::rawBody(body));
        CMainStatus status;
        QElapsedTimer wall;
        const double cpuStart = threadCpuMs();
        wall.start();
        const int result = adapter.getMainStatus(&status);
        const double wallMs = double(wall.nsecsElapsed()) / 1e6;
        const double cpuMs = threadCpuMs() - cpuStart;
        std::printf("  %-52s %9.2f %6d %10.1f %10.1f %8ld\n", row.name.c_str(), double(body.size()) / 1e6,
            result, wallMs, cpuMs, peakResidentMb());
        std::fflush(stdout);
        withinGoal = withinGoal && cpuMs <= GoalMs;
        // The next shape on a connection of its own, the session kept.
        server.sim.faults().clear();
        adapter.getMainStatus(&status);
    }
    // A list answer has no bound on its elements: one item of as many
    // elements as the size limit holds, the reader knowing none of them,
    // and, for comparison, a real list of a large library (no goal), both
    // read by an operator.
    CWebServiceProxy operatorAdapter(endpoint, caFile, true, QStringLiteral("alice"),
                                     QString::fromStdString(SimTestServer::AlicePassword), QString());
    operatorAdapter.setTimeOut(120, 120);
    const auto readList = [&](const char *name, double bytes, bool goal) {
        CCplInformation cpls;
        QElapsedTimer wall;
        const double cpuStart = threadCpuMs();
        wall.start();
        const int result = operatorAdapter.getCplList(&cpls);
        const double wallMs = double(wall.nsecsElapsed()) / 1e6;
        const double cpuMs = threadCpuMs() - cpuStart;
        std::printf("  %-52s %9.2f %6d %10.1f %10.1f %8ld\n", name, bytes / 1e6, result, wallMs, cpuMs,
                    peakResidentMb());
        std::fflush(stdout);
        if (goal)
            withinGoal = withinGoal && cpuMs <= GoalMs;
        return result == 0 ? cpls.getCplList()->size() : -1;
    };
    if (selected("a list item of empty elements up to 60 MB")) {
        std::string item = "<ns1:CplInformation><ns1:Id>urn:uuid:1</ns1:Id>";
        item.reserve(60u << 20);
        while (item.size() < (60u << 20))
            item += "<a/>";
        item += "</ns1:CplInformation>";
        const std::string body = CSimCannedBody::hugeList("GetCplList", "list", item, 1);
        server.sim.faults().clear();
        server.sim.faults().add("GetCplList", CSimFault::rawBody(body));
        readList("a list item of empty elements up to 60 MB", double(body.size()), true);
        server.sim.faults().clear();
    }

    // Documents an answer carries as text, read by an operator.
    const struct
    {
        const char *name;
        const char *operation;
        std::string (*make)();
    } documents[] = {
        {"a selected show nesting 20 000 elements", "GetSelectedShow",
         [] { return nestedDocument("ShowPlaylist", 20000); }},
        {"a selected show nesting 40 000 elements", "GetSelectedShow",
         [] { return nestedDocument("ShowPlaylist", 40000); }},
        {"a selected show nesting 100 000 elements", "GetSelectedShow",
         [] { return nestedDocument("ShowPlaylist", 100000); }},
        {"a selected show nesting 1 000 000 elements", "GetSelectedShow",
         [] { return nestedDocument("ShowPlaylist", 1000000); }},
        {"a selected show of 250 000 elements", "GetSelectedShow",
         [] { return manyElementsDocument("ShowPlaylist", 250000); }},
        {"a real selected show of 2 000 clips", "GetSelectedShow", [] { return realShow(2000); }},
        {"a selected show of 200 000 elements (its bound)", "GetSelectedShow",
         [] { return manyElementsDocument("ShowPlaylist", int(CXmlIntake::Show.elements)); }},
        {"a real selected show of 8 MiB (its bound)", "GetSelectedShow", [] { return realShowAtItsBound(); }},
        {"a schedule nesting 20 000 elements", "GetSchedule", [] { return nestedDocument("SmsSchedule", 20000); }},
        {"a schedule nesting 40 000 elements", "GetSchedule", [] { return nestedDocument("SmsSchedule", 40000); }},
        {"a schedule nesting 1 000 000 elements", "GetSchedule",
         [] { return nestedDocument("SmsSchedule", 1000000); }},
        {"a schedule of 250 000 elements", "GetSchedule", [] { return manyElementsDocument("SmsSchedule", 250000); }},
        {"a real schedule of 2 000 shows", "GetSchedule", [] { return realSchedule(2000); }},
    };
    for (const auto &document : documents) {
        if (costlyOnly)
            break;
        if (!selected(document.name))
            continue;
        const std::string body
            = CSimCannedBody::valueAt(document.operation, {"data"}, escaped(document.make()));
        server.sim.faults().clear();
        server.sim.faults().add(document.operation, CSimFault::rawBody(body));
        QElapsedTimer wall;
        const double cpuStart = threadCpuMs();
        wall.start();
        int result = 0;
        if (std::string(document.operation) == "GetSchedule") {
            CScheduledShowsInformation schedule;
            result = operatorAdapter.getSchedule(0, 86400, &schedule, 0);
        } else {
            CShowDetailedInformation show;
            result = operatorAdapter.getSelectedShow(&show);
        }
        const double wallMs = double(wall.nsecsElapsed()) / 1e6;
        const double cpuMs = threadCpuMs() - cpuStart;
        std::printf("  %-52s %9.2f %6d %10.1f %10.1f %8ld\n", document.name, double(body.size()) / 1e6, result,
                    wallMs, cpuMs, peakResidentMb());
        std::fflush(stdout);
        withinGoal = withinGoal && cpuMs <= GoalMs;
    }
    server.sim.faults().clear();
    std::printf("  goal: every hostile shape and document within %.0f ms of the command thread: %s\n", GoalMs,
                withinGoal ? "met" : "NOT met");

    // The kept show's file, read at login on the kept show reader's thread.
    const struct
    {
        const char *name;
        std::string (*make)();
    } keptFiles[] = {
        {"a kept show nesting 100 000 elements", [] { return nestedDocument("ShowPlaylist", 100000); }},
        {"a kept show nesting 590 000 elements", [] { return nestedDocument("ShowPlaylist", 590000); }},
        {"a kept show of 800 001 elements",
            [] { return manyElementsDocument("ShowPlaylist", int(CXmlIntake::KeptShow.elements)); }},
        {"a real kept show of 1 000 clips", [] { return realShow(1000); }},
        {"a real kept show of 8 MiB (a show's bound)", [] { return realShowAtItsBound(); }},
    };
    bool keptWithinGoal = true;
    const QString keptServer = QStringLiteral("bench.example");
    QDir().mkpath(QFileInfo(CKeptShowFile::filePath(keptServer)).absolutePath());
    for (const auto &kept : keptFiles) {
        if (costlyOnly)
            break;
        if (!selected(kept.name))
            continue;
        const std::string content = kept.make();
        QFile keptFile(CKeptShowFile::filePath(keptServer));
        if (!keptFile.open(QIODevice::WriteOnly) || keptFile.write(content.data(), qint64(content.size())) < 0)
            return 1;
        keptFile.close();
        CShowDetailedInformation show;
        QElapsedTimer wall;
        const double cpuStart = threadCpuMs();
        wall.start();
        const CKeptShowFile::State state = CKeptShowFile::read(keptServer, show);
        const double wallMs = double(wall.nsecsElapsed()) / 1e6;
        const double cpuMs = threadCpuMs() - cpuStart;
        std::printf("  %-52s %9.2f %6s %10.1f %10.1f %8ld\n", kept.name, double(content.size()) / 1e6,
                    state == CKeptShowFile::State::Kept ? "read" : "refus", wallMs, cpuMs, peakResidentMb());
        std::fflush(stdout);
        keptWithinGoal = keptWithinGoal && cpuMs <= KeptGoalMs;
        QFile::remove(keptFile.fileName());
    }
    std::printf("  goal: every kept show file read or refused within %.0f ms of its thread: %s\n", KeptGoalMs,
                keptWithinGoal ? "met" : "NOT met");

    // What costs a parse a node, and the rest of the worst shapes each
    // bound lets through (BenchDocumentShapes): in the documents answers
    // carry, read on the command thread, and in the files, read on the
    // thread that reads them; the files also in every encoding they may be
    // in, the shapes of most text and of most markup at half their bound.
    std::printf("  %-60s %7s %8s %10s\n", "document, file", "MB", "verdict", "thread ms");
    // Of the shapes of BenchDocumentShapes, made only when a row of them is
    // selected, its name after the reader's (as "GetShow: ") or within an
    // encoding's row.
    const auto worstShapes = [&selectedOf, &only, costlyOnly](const std::string &reader,
                                 const std::string &root, const CXmlIntake::Bounds &bounds) {
        std::vector<BenchCostlyShapes::Shape> shapes
            = BenchCostlyShapes::documents(root, std::size_t(bounds.bytes), bounds.elements);
        if (costlyOnly)
            return selectedOf(reader, shapes);
        const auto wanted = [&](const std::string &name) {
            return (reader + name).find(only) != std::string::npos || only.find(name) != std::string::npos;
        };
        for (BenchCostlyShapes::Shape &shape : BenchDocumentShapes::documents(
                 root, std::size_t(bounds.bytes), bounds.elements, bounds.attributedElements, wanted))
            shapes.push_back(std::move(shape));
        const auto encoded = [&](const std::string &name) {
            return name.find("entity references") == 0
                || name.find("elements of 64 attributes") != std::string::npos;
        };
        for (const BenchCostlyShapes::Shape &half :
            BenchDocumentShapes::documents(root, std::size_t(bounds.bytes) / 2, bounds.elements,
                bounds.attributedElements, [&](const std::string &name) {
                    return encoded(name) && (wanted(name) || only.find(" (half), ") != std::string::npos);
                })) {
            for (BenchCostlyShapes::Shape &encoded :
                BenchDocumentShapes::encodings(half.name + " (half)", half.document))
                shapes.push_back(std::move(encoded));
        }
        return selectedOf(reader, shapes);
    };
    bool costlyWithinGoal = true;
    const struct
    {
        const char *operation;
        const char *root;
        CXmlIntake::Bounds bounds;
    } carriers[] = {{"GetShow", "ShowPlaylist", CXmlIntake::Show},
        {"GetSchedule", "SmsSchedule", CXmlIntake::Carried},
        {"GetErrorMessageMap", "ErrorsDefinition", CXmlIntake::Carried},
        {"GetErrorMessages", "ErrorMessages", CXmlIntake::Carried},
        {"GetSettings", "SmsSettings", CXmlIntake::Carried}};
    for (const auto &carrier : carriers) {
        for (const BenchCostlyShapes::Shape &shape :
            worstShapes(std::string(carrier.operation) + ": ", carrier.root, carrier.bounds)) {
            // Answers carry text: no byte-order mark of a file's.
            if (shape.name.find("UTF-") != std::string::npos)
                continue;
            const std::string body
                = CSimCannedBody::valueAt(carrier.operation, {"data"}, escaped(shape.document));
            server.sim.faults().clear();
            server.sim.faults().add(carrier.operation, CSimFault::rawBody(body));
            const double cpuStart = threadCpuMs();
            int result = 0;
            const std::string operation = carrier.operation;
            if (operation == "GetSchedule") {
                CScheduledShowsInformation schedule;
                result = operatorAdapter.getSchedule(0, 86400, &schedule, 0);
            } else if (operation == "GetErrorMessageMap") {
                CErrorMessageMap map;
                result = operatorAdapter.getErrorMessageMap(map);
            } else if (operation == "GetErrorMessages") {
                CErrorMessageInformation messages;
                result = operatorAdapter.getErrorMessages(QStringLiteral("Status"), &messages);
            } else if (operation == "GetSettings") {
                bool enabled = false;
                result = operatorAdapter.isDownloadCertificateEnabled(enabled);
            } else {
                CShowDetailedInformation show;
                result = operatorAdapter.getShow(QStringLiteral("show-1"), &show);
            }
            const double cpuMs = threadCpuMs() - cpuStart;
            BenchFileReads::printRow(std::string(carrier.operation) + ": " + shape.name,
                shape.document.size(), result == 0, cpuMs);
            costlyWithinGoal = costlyWithinGoal && cpuMs <= GoalMs;
        }
    }
    server.sim.faults().clear();
    QTemporaryDir files;
    costlyWithinGoal
        = BenchFileReads::accessFile(worstShapes("access file: ", "UserAccess", CXmlIntake::OnGuiThread),
              files.filePath(QStringLiteral("user_accessmanagement.xml")), GoalMs)
        && costlyWithinGoal;
    costlyWithinGoal
        = BenchFileReads::keptShow(
              worstShapes("kept show: ", "ShowPlaylist", CXmlIntake::KeptShow), keptServer, KeptGoalMs)
        && costlyWithinGoal;
    if (!costlyOnly) {
        costlyWithinGoal = BenchFileReads::diagnosticsFile(
                               worstShapes("diagnostics file: ", "diagnostics", CXmlIntake::File),
                               files.filePath(QStringLiteral("Diagnostic.xml")), GoalMs)
            && costlyWithinGoal;
        costlyWithinGoal = BenchFileReads::settingsFile(only, GoalMs) && costlyWithinGoal;
    }
    std::printf(
        "  goal: every document and file of these shapes read or refused within %.0f ms of its thread: %s\n",
                GoalMs, costlyWithinGoal ? "met" : "NOT met");
    if (costlyOnly)
        return 0;

    if (!selected("a real list of 40 000 compositions (no goal)"))
        return 0;
    const int compositions = 40000;
    BenchContentSeed::compositions(server.sim, compositions);
    if (readList("a real list of 40 000 compositions (no goal)", 0, false) != compositions) {
        std::printf("  the list was not read whole\n");
        return 1;
    }
    return 0;
}
