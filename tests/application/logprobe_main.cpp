// A small program for the logger test: keeps one message said before logging
// is configured, configures logging from the properties file named by its
// first argument, writes one message of every Qt type (one
// of them from a worker thread), configures again, and reports on standard
// error how many appenders the root logger holds.
#include "CLogger.h"

#include <QCoreApplication>
#include <QDebug>

#include <log4cplus/logger.h>

#include <cstdio>
#include <thread>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString propertiesFile = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    CLogger::Early(log4cplus::WARN_LOG_LEVEL, QStringLiteral("probe early message"));
    CLogger::Init(propertiesFile, QStringLiteral("pendrel"));
    qDebug("probe debug message");
    qInfo("probe info message");
    qWarning("probe warning message");
    qCritical("probe critical message");
    std::thread worker([] { qWarning("probe worker message"); });
    worker.join();
    CLogger::Init(propertiesFile, QStringLiteral("pendrel"));

    std::fprintf(stderr, "root appenders: %zu\n",
                 log4cplus::Logger::getRoot().getAllAppenders().size());
    return 0;
}
