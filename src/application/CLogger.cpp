#include "CLogger.h"

#include "CFileWriter.h"
#include "CRegularFile.h"
#include "CUtf8TextCheck.h"

#include <QByteArray>
#include <QDebug>
#include <QDir>
#include <QFile>

#include <log4cplus/configurator.h>
#include <log4cplus/fileappender.h>
#include <log4cplus/layout.h>

#include <cstdio>
#include <memory>
#include <utility>

log4cplus::Logger CLogger::m_log4cplusLogger = log4cplus::Logger::getRoot();
bool CLogger::m_bInitialized = false;

namespace {

const long kFallbackMaxFileSize = 5120;
const int kFallbackBackupFiles = 5;
const char kStdLogFileKey[] = "log4cplus.appender.StdLog.File";
// A log configuration is a few lines; a larger file is no configuration.
const qint64 kMaxPropertiesFileSize = 1024 * 1024;

log4cplus::tstring toLogString(const QString &text)
{
    return text.toUtf8().toStdString();
}

// What was logged before logging was configured (the settings file is read
// first), written to the log once it is; the oldest are kept.
constexpr int kMaxEarlyMessages = 200;

struct EarlyMessage
{
    log4cplus::LogLevel level;
    QString text;
};

QList<EarlyMessage> &earlyMessages()
{
    static QList<EarlyMessage> messages;
    return messages;
}

} // namespace

void CLogger::Init(const QString &propertiesFile, const QString &loggerName)
{
    if (m_bInitialized)
        return;
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    qInstallMessageHandler(LoggerMsgHandler);

    // log4cplus reads the file by name: a FIFO in its place would block the
    // start, /dev/zero would be read for ever. Neither is handed to it, nor
    // is a file that is no text log4cplus could read (empty, UTF-16).
    const CRegularFile::Content file = CRegularFile::read(propertiesFile, kMaxPropertiesFileSize);
    if (file.status != CRegularFile::Status::Missing) {
        QString fault = CRegularFile::usable(file.status) ? CUtf8TextCheck::fault(file.bytes, true) : file.error;
        if (fault.isEmpty() && !configureFromFile(propertiesFile))
            fault = QStringLiteral("it gives the root logger no appender that could be made (log4cplus.rootLogger)");
        if (fault.isEmpty()) {
            qInfo() << "LoggerProperties file loaded: " << propertiesFile;
        } else {
            addFallbackAppender(loggerName);
            qInfo() << "LoggerProperties file: " << propertiesFile
                    << " could not be loaded !!.  Added default appender";
            qWarning().noquote() << QStringLiteral("Log configuration %1 is not read - %2 - the log goes to %3.log")
                                        .arg(propertiesFile, fault, loggerName);
        }
    } else {
        addFallbackAppender(loggerName);
        qInfo() << "LoggerProperties file: " << propertiesFile
                << " could not be found !!.  Added default appender";
    }
    m_bInitialized = true;
    writeEarlyMessages();
}

void CLogger::Early(log4cplus::LogLevel level, const QString &text)
{
    if (m_bInitialized) {
        log(level, text);
        return;
    }
    if (earlyMessages().size() < kMaxEarlyMessages)
        earlyMessages().append({level, text});
}

void CLogger::writeEarlyMessages()
{
    const QList<EarlyMessage> messages = std::exchange(earlyMessages(), {});
    for (const EarlyMessage &message : messages)
        log(message.level, message.text);
}

// A file counts as loaded when log4cplus accepted it and the root logger, into
// which every message goes, ended up with at least one appender.
bool CLogger::configureFromFile(const QString &propertiesFile)
{
    try {
        log4cplus::PropertyConfigurator::doConfigure(toLogString(propertiesFile));
    } catch (...) {
        return false;
    }
    return !m_log4cplusLogger.getAllAppenders().empty();
}

void CLogger::addFallbackAppender(const QString &loggerName)
{
    log4cplus::SharedAppenderPtr appender(new log4cplus::RollingFileAppender(
        toLogString(loggerName + QStringLiteral(".log")), kFallbackMaxFileSize, kFallbackBackupFiles,
        true));
    appender->setName(toLogString(loggerName));
    appender->setLayout(std::make_unique<log4cplus::TTCCLayout>(false));
    m_log4cplusLogger.addAppender(appender);
}

void CLogger::log(log4cplus::LogLevel level, const QString &text)
{
    // A level the logger leaves out costs no conversion of the text.
    if (!m_log4cplusLogger.isEnabledFor(level))
        return;
    m_log4cplusLogger.forcedLog(level, toLogString(text), nullptr, -1);
}

void CLogger::Debug(const QString &text)
{
    log(log4cplus::DEBUG_LOG_LEVEL, text);
}

void CLogger::Info(const QString &text)
{
    log(log4cplus::INFO_LOG_LEVEL, text);
}

void CLogger::Warning(const QString &text)
{
    log(log4cplus::WARN_LOG_LEVEL, text);
}

void CLogger::Error(const QString &text)
{
    log(log4cplus::ERROR_LOG_LEVEL, text);
}

void CLogger::Fatal(const QString &text)
{
    log(log4cplus::FATAL_LOG_LEVEL, text);
}

void CLogger::OverrideDefaultFilePath(const QString &directory, const QString &propertiesFile,
                                      const QString &loggerName)
{
    if (directory.isEmpty())
        return;
    QString target = QDir::toNativeSeparators(directory);
    if (!target.endsWith(QDir::separator()))
        target.append(QDir::separator());
    target += loggerName + QStringLiteral(".log");

    QFile file(propertiesFile);
    if (!file.open(QIODevice::ReadOnly))
        return;

    // Bytes, line by line as log4cplus reads them: only the key's lines
    // change, every other byte (a carriage return, a comment in another
    // encoding) stays as it was.
    const QByteArray key(kStdLogFileKey);
    const QByteArray targetBytes = target.toUtf8();
    QList<QByteArray> lines = file.readAll().split('\n');
    bool replaced = false;
    for (QByteArray &line : lines) {
        if (!line.contains(key))
            continue;
        const bool carriageReturn = line.endsWith('\r');
        if ((carriageReturn ? line.chopped(1) : line).endsWith(targetBytes))
            return;
        line = key + '=' + targetBytes + (carriageReturn ? "\r" : "");
        replaced = true;
    }
    if (!replaced)
        return;

    file.close();
    // Replaced whole: on a full disk the old file stays as it was.
    const CFileWriter::Result written = CFileWriter::write(propertiesFile, lines.join('\n'));
    if (!written) {
        Early(log4cplus::WARN_LOG_LEVEL, QStringLiteral("Log properties file %1 could not be written - %2 - the "
                                                        "log file stays where it names")
                                             .arg(propertiesFile, written.reason));
        return;
    }
    for (const QByteArray &line : lines)
        Debug(QString::fromUtf8(line));
}

void LoggerMsgHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    switch (type) {
    case QtDebugMsg:
        CLogger::Debug(message);
        break;
    case QtWarningMsg:
        CLogger::Warning(message);
        break;
    case QtCriticalMsg:
        CLogger::Error(message);
        break;
    case QtFatalMsg:
        CLogger::Fatal(message);
        break;
    case QtInfoMsg:
        CLogger::Info(message);
        break;
    default:
        break;
    }
    const QByteArray line = message.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
}
