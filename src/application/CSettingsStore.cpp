#include "CSettingsStore.h"

#include "CLogger.h"
#include "CRegularFile.h"
#include "CWindows1252Text.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>
#include <QtDebug>

#include <fcntl.h>
#include <unistd.h>

namespace {

const QString Organisation = QStringLiteral("Vorna");
const QString Application = QStringLiteral("Pendrel");
const QString Extension = QStringLiteral(".ini");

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

// The path of an INI store as Qt makes it (QSettings::setPath included),
// without opening one: opening reads the files. A store of the refused
// format is in the same folders under the same names, with its own
// extension, and reads nothing.
QString pathOf(QSettings::Scope scope, const QString &application)
{
    QString path = QSettings(refusedFormat(), scope, Organisation, application).fileName();
    path.chop(QStringLiteral(".refused").size());
    return path + Extension;
}

bool isUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    Q_UNUSED(text);
    return !decoder.hasError();
}

QMutex &stateMutex()
{
    static QMutex mutex;
    return mutex;
}

// Says the text in the log, unless it was said before: the store is opened
// for every call, and one file's state is told once. The settings file is
// read before the log is set up: what is said then goes to the standard
// error through Qt's messages and is kept for the log until it is set up.
void tellOnce(const QString &text, bool warning)
{
    {
        static QSet<QString> told;
        QMutexLocker lock(&stateMutex());
        if (told.contains(text))
            return;
        told.insert(text);
    }
    // Once the log is set up, Qt's messages reach it.
    if (!CLogger::m_bInitialized)
        CLogger::Early(warning ? log4cplus::WARN_LOG_LEVEL : log4cplus::INFO_LOG_LEVEL, text);
    if (warning)
        qWarning().noquote() << text;
    else
        qInfo().noquote() << text;
}

QString &lastWriteFailure()
{
    static QString failure;
    return failure;
}

bool writableByUs(const QString &path)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
}

// Why a store on the file could not be written, as far as can be told.
QString whyNotWritten(const QString &path)
{
    const QFileInfo file(path);
    if (file.exists() && !writableByUs(path))
        return QStringLiteral("the file is not writable");
    if (!writableByUs(file.absolutePath()))
        return QStringLiteral("its folder %1 is not writable").arg(file.absolutePath());
    return QStringLiteral("writing it failed");
}

// The first fallback file that Qt must not read, with the reason; none when
// every one is missing or a regular file of bounded size.
bool refusedFallback(QString &path, QString &reason)
{
    for (const QString &fallback : CSettingsStore::fallbackFilePaths()) {
        const CRegularFile::Content file = CRegularFile::check(fallback, CSettingsStore::MaxFileSize);
        if (file.status == CRegularFile::Status::Read || file.status == CRegularFile::Status::Missing)
            continue;
        path = fallback;
        reason = file.error;
        return true;
    }
    return false;
}

} // namespace

QString CSettingsStore::filePath()
{
    return pathOf(QSettings::UserScope, Application);
}

QStringList CSettingsStore::fallbackFilePaths()
{
    return {pathOf(QSettings::UserScope, QString()), pathOf(QSettings::SystemScope, Application),
        pathOf(QSettings::SystemScope, QString())};
}

CSettingsStore::FileText CSettingsStore::prepare(const QString &path, QString *reason)
{
    const CRegularFile::Content file = CRegularFile::read(path, MaxFileSize);
    if (file.status == CRegularFile::Status::Missing)
        return FileText::Utf8;
    if (file.status != CRegularFile::Status::Read) {
        if (reason)
            *reason = file.error;
        return FileText::Refused;
    }
    const QByteArray &bytes = file.bytes;
    if (bytes.contains('\0')) {
        if (reason)
            *reason = QStringLiteral("it is not text in UTF-8 or Windows-1252 (it holds NUL bytes, as UTF-16 does)");
        return FileText::Refused;
    }
    if (isUtf8(bytes))
        return FileText::Utf8;
    QSaveFile converted(path);
    if (!converted.open(QIODevice::WriteOnly)
        || converted.write(CWindows1252Text::toUnicode(bytes).toUtf8()) < 0 || !converted.commit()) {
        if (reason)
            *reason = QStringLiteral("it is in Windows-1252 (Latin-1) and could not be rewritten in UTF-8: %1")
                          .arg(converted.errorString());
        return FileText::Refused;
    }
    return FileText::ConvertedFromWindows1252;
}

QSettings CSettingsStore::open()
{
    const QString path = filePath();
    QString reason;
    switch (prepare(path, &reason)) {
    case FileText::Utf8:
        break;
    case FileText::ConvertedFromWindows1252:
        tellOnce(QStringLiteral("Settings file %1 was not UTF-8: read as Windows-1252 (Latin-1) and rewritten in "
                                "UTF-8")
                     .arg(path),
            false);
        break;
    case FileText::Refused:
        tellOnce(QStringLiteral("Settings file %1 cannot be used - %2 - it is left as it is; the settings of this "
                                "run are neither read from it nor saved to it")
                     .arg(path, reason),
            true);
        return QSettings(refusedFormat(), QSettings::UserScope, Organisation, Application);
    }
    QString fallback;
    if (refusedFallback(fallback, reason)) {
        tellOnce(QStringLiteral("Settings file %1 is not read - %2 - the settings come from %3 alone")
                     .arg(fallback, reason, path),
            true);
        return QSettings(path, QSettings::IniFormat);
    }
    return QSettings(QSettings::IniFormat, QSettings::UserScope, Organisation, Application);
}

bool CSettingsStore::save(QSettings &settings)
{
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    const QString path = filePath();
    QString failure;
    if (settings.format() == refusedFormat()) {
        // Its refusal was told when it was opened.
        failure = QStringLiteral("the file cannot be used");
    } else {
        failure = whyNotWritten(path);
        tellOnce(QStringLiteral("Settings file %1 could not be written - %2 - settings changed in this run are "
                                "not kept")
                     .arg(path, failure),
            true);
    }
    QMutexLocker lock(&stateMutex());
    lastWriteFailure() = failure;
    return false;
}

QString CSettingsStore::writeFailure()
{
    QMutexLocker lock(&stateMutex());
    return lastWriteFailure();
}
