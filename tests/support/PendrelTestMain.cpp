#include "PendrelTestMain.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>
#include <ctime>

namespace PendrelTest {

namespace {
QTemporaryDir *g_sandbox = nullptr;
}

QString prepareEnvironment()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "UTC");
    tzset();
    if (!g_sandbox) {
        g_sandbox = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/pendrel-test-XXXXXX"));
        if (!g_sandbox->isValid())
            qFatal("cannot create the test sandbox directory");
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

} // namespace PendrelTest
