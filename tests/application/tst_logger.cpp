/*
 * Checks the program's logging from outside and from inside. configuration() runs the probe
 * program once per data row and judges it by its exit code, its two output streams and the log it
 * leaves in a temporary working directory. The overrideDefaultFilePath tests write a properties
 * file, let CLogger rewrite it and compare the bytes, while secretCheck() tests the helper that
 * searches a log. QtTest runs the slots in the order they are declared, which matters because the
 * last one starts logging in the test process itself.
 */
#include "CFileWriter.h"
#include "CLogger.h"
#include "OddFiles.h"
#include "PendrelTestMain.h"
#include "TestLog.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>

namespace {

// The File entry is relative, so custom.log lands in the probe's working directory, where
// configuration() looks for it. The root level DEBUG lets the debug message through, and
// TTCCLayout produces the line form that ttccLine() matches.
const char kValidProperties[] = "log4cplus.rootLogger=DEBUG, StdLog\n"
                                "log4cplus.appender.StdLog=log4cplus::FileAppender\n"
                                "log4cplus.appender.StdLog.File=custom.log\n"
                                "log4cplus.appender.StdLog.layout=log4cplus::TTCCLayout\n";

// configuration() picks these by index to pair each with its log level, so the order matters:
// debug, info, warning, critical, then the worker thread's message, which is expected at WARN.
const QStringList kProbeMessages = {
    QStringLiteral("probe debug message"),   QStringLiteral("probe info message"),
    QStringLiteral("probe warning message"), QStringLiteral("probe critical message"),
    QStringLiteral("probe worker message"),
};

// Builds a pattern for one whole log line: a run of digits, the thread in brackets, the level, the
// root logger, an empty context and the text. With WARN it accepts "12 [3456] WARN root <> - probe
// worker message".
QString ttccLine(const QString &level, const QString &text)
{
    // The text is escaped so that it matches literally, and the anchors reject a line with
    // anything before or after it.
    return QStringLiteral("^\\d+ \\[\\d+\\] %1 root <> - %2$")
        .arg(level, QRegularExpression::escape(text));
}

// True only if every byte was accepted; a short write or an error (-1) differs from the size. The
// file is closed on return, so another process can read the full contents.
bool writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

} // namespace

class TestLogger : public QObject
{
    Q_OBJECT
private slots:
    // One run of the probe program per properties file: which log it writes,
    // what the first line says, and that every message is logged at its level
    // and printed on the standard output exactly once.
    void configuration_data()
    {
        // A null byte array means that no properties file is made, while a non-null one is written
        // even when it has no bytes.
        QTest::addColumn<QByteArray>("properties");
        QTest::addColumn<int>("odd");
        QTest::addColumn<QString>("logFile");
        QTest::addColumn<QString>("firstLine");
        // Why the file is not read, as the warning says; empty: no warning.
        QTest::addColumn<QString>("reason");

        // The %1 stays in these texts on purpose: the path is known only once configuration() has
        // made its temporary directory, and is filled in there.
        const QString notFound = QStringLiteral(
            "INFO root <> - LoggerProperties file:  \"%1\"  could not be found !!.  Added default appender");
        const QString notLoaded = QStringLiteral(
            "INFO root <> - LoggerProperties file:  \"%1\"  could not be loaded !!.  Added default appender");

        // Any negative value means an ordinary file or none; other values are cast back to
        // PendrelTest::OddFile.
        const int none = -1;
        const QString noRootAppender
            = QStringLiteral("it gives the root logger no appender that could be made (log4cplus.rootLogger)");
        QTest::newRow("missing") << QByteArray() << none << "pendrel.log" << notFound << QString();
        QTest::newRow("garbage") << QByteArray("\x01\x02 this is not = a\nlog4cplus configuration\n")
                                 << none << "pendrel.log" << notLoaded << noRootAppender;
        // The root names an appender here, but its class does not exist, so the root still ends up
        // without one and the fallback log is expected.
        QTest::newRow("unknown appender class")
            << QByteArray("log4cplus.rootLogger=DEBUG, A\n"
                          "log4cplus.appender.A=log4cplus::NoSuchAppender\n")
            << none << "pendrel.log" << notLoaded << noRootAppender;
        // The appender itself is valid but belongs to the logger "other", which does not help the
        // root logger.
        QTest::newRow("root without appender")
            << QByteArray("log4cplus.logger.other=DEBUG, A\n"
                          "log4cplus.appender.A=log4cplus::FileAppender\n"
                          "log4cplus.appender.A.File=other.log\n")
            << none << "pendrel.log" << notLoaded << noRootAppender;
        QTest::newRow("empty") << QByteArray("") << none << "pendrel.log" << notLoaded
                               << QStringLiteral("it is empty");
        // The encoder writes the byte order mark before the first text it encodes, so this file
        // starts with the bytes FF FE.
        QStringEncoder littleEndian(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        QTest::newRow("UTF-16 with byte order mark")
            << QByteArray(littleEndian.encode(QString::fromLatin1(kValidProperties))) << none << "pendrel.log"
            << notLoaded << QStringLiteral("it is not UTF-8 text (it is UTF-16)");
        // Without a mark the encoding can only be told from the bytes: each ASCII character
        // becomes a zero byte followed by the character.
        QStringEncoder bigEndian(QStringConverter::Utf16BE);
        QTest::newRow("UTF-16 without byte order mark")
            << QByteArray(bigEndian.encode(QString::fromLatin1(kValidProperties))) << none << "pendrel.log"
            << notLoaded << QStringLiteral("it is not UTF-8 text (it is UTF-16)");
        QTest::newRow("directory") << QByteArray() << int(PendrelTest::OddFile::Directory) << "pendrel.log"
                                   << notLoaded << QStringLiteral("it is a directory, not a regular file");
        // Neither blocks the start nor is read for ever.
        QTest::newRow("FIFO") << QByteArray() << int(PendrelTest::OddFile::Fifo) << "pendrel.log" << notLoaded
                              << QStringLiteral("it is a FIFO, not a regular file");
        QTest::newRow("link to /dev/zero") << QByteArray() << int(PendrelTest::OddFile::DeviceLink) << "pendrel.log"
                                           << notLoaded << QStringLiteral("it is a character device, not a regular file");
        QTest::newRow("valid") << QByteArray(kValidProperties) << none << "custom.log"
                               << QStringLiteral("INFO root <> - LoggerProperties file loaded:  \"%1\"") << QString();
        // The bytes F6 DF are not valid UTF-8, yet the file must load without a warning. The
        // literal is split before "e" because a hex escape takes in every hex digit that follows,
        // and "\xdfe" would be a single escape.
        QTest::newRow("valid, a comment in Latin-1")
            << QByteArray("# Gr\xf6\xdf" "e\n" + QByteArray(kValidProperties)) << none << "custom.log"
            << QStringLiteral("INFO root <> - LoggerProperties file loaded:  \"%1\"") << QString();
    }
    void configuration()
    {
        QFETCH(QByteArray, properties);
        QFETCH(int, odd);
        QFETCH(QString, logFile);
        QFETCH(QString, firstLine);
        QFETCH(QString, reason);

        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("app")));
        const QString propertiesFile = work.filePath(QStringLiteral("app/logPendrel.properties"));
        // The odd kinds come first because their rows carry null properties too. When neither
        // branch applies, the path stays unused and the probe is started with the name of a file
        // that does not exist.
        if (odd >= 0)
            QVERIFY(PendrelTest::makeOddFile(PendrelTest::OddFile(odd), propertiesFile));
        else if (!properties.isNull())
            QVERIFY(writeFile(propertiesFile, properties));

        // A separate process per row starts with no logging set up, so one configuration cannot
        // leak into the next row.
        QProcess probe;
        probe.setWorkingDirectory(work.path());
        probe.start(QStringLiteral(PENDREL_LOGPROBE), {propertiesFile});
        // A probe that hangs, for example on opening the FIFO, fails here after a minute instead
        // of blocking the test run.
        QVERIFY(probe.waitForFinished(60000));
        // The exit status is checked first, since the exit code means nothing after a crash.
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);

        // The program adds exactly one appender to the root, or none when
        // the file gives the root its own.
        QVERIFY2(probe.readAllStandardError().contains("root appenders: 1\n"), "root appenders");
        // With a configuration of its own the program must not create the fallback log as well.
        if (logFile != QLatin1String("pendrel.log"))
            QVERIFY(!QFile::exists(work.filePath(QStringLiteral("pendrel.log"))));

        // Counting compares whole lines, so a message printed twice, or with a prefix, fails the
        // count of one.
        const QStringList output = QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'));
        for (const QString &message : kProbeMessages)
            QCOMPARE(output.count(message), 1);
        QCOMPARE(output.filter(QStringLiteral("LoggerProperties")).size(), 1);

        QFile log(work.filePath(logFile));
        QVERIFY(log.open(QIODevice::ReadOnly));
        // Dropping empty parts removes the one after the final line break, so the list holds real
        // lines and is empty for an empty log.
        const QStringList lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(!lines.isEmpty());
        QVERIFY2(lines.first().contains(firstLine.arg(propertiesFile)), qPrintable(lines.first()));
        QCOMPARE(lines.filter(QStringLiteral("LoggerProperties")).size(), 1);
        // The refusal is a line apart from the "LoggerProperties" line: none may appear when the
        // row gives no reason, and exactly one otherwise.
        const QStringList refusals = lines.filter(QStringLiteral("Log configuration "));
        if (reason.isEmpty()) {
            QVERIFY2(refusals.isEmpty(), qPrintable(refusals.join(QLatin1Char('\n'))));
        } else {
            QCOMPARE(refusals.size(), 1);
            QVERIFY2(refusals.first().contains(QStringLiteral(" WARN root <> - Log configuration %1 is not read - %2 - ")
                                                   .arg(propertiesFile, reason)),
                     qPrintable(refusals.first()));
        }

        // The early message is looked for in the log only; it is not among kProbeMessages, so the
        // output check above does not cover it.
        const QList<QPair<QString, QString>> levels = {
            {QStringLiteral("DEBUG"), kProbeMessages[0]}, {QStringLiteral("INFO"), kProbeMessages[1]},
            {QStringLiteral("WARN"), kProbeMessages[2]},  {QStringLiteral("ERROR"), kProbeMessages[3]},
            {QStringLiteral("WARN"), kProbeMessages[4]},  {QStringLiteral("WARN"), QStringLiteral("probe early message")},
        };
        // Exactly one match per message also catches a line written twice, as two appenders on the
        // same file would do.
        for (const auto &[level, text] : levels) {
            QVERIFY2(lines.filter(QRegularExpression(ttccLine(level, text))).size() == 1,
                     qPrintable(level + QLatin1Char(' ') + text));
        }
    }

    // The secret check reads the fallback log of the working directory.
    void secretCheck()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        // With no log in the directory the check must not report the text as absent, or a test
        // that never logged would pass.
        QVERIFY(!PendrelTest::isAbsentFromLog(QStringLiteral("s3cr3t"), work.path()));

        QProcess probe;
        probe.setWorkingDirectory(work.path());
        // The named file does not exist, so the probe falls back to pendrel.log in its working
        // directory, as in the "missing" row above.
        probe.start(QStringLiteral(PENDREL_LOGPROBE), {work.filePath(QStringLiteral("none"))});
        QVERIFY(probe.waitForFinished(60000));

        QVERIFY(PendrelTest::isAbsentFromLog(QStringLiteral("s3cr3t"), work.path()));
        QVERIFY(!PendrelTest::isAbsentFromLog(QStringLiteral("probe worker message"), work.path()));
        // An empty search text must never count as absent, even with a log present.
        QVERIFY(!PendrelTest::isAbsentFromLog(QString(), work.path()));
    }

    void overrideDefaultFilePath_data()
    {
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");

        const QByteArray other = "log4cplus.rootLogger=DEBUG, StdLog\n";
        // The new value is the directory, a slash, the base name and ".log": "/var/log/sms" and
        // "pendrel" give /var/log/sms/pendrel.log.
        QTest::newRow("replaced")
            << "/var/log/sms"
            << other + "log4cplus.appender.StdLog.File=old.log\n"
            << other + "log4cplus.appender.StdLog.File=/var/log/sms/pendrel.log\n";
        // The trailing slash of the directory is not doubled, and the spaces around "=" and the
        // missing final line break stay as they are.
        QTest::newRow("already there")
            << "/var/log/sms/"
            << other + "log4cplus.appender.StdLog.File = /var/log/sms/pendrel.log"
            << other + "log4cplus.appender.StdLog.File = /var/log/sms/pendrel.log";
        // A file without the key is left alone; no entry is added.
        QTest::newRow("no key") << "/var/log/sms" << other << other;
        // log4cplus reads a line up to "\n"; a carriage return inside the
        // key makes another key, and the other lines keep every byte.
        QTest::newRow("carriage return inside the key")
            << "/var/log/sms" << other + "log4cplus.appende\rr.StdLog.File=old.log\n"
            << other + "log4cplus.appende\rr.StdLog.File=old.log\n";
        // Only the value is replaced: the carriage return after it, the Latin-1 byte and the
        // unfinished last line all survive.
        QTest::newRow("carriage returns and Latin-1 kept")
            << "/var/log/sms"
            << "# caf\xe9\r\n" + other + "log4cplus.appender.StdLog.File=old.log\r\nlast"
            << "# caf\xe9\r\n" + other + "log4cplus.appender.StdLog.File=/var/log/sms/pendrel.log\r\nlast";
        QTest::newRow("empty directory")
            << QString() << other + "log4cplus.appender.StdLog.File=old.log\n"
            << other + "log4cplus.appender.StdLog.File=old.log\n";
    }
    void overrideDefaultFilePath()
    {
        QFETCH(QString, directory);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);

        QTemporaryDir work;
        const QString path = work.filePath(QStringLiteral("logPendrel.properties"));
        QVERIFY(writeFile(path, before));
        CLogger::OverrideDefaultFilePath(directory, path, QStringLiteral("pendrel"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), after);
    }

    // A rewrite that fails (a full disk) leaves the file as it was.
    void overrideDefaultFilePathKeepsTheFileOnAFailedWrite()
    {
        QTemporaryDir work;
        const QString path = work.filePath(QStringLiteral("logPendrel.properties"));
        const QByteArray before("log4cplus.appender.StdLog.File=old.log\n");
        QVERIFY(writeFile(path, before));
        // This must be a named object: a temporary would be destroyed at the end of its own
        // statement, before the call it is meant to affect.
        const CFileWriter::InjectedFailure full(CFileWriter::Step::Write);
        CLogger::OverrideDefaultFilePath(QStringLiteral("/var/log"), path, QStringLiteral("pendrel"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    void overrideDefaultFilePathCreatesNoFile()
    {
        QTemporaryDir work;
        const QString path = work.filePath(QStringLiteral("logPendrel.properties"));
        CLogger::OverrideDefaultFilePath(QStringLiteral("/var/log"), path, QStringLiteral("pendrel"));
        QVERIFY(!QFile::exists(path));
    }

    // Last: from here on this process logs into the sandbox's pendrel.log,
    // and QtTest still sees the messages.
    void testLogInProcess()
    {
        PendrelTest::startTestLog();
        // The expectation has to be set before the message is sent. QtTest fails the test if the
        // message never reaches it, which proves that it still sees messages after the log has
        // started.
        QTest::ignoreMessage(QtWarningMsg, "in-process warning");
        qWarning("in-process warning");
        QVERIFY(!PendrelTest::isAbsentFromLog(QStringLiteral("in-process warning")));
        QVERIFY(PendrelTest::isAbsentFromLog(QStringLiteral("never written")));
    }
};

PENDREL_TEST_MAIN(TestLogger)
#include "tst_logger.moc"
