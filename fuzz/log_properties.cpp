// The log configuration as the console reads it: the rewrite of the
// "StdLog" appender's file in a properties file of the application
// directory. A file without that key stays as it was; in a rewritten one
// every line without the key keeps its bytes, and the key's lines name the
// log file in the given directory.

#include "CLogger.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "FuzzScratch.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzScratch &scratch = FuzzScratch::instance();
    const QString path = scratch.writeFile(QStringLiteral("log4cplus.properties"), data, size);
    const QString directory = scratch.applicationDirectory() + QStringLiteral("logs");
    CLogger::OverrideDefaultFilePath(directory, path, QStringLiteral("pendrel"));

    QFile file(path);
    FuzzCheck::require(file.open(QIODevice::ReadOnly), "the properties file is gone");
    const QByteArray after = file.readAll();
    const QByteArray before = FuzzInput::bytes(data, size);
    const QByteArray key = "log4cplus.appender.StdLog.File";
    if (!before.contains(key)) {
        FuzzCheck::require(after == before, "a properties file without the key was changed");
    } else if (after != before) {
        const QList<QByteArray> linesBefore = before.split('\n');
        const QList<QByteArray> linesAfter = after.split('\n');
        FuzzCheck::require(linesAfter.size() == linesBefore.size(), "the rewrite changed the number of lines");
        const QByteArray wanted = key + '=' + directory.toUtf8() + "/pendrel.log";
        for (qsizetype i = 0; i < linesBefore.size(); ++i) {
            if (!linesBefore.at(i).contains(key))
                FuzzCheck::require(linesAfter.at(i) == linesBefore.at(i), "the rewrite changed a line without the key");
            else
                FuzzCheck::require(linesAfter.at(i) == wanted || linesAfter.at(i) == wanted + '\r',
                                   "a rewritten line does not name the log file");
        }
    }
    return 0;
}
