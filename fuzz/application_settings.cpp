// The console's start-up settings: its settings file and its command line.
// The input is the settings file's content, then, after a zero byte, the
// command line's arguments, each ended by a zero byte (none: the settings
// file alone is read, as when the console starts without arguments).

#include "CApplication.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "FuzzScratch.h"

#include <QFile>
#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input = FuzzInput::bytes(data, size);
    const qsizetype end = input.indexOf('\0');
    const QByteArray fileContent = end < 0 ? input : input.left(end);

    QFile file(FuzzScratch::instance().freshSettingsStore());
    FuzzCheck::require(file.open(QIODevice::WriteOnly) && file.write(fileContent) == fileContent.size(),
                       "cannot write the settings file");
    file.close();

    QStringList arguments {QStringLiteral("pendrel")};
    if (end >= 0) {
        const QList<QByteArray> fields = input.mid(end + 1).split('\0');
        for (qsizetype i = 0; i + 1 < fields.size(); ++i)
            arguments.append(QString::fromLocal8Bit(fields.at(i)));
    }
    const QMap<QString, QString> settings = CApplication::initializeApplicationSettings(arguments);
    for (const char *key : {"host", "port", "lang", "qss", "version", "resolution", "windowState", "noWindowButton"})
        FuzzCheck::require(settings.contains(QLatin1String(key)), "a start-up setting is missing");
    return 0;
}
