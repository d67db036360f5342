#pragma once

#include <QDir>
#include <QString>

namespace PendrelTest {

// Configures the program's logging for this test process (once; without a
// properties file it writes "pendrel.log" in the working directory) and keeps
// QtTest's own message handling, so QTest::ignoreMessage still works.
// Call it from a test function, e.g. initTestCase().
void startTestLog();

// The contents of "<loggerName>.log" and its rolled-over backups
// ("<loggerName>.log.1" ...) in the directory, oldest first.
QString readLogFiles(const QString &directory = QDir::currentPath(),
                     const QString &loggerName = QStringLiteral("pendrel"));

// True when a log exists in the directory and the text occurs nowhere in it.
// Use it to check that secrets such as passwords never reach the log:
// QVERIFY(PendrelTest::isAbsentFromLog(password)). An empty text, or a
// directory without any log, gives false so the check cannot pass vacuously.
bool isAbsentFromLog(const QString &text, const QString &directory = QDir::currentPath(),
                     const QString &loggerName = QStringLiteral("pendrel"));

} // namespace PendrelTest
