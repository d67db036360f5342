/*
 * Sends Qt's messages both to the program's logger and to the message handler that was active
 * before, and reads the logger's files back for checks. startTestLog() keeps the earlier handler
 * in g_testHandler; logAndForward() then calls the logger first and that handler second. The
 * reading functions work from file names alone and do not need startTestLog().
 */
#include "TestLog.h"

#include "CApplication.h"
#include "CLogger.h"

#include <QFile>
#include <QStringList>

#include <algorithm>

namespace PendrelTest {

namespace {

QtMessageHandler g_testHandler = nullptr;

void logAndForward(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The offscreen platform says so at every window given size hints:
    // hundreds of lines that bury a failing test's own.
    if (message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    LoggerMsgHandler(type, context, message);
    if (g_testHandler)
        g_testHandler(type, context, message);
}

QStringList logFilesOldestFirst(const QString &directory, const QString &loggerName)
{
    const QString base = loggerName + QStringLiteral(".log");
    QStringList backups = QDir(directory).entryList({base + QStringLiteral(".*")}, QDir::Files);
    std::sort(backups.begin(), backups.end(), [&](const QString &a, const QString &b) {
        // Compares the suffixes as numbers, highest first: .10, .2, .1. As text, .10 would land
        // between .2 and .1.
        return a.mid(base.size() + 1).toInt() > b.mid(base.size() + 1).toInt();
    });
    if (QDir(directory).exists(base))
        backups.append(base);
    return backups;
}

} // namespace

void startTestLog()
{
    // Without this return, a second call would store logAndForward as its own target, and the next
    // message would recurse without end.
    if (CLogger::m_bInitialized)
        return;
    // Installing a handler returns the previous one, so this call is how the current handler is
    // read; Qt's default stands in until logAndForward is installed.
    g_testHandler = qInstallMessageHandler(nullptr);
    CLogger::Init(CApplication::defaultApplicationPath(QStringLiteral("pendrel"))
                      + QStringLiteral("/logPendrel.properties"),
                  QStringLiteral("pendrel"));
    qInstallMessageHandler(logAndForward);
}

QString readLogFiles(const QString &directory, const QString &loggerName)
{
    QString contents;
    for (const QString &name : logFilesOldestFirst(directory, loggerName)) {
        QFile file(QDir(directory).filePath(name));
        if (file.open(QIODevice::ReadOnly))
            contents += QString::fromUtf8(file.readAll());
    }
    return contents;
}

bool isAbsentFromLog(const QString &text, const QString &directory, const QString &loggerName)
{
    if (text.isEmpty() || logFilesOldestFirst(directory, loggerName).isEmpty())
        return false;
    return !readLogFiles(directory, loggerName).contains(text);
}

} // namespace PendrelTest
