#include "CSettingsStore.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QStringDecoder>
#include <QtDebug>

namespace {

const QString Organisation = QStringLiteral("Vorna");
const QString Application = QStringLiteral("Pendrel");

// A settings file larger than this is no hand-edited INI file: refused
// rather than read whole.
constexpr qint64 MaxFileSize = 4 * 1024 * 1024;

// The store that stands in for a refused file: reads nothing, and every
// write fails, so that nothing reaches the disk.
bool readNothing(QIODevice &, QSettings::SettingsMap &)
{
    return true;
}

bool writeNothing(QIODevice &, const QSettings::SettingsMap &)
{
    return false;
}

QSettings::Format refusedFormat()
{
    static const QSettings::Format format
        = QSettings::registerFormat(QStringLiteral("refused"), readNothing, writeNothing);
    return format;
}

bool isUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    Q_UNUSED(text);
    return !decoder.hasError();
}

// Says the text through Qt's messages, unless it was the last one said: the
// store is opened for every call, and one file's state is told once. (The
// settings file is read before the log is set up; Qt's messages reach the
// log once it is, the standard error before.)
void tellOnce(const QString &text, bool warning)
{
    static QMutex mutex;
    static QString lastTold;
    {
        QMutexLocker lock(&mutex);
        if (text == lastTold)
            return;
        lastTold = text;
    }
    if (warning)
        qWarning().noquote() << text;
    else
        qInfo().noquote() << text;
}

} // namespace

QString CSettingsStore::filePath()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, Organisation, Application).fileName();
}

CSettingsStore::FileText CSettingsStore::prepare(const QString &path, QString *reason)
{
    QFile file(path);
    if (!file.exists())
        return FileText::Utf8;
    if (file.size() > MaxFileSize) {
        if (reason)
            *reason = QStringLiteral("it is larger than %1 bytes").arg(MaxFileSize);
        return FileText::Refused;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        // Qt cannot read it either; it reports that itself.
        return FileText::Utf8;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    if (bytes.contains('\0')) {
        if (reason)
            *reason = QStringLiteral("it is not text in UTF-8 or Latin-1 (it holds NUL bytes, as UTF-16 does)");
        return FileText::Refused;
    }
    if (isUtf8(bytes))
        return FileText::Utf8;
    QSaveFile converted(path);
    if (!converted.open(QIODevice::WriteOnly)
        || converted.write(QString::fromLatin1(bytes).toUtf8()) < 0 || !converted.commit()) {
        if (reason)
            *reason = QStringLiteral("it is in Latin-1 and could not be rewritten in UTF-8: %1")
                          .arg(converted.errorString());
        return FileText::Refused;
    }
    return FileText::ConvertedFromLatin1;
}

QSettings CSettingsStore::open()
{
    const QString path = filePath();
    QString reason;
    switch (prepare(path, &reason)) {
    case FileText::Utf8:
        break;
    case FileText::ConvertedFromLatin1:
        tellOnce(QStringLiteral("Settings file %1 was not UTF-8: read as Latin-1 and rewritten in UTF-8").arg(path),
                false);
        break;
    case FileText::Refused:
        tellOnce(QStringLiteral("Settings file %1 cannot be used - %2 - it is left as it is; the settings of this "
                               "run are neither read from it nor saved to it")
                    .arg(path, reason),
                true);
        return QSettings(refusedFormat(), QSettings::UserScope, Organisation, Application);
    }
    return QSettings(QSettings::IniFormat, QSettings::UserScope, Organisation, Application);
}
