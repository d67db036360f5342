/*
 * Measures the CPU time the calling thread spends reading the access file, the kept show, the
 * diagnostics file and the settings file, one printed row per read. The first three hand their
 * read as a lambda to a shared loop that writes a shape, reads it between two readings of the
 * thread's clock and goes on to the next. The settings file has a loop of its own, as its shapes
 * are built here, filtered by name and read twice. A refused read counts by its time alone, like
 * one that succeeds.
 */
#include "BenchFileReads.h"

#include "CKeptShowFile.h"
#include "CMonitoringInformation.h"
#include "CMonitoringParser.h"
#include "CSettings.h"
#include "CSettingsStore.h"
#include "CShowDetailedInformation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>
#include <ctime>

namespace {

// The directory is made first because QFile does not create one, and WriteOnly truncates, so
// nothing of a longer shape written before stays behind a shorter one.
bool writeFile(const QString &path, const std::string &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly)
        && file.write(content.data(), qint64(content.size())) == qint64(content.size());
}

// The settings file's worst shapes within its bound: what costs Qt's INI
// reader a key, a section or a byte.
std::vector<BenchFileReads::Shape> iniShapes(std::size_t bytes)
{
    // The 64 bytes held back cover the fixed text around the repeated part, such as "[General]\n"
    // and "=v\n" (13 bytes). The bound must be at least 64, or the unsigned difference wraps.
    const std::size_t room = bytes - 64;
    // Joins whole lines while they fit and never cuts one: with a room of 10 bytes, "k=v\n" goes
    // in twice (8 bytes), as a third would make 12. A line must not be empty, or the loop would
    // not end.
    const auto lines = [room](auto line) {
        std::string text;
        for (std::size_t i = 0;; ++i) {
            const std::string next = line(i);
            if (text.size() + next.size() > room)
                return text;
            text += next;
        }
    };
    return {
        {"keys of their own up to the bound",
            "[General]\n" + lines([](std::size_t i) { return "k" + std::to_string(i) + "=v\n"; })},
        {"sections of one key each up to the bound",
            lines([](std::size_t i) { return "[s" + std::to_string(i) + "]\nk=v\n"; })},
        {"the same key again and again up to the bound",
            "[General]\n" + lines([](std::size_t) { return std::string("k=v\n"); })},
        {"comment lines up to the bound", lines([](std::size_t) { return std::string(";c\n"); })},
        {"keys percent-escaped up to the bound",
            "[General]\n" + lines([](std::size_t i) { return "%U00E9" + std::to_string(i) + "=v\n"; })},
        {"one key of a name of the whole size", "[General]\n" + std::string(room, 'k') + "=v\n"},
        {"one value of the whole size", "[General]\nk=" + std::string(room, 'v') + "\n"},
        {"one value of escapes of the whole size",
            "[General]\nk=" + BenchCostlyShapes::repeated("\\x00e9", room) + "\n"},
        {"one value continued over lines of the whole size",
            "[General]\nk=" + BenchCostlyShapes::repeated("v\\\n", room) + "v\n"},
        {"one value of a list of the whole size",
            "[General]\nk=" + BenchCostlyShapes::repeated("v, ", room) + "v\n"},
    };
}

} // namespace

namespace BenchFileReads {

// Time spent waiting or in other threads is not counted, so both readings of a difference must
// come from the same thread.
double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void printRow(const std::string &name, std::size_t bytes, bool read, double cpuMs)
{
    std::printf(
        "  %-60s %7.2f %8s %10.1f\n", name.c_str(), double(bytes) / 1e6, read ? "read" : "refused", cpuMs);
    // Output to a pipe is buffered in blocks; the flush shows each row before the next, perhaps
    // long, read.
    std::fflush(stdout);
}

namespace {

// Writes each shape to the file at path and times `read` of it on this
// thread, a row each; false when a file could not be written or a read took
// longer than the goal. The file goes at the end.
template <typename Read>
bool readEach(const std::vector<Shape> &shapes, const QString &path, const std::string &file, double goalMs,
    const Read &read)
{
    bool within = true;
    for (const Shape &shape : shapes) {
        if (!writeFile(path, shape.document))
            return false;
        const double start = threadCpuMs();
        const bool wasRead = read();
        const double cpuMs = threadCpuMs() - start;
        printRow(file + ": " + shape.name, shape.document.size(), wasRead, cpuMs);
        // One slow shape does not end the loop, so the rest still get their rows.
        within = within && cpuMs <= goalMs;
    }
    QFile::remove(path);
    return within;
}

} // namespace

bool accessFile(const std::vector<Shape> &shapes, const QString &path, double goalMs)
{
    // The settings object is made inside the lambda, so each shape starts with a fresh one and its
    // making and destruction are timed too.
    return readEach(shapes, path, "access file", goalMs, [&path] {
        CSettings settings;
        QString error;
        return settings.OpenFile(path, &error);
    });
}

bool keptShow(const std::vector<Shape> &shapes, const QString &server, double goalMs)
{
    // The shape goes to the path the class derives from the server, since the read is given only
    // the server. Any state but Kept prints as refused.
    return readEach(shapes, CKeptShowFile::filePath(server), "kept show", goalMs, [&server] {
        CShowDetailedInformation show;
        return CKeptShowFile::read(server, show) == CKeptShowFile::State::Kept;
    });
}

bool diagnosticsFile(const std::vector<Shape> &shapes, const QString &path, double goalMs)
{
    return readEach(shapes, path, "diagnostics file", goalMs, [&path] {
        CMonitoringInformation information;
        CMonitoringParser parser(information);
        return parser.readFile(path);
    });
}

bool settingsFile(const std::string &only, double goalMs)
{
    bool within = true;
    const QString path = CSettingsStore::filePath();
    for (const Shape &shape : iniShapes(std::size_t(CSettingsStore::MaxFileSize))) {
        // The name is matched without the ", again" suffix, so a shape gets both its readings or
        // neither.
        if (("settings file: " + shape.name).find(only) == std::string::npos)
            continue;
        if (!writeFile(path, shape.document))
            return false;
        for (const char *when : {"", ", again"}) {
            // As CUtil::readSettingOption reads one; "read" when the store
            // holds every setting of the file.
            bool whole = false;
            const double start = threadCpuMs();
            const QSettings store = CSettingsStore::open(&whole);
            // The value is dropped; only the cost of opening and looking up counts. The store is
            // destroyed after the second clock reading, outside the time taken.
            store.value(QStringLiteral("k"));
            const double cpuMs = threadCpuMs() - start;
            printRow("settings file: " + shape.name + when, shape.document.size(), whole, cpuMs);
            within = within && cpuMs <= goalMs;
        }
    }
    QFile::remove(path);
    return within;
}

} // namespace BenchFileReads
