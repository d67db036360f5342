/*
 * Prepares an isolated process environment for a test and keeps the table that maps test names to
 * entry functions. Static initialisers fill the table before main(), and lookups read it
 * afterwards. The sandbox directory is shared by the whole process and removed at exit.
 */
#include "PendrelTestMain.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>

namespace PendrelTest {

namespace {
QTemporaryDir *g_sandbox = nullptr;

// Filled by static initialisers: built on first use, whatever their order.
std::map<std::string, TestEntry> &testEntries()
{
    static std::map<std::string, TestEntry> entries;
    return entries;
}
} // namespace

QString prepareEnvironment()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "UTC");
    // Makes the C library take up the changed TZ now.
    tzset();
    // A repeated call keeps the same directory but sets the variables and the working directory
    // again.
    if (!g_sandbox) {
        g_sandbox = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/pendrel-test-XXXXXX"));
        if (!g_sandbox->isValid())
            qFatal("cannot create the test sandbox directory");
        // Deleting the object removes the directory; the reset pointer makes sandboxDirectory()
        // return an empty string from then on.
        std::atexit([] {
            delete g_sandbox;
            g_sandbox = nullptr;
        });
    }
    const QString path = g_sandbox->path();
    QDir(path).mkpath(QStringLiteral("config"));
    QDir(path).mkpath(QStringLiteral("app"));
    qputenv("HOME", path.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (path + QStringLiteral("/config")).toLocal8Bit());
    qputenv("PENDREL_APP_DIR", (path + QStringLiteral("/app")).toLocal8Bit());
    QDir::setCurrent(path);
    return path;
}

QString sandboxDirectory()
{
    return g_sandbox ? g_sandbox->path() : QString();
}

bool registerTest(const char *sourceFile, TestEntry entry)
{
    // "tests/ui/tst_grid.cpp" becomes "tst_grid". The folder is cut first, so a dot in a folder
    // name is not taken for the extension.
    std::string name(sourceFile);
    const std::size_t folderEnd = name.find_last_of('/');
    if (folderEnd != std::string::npos)
        name.erase(0, folderEnd + 1);
    const std::size_t extension = name.rfind('.');
    if (extension != std::string::npos)
        name.erase(extension);
    // emplace() keeps the existing entry, so a duplicate name would otherwise drop a test
    // silently.
    if (!testEntries().emplace(name, entry).second)
        qFatal("two tests of one runner are named %s", name.c_str());
    return true;
}

TestEntry registeredTest(const char *name)
{
    const auto found = testEntries().find(name);
    return found == testEntries().end() ? nullptr : found->second;
}

// The names come out sorted, as the map orders them.
QStringList registeredTestNames()
{
    QStringList names;
    for (const auto &entry : testEntries())
        names << QString::fromStdString(entry.first);
    return names;
}

} // namespace PendrelTest
