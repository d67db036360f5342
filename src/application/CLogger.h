#pragma once

#include <QString>
#include <QtGlobal>

#include <log4cplus/logger.h>

// The program's only path to its log: configures log4cplus once per process
// and receives every message written through Qt's message functions.
// Static members only; never instantiated.
class CLogger
{
public:
    CLogger() = delete;

    // Configures logging from the properties file, or with the fallback
    // rolling file "<loggerName>.log" in the working directory when the file
    // is missing or leaves the root logger without an appender. Installs the
    // Qt message handler, then writes the messages that Early() kept.
    // Only the first call has an effect.
    static void Init(const QString &propertiesFile, const QString &loggerName);

    static void Debug(const QString &text);
    static void Info(const QString &text);
    static void Warning(const QString &text);
    static void Error(const QString &text);
    static void Fatal(const QString &text);
    // For what may be said before logging is configured (the settings file
    // is read first): logged at once when it is, else kept (the first 200
    // messages) and written to the log by Init.
    static void Early(log4cplus::LogLevel level, const QString &text);

    // Points the "StdLog" appender of a properties file at
    // "<directory>/<loggerName>.log", rewriting the file when needed.
    static void OverrideDefaultFilePath(const QString &directory, const QString &propertiesFile,
                                        const QString &loggerName);

    static log4cplus::Logger m_log4cplusLogger;
    static bool m_bInitialized;

private:
    static void addFallbackAppender(const QString &loggerName);
    static bool configureFromFile(const QString &propertiesFile);
    static void log(log4cplus::LogLevel level, const QString &text);
    static void writeEarlyMessages();
};

// Qt's message handler while logging is configured: logs the message at the
// level matching its type and prints it on the standard output.
void LoggerMsgHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);
