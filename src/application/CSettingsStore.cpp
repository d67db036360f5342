#include "CSettingsStore.h"

#include "CFileStamp.h"
#include "CFileWriter.h"
#include "CIniText.h"
#include "CLogger.h"
#include "CRegularFile.h"
#include "CWindows1252Text.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QStringList>
#include <QtDebug>

#include <memory>

#include <fcntl.h>
#include <sys/file.h>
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

// The lines told in the log after a conversion: so many, each cut to so
// many characters.
constexpr int MaxToldLines = 10;
constexpr int MaxToldLineLength = 80;

// The changed lines as the log tells them: each line's number and its text
// as it reads now, quoted.
QString describeLines(const QString &text, const QList<int> &lines)
{
    const QStringList textLines = text.split(QLatin1Char('\n'));
    QStringList told;
    for (const int line : lines) {
        if (told.size() == MaxToldLines) {
            told.append(QStringLiteral("and %1 more").arg(lines.size() - MaxToldLines));
            break;
        }
        QString lineText = textLines.value(line - 1);
        if (lineText.endsWith(QLatin1Char('\r')))
            lineText.chop(1);
        if (lineText.size() > MaxToldLineLength)
            lineText = lineText.left(MaxToldLineLength) + QStringLiteral("...");
        // Control characters (the bytes Windows-1252 leaves unassigned
        // give some) are shown by their numbers.
        QString shown;
        for (const QChar c : std::as_const(lineText)) {
            if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
                shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                shown += c;
        }
        told.append(QStringLiteral("%1 \"%2\"").arg(line).arg(shown));
    }
    return told.join(QStringLiteral(", "));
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

CSettingsStore::FileText CSettingsStore::prepare(const QString &path, QString *reason, QString *changedLines)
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
    QList<int> strayLines;
    const QString text = CWindows1252Text::fromUtf8OrWindows1252(bytes, &strayLines);
    if (strayLines.isEmpty())
        return FileText::Utf8;
    const CFileWriter::Result converted = CFileWriter::write(path, text.toUtf8());
    if (!converted) {
        if (reason)
            *reason = QStringLiteral("it is in Windows-1252 (Latin-1) and could not be rewritten in UTF-8: %1")
                          .arg(converted.reason);
        return FileText::Refused;
    }
    if (changedLines)
        *changedLines = describeLines(text, strayLines);
    return FileText::ConvertedFromWindows1252;
}

namespace {

// A store on the user's file (path empty) or on the file at path alone.
QSettings storeOn(const QString &path)
{
    return path.isEmpty() ? QSettings(QSettings::IniFormat, QSettings::UserScope, Organisation, Application)
                          : QSettings(path, QSettings::IniFormat);
}

// Reads the user's file (path empty) and those Qt reads beside it, or the
// file at path alone, by `reader`, which the caller keeps: the stores opened
// on them while it lives share what it read. Qt's INI reader marks
// the store with a format error when the file holds a line it skips (a
// line without "=" that is no ";" comment, a byte order mark), and the mark
// stays for the store's life, where save() would take it for a failed
// write: one reader reads the file first (every group of it), and the
// stores opened after it share what it read, with no mark. whole is set
// false when the reader skipped lines or could not read a file.
void readFiles(bool &whole, std::unique_ptr<QSettings> &reader, const QString &path = QString())
{
    reader.reset(path.isEmpty()
                     ? new QSettings(QSettings::IniFormat, QSettings::UserScope, Organisation, Application)
                     : new QSettings(path, QSettings::IniFormat));
    reader->allKeys();
    if (reader->status() != QSettings::NoError)
        whole = false;
    if (reader->status() == QSettings::FormatError) {
        tellOnce(QStringLiteral("Settings file %1 holds lines that are not read as settings (a line without \"=\" "
                                "that is no \";\" comment, or a byte order mark): they are left out when a setting "
                                "is saved")
                     .arg(reader->fileName()),
            false);
    }
}

// The last look at the files and Qt's reading of them, kept while the files
// stay as they were: the store is opened for every setting the GUI reads
// (the login page, a logout, the settings page each read a few), and a
// file read again each time (a settings file at its bound costs Qt's
// reader over half a second) would hold the GUI that long each time.
struct LastRead
{
    enum class Kind { All, Alone, Refused };
    // CFileStamp of the user's file and the fallbacks; empty before the
    // first look.
    QByteArray stamp;
    Kind kind = Kind::All;
    bool whole = true;
    // Holds what Qt read, which the stores opened after it share.
    std::unique_ptr<QSettings> reader;
};

QMutex &lastReadMutex()
{
    static QMutex mutex;
    return mutex;
}

LastRead &lastRead()
{
    static LastRead last;
    return last;
}

// Looks at the user's file as prepare() does and tells what was found; false
// when the file cannot be used.
bool usable(const QString &path)
{
    QString reason;
    QString changedLines;
    switch (CSettingsStore::prepare(path, &reason, &changedLines)) {
    case CSettingsStore::FileText::Utf8:
        return true;
    case CSettingsStore::FileText::ConvertedFromWindows1252:
        tellOnce(QStringLiteral("Settings file %1 was not all UTF-8: the bytes that were not are read as "
                                "Windows-1252 (Latin-1), the rest as UTF-8, and the file is rewritten in UTF-8 - "
                                "check the lines changed: %2")
                     .arg(path, changedLines),
            true);
        return true;
    case CSettingsStore::FileText::Refused:
        tellOnce(QStringLiteral("Settings file %1 cannot be used - %2 - it is left as it is; the settings of this "
                                "run are neither read from it nor saved to it")
                     .arg(path, reason),
            true);
        return false;
    }
    return false;
}

// While it lives, no other console changes the settings in the folder: an
// advisory lock on the folder itself, which takes no space (a lock file
// could take the last block of a full disk). The change goes on without it
// where the folder cannot be locked.
class FolderLock
{
public:
    explicit FolderLock(const QString &folder)
        : m_handle(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (m_handle >= 0)
            ::flock(m_handle, LOCK_EX);
    }
    ~FolderLock()
    {
        if (m_handle >= 0)
            ::close(m_handle); // the lock goes with it
    }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

private:
    int m_handle;
};

// The keys and values of the user's file alone, as Qt reads them; false
// when the file could not be read.
bool readUserFile(const QString &path, QMap<QString, QVariant> &values)
{
    const QSettings file(path, QSettings::IniFormat);
    if (file.status() == QSettings::AccessError)
        return false;
    const QStringList keys = file.allKeys();
    for (const QString &key : keys)
        values.insert(key, file.value(key));
    return file.status() != QSettings::AccessError;
}

void apply(const CSettingsStore::Change &change, QMap<QString, QVariant> &values)
{
    for (const QString &removed : change.removed) {
        values.remove(removed);
        const QString below = removed + QLatin1Char('/');
        for (auto it = values.lowerBound(below); it != values.end() && it.key().startsWith(below);)
            it = values.erase(it);
    }
    for (auto it = change.set.constBegin(); it != change.set.constEnd(); ++it)
        values.insert(it.key(), it.value());
}

// Why a change was not saved to a file that cannot be used; its refusal
// was told when it was looked at.
const QString Unusable = QStringLiteral("the file cannot be used");

// Writes the change to the file; false with the reason when it is not there.
// With trial, the changed file is only tried (CFileWriter::tryWrite): the
// file stays as it is.
bool write(const QString &path, const CSettingsStore::Change &change, QString &failure, bool trial = false,
    CWriteCallOff *callOff = nullptr)
{
    if (!usable(path)) {
        failure = Unusable;
        return false;
    }
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        failure = whyNotWritten(path);
        return false;
    }
    const FolderLock lock(folder);
    QMap<QString, QVariant> values;
    if (!readUserFile(path, values)) {
        failure = QStringLiteral("it could not be read");
        return false;
    }
    const QMap<QString, QVariant> before = values;
    apply(change, values);
    if (values == before && (QFileInfo::exists(path) || values.isEmpty()))
        return true;
    const QByteArray text = CIniText::write(values);
    const CFileWriter::Result written = trial ? CFileWriter::tryWrite(path, text)
                                             : CFileWriter::write(path, text, QFileDevice::Permissions(), callOff);
    if (written)
        return true;
    failure = whyNotWritten(path);
    if (failure == QStringLiteral("writing it failed"))
        failure = written.reason;
    return false;
}

} // namespace

QSettings CSettingsStore::open(bool *whole)
{
    bool unasked = true;
    bool &all = whole ? *whole : unasked;
    all = true;
    const QString path = filePath();
    // The files as they were before they are looked at: a change while
    // they are read is a change.
    const QByteArray stamp = CFileStamp::of(QStringList(path) + fallbackFilePaths());
    QMutexLocker lock(&lastReadMutex());
    LastRead &last = lastRead();
    if (last.stamp.isEmpty() || last.stamp != stamp) {
        // Qt's reading of the files as they were is let go first. Qt reads
        // a file again only when its size or its time of modification (to
        // the millisecond) changed: every file the console's writer puts in
        // place has a later time than the one it replaces (CFileWriter), so
        // each save is read again. A file another program changed in place,
        // keeping its size and setting its old time back, is read as Qt
        // read it before.
        last = LastRead();
        last.whole = true;
        QString fallback;
        QString reason;
        if (!usable(path)) {
            last.whole = false;
            last.kind = LastRead::Kind::Refused;
        } else if (refusedFallback(fallback, reason)) {
            tellOnce(QStringLiteral("Settings file %1 is not read - %2 - the settings come from %3 alone")
                         .arg(fallback, reason, path),
                true);
            last.whole = false;
            last.kind = LastRead::Kind::Alone;
            readFiles(last.whole, last.reader, path);
        } else {
            readFiles(last.whole, last.reader);
        }
        last.stamp = stamp;
    }
    all = last.whole;
    switch (last.kind) {
    case LastRead::Kind::Refused:
        return QSettings(refusedFormat(), QSettings::UserScope, Organisation, Application);
    case LastRead::Kind::Alone:
        return storeOn(path);
    case LastRead::Kind::All:
        break;
    }
    return storeOn(QString());
}

namespace {

// One write of the file at a time, trials included.
QMutex &writingMutex()
{
    static QMutex writing;
    return writing;
}

} // namespace

bool CSettingsStore::trySave(const Change &change)
{
    QMutexLocker oneAtATime(&writingMutex());
    const QString path = filePath();
    QString failure;
    if (write(path, change, failure, true))
        return true;
    if (failure != Unusable)
        tellOnce(QStringLiteral("Settings file %1 cannot take a change - %2").arg(path, failure), true);
    QMutexLocker lock(&stateMutex());
    lastWriteFailure() = failure;
    return false;
}

bool CSettingsStore::save(const Change &change, CWriteCallOff *callOff, QString *failureOut)
{
    QMutexLocker oneAtATime(&writingMutex());
    const QString path = filePath();
    QString failure;
    const bool written = write(path, change, failure, false, callOff);
    if (failureOut)
        *failureOut = failure;
    if (written)
        return true;
    if (failure != Unusable) {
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
