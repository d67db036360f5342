#include "CKeptShowFile.h"

#include "CApplication.h"
#include "CFileWriter.h"
#include "CLogger.h"
#include "CRegularFile.h"
#include "CRemoteAccessFactory.h"
#include "CSettingsStore.h"
#include "CShowDetailedInformation.h"
#include "CShowGenerator.h"
#include "CShowContentKey.h"
#include "CShowParser.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QUrl>
#include <QXmlStreamReader>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString FilePrefix = QStringLiteral("Pendrel-kept-show-");
const QString FileSuffix = QStringLiteral(".xml");
// The processing instruction that carries the server copy's content key.
const QString ServerCopyTarget = QStringLiteral("pendrel-server-copy");

// Who kept the show and when.
const QString KeptByTarget = QStringLiteral("pendrel-kept-by");
const QString KeptAtTarget = QStringLiteral("pendrel-kept-at");

// The processing instructions of ours before the document's root element:
// the server copy's content key (empty when there is none or it has
// another form) and who kept the show when.
void readMarks(const QByteArray &document, QString *serverCopy, CKeptShowFile::Keeper *keeper)
{
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::ProcessingInstruction: {
            const QString data = reader.processingInstructionData().trimmed().toString();
            const QStringView target = reader.processingInstructionTarget();
            if (target == ServerCopyTarget && serverCopy)
                *serverCopy = CShowContentKey::isDigest(data) ? data : QString();
            else if (target == KeptByTarget && keeper)
                keeper->operatorName = QUrl::fromPercentEncoding(data.toLatin1());
            else if (target == KeptAtTarget && keeper)
                keeper->keptAt = QDateTime::fromString(data, Qt::ISODate);
            break;
        }
        case QXmlStreamReader::StartElement:
        case QXmlStreamReader::Invalid:
            return;
        default:
            break;
        }
    }
}

// A file that an earlier write left empty or cut short: whitespace alone,
// or a document that ends before its end and whose root, as far as it
// goes, is a show's. Such a file of ours is replaced by the next kept show.
bool isCutShortShow(const QByteArray &bytes)
{
    if (bytes.trimmed().isEmpty())
        return true;
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd()) {
        // The root's name is all that is looked at.
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            if (reader.name() != QLatin1String("ShowPlaylist"))
                return false;
            break;
        }
    }
    while (!reader.atEnd())
        reader.readNext();
    return reader.error() == QXmlStreamReader::PrematureEndOfDocumentError;
}

// One file's refusal is told once: the file is looked at on every login
// (from the reader's thread) and before each write.
void tellRefusedOnce(const QString &path, const QString &reason)
{
    static QMutex guard;
    static QSet<QString> told;
    const QString text = QStringLiteral("Kept show: %1 is not used and left as it is - %2").arg(path, reason);
    QMutexLocker locked(&guard);
    if (told.contains(text))
        return;
    told.insert(text);
    CLogger::Warning(text);
}

// Why a file at the path must not be used; empty when it may (or when
// there is none, which `missing` then says).
QString refusal(const CRegularFile::Content &file, const QString &path, bool *missing)
{
    *missing = file.status == CRegularFile::Status::Missing;
    if (*missing)
        return QString();
    if (file.status != CRegularFile::Status::Read)
        return file.error.isEmpty() ? QStringLiteral("it cannot be read") : file.error;
    if (QFileInfo(path).ownerId() != uint(::geteuid()))
        return QStringLiteral("it belongs to another user");
    return QString();
}

// What tells one file from another at a path: a file put in its place
// (renamed over it) has another inode, one changed in place another size or
// time of change.
struct KeptFileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    qint64 changedNs = 0;
    bool operator==(const KeptFileIdentity &other) const
    {
        return device == other.device && inode == other.inode && size == other.size && changedNs == other.changedNs;
    }
};

// The identity of the file at the path; size -1 when there is none.
KeptFileIdentity keptFileIdentity(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {info.st_dev, info.st_ino, info.st_size,
            qint64(info.st_ctim.tv_sec) * 1000000000 + qint64(info.st_ctim.tv_nsec)};
}

// The kept show's files this process last wrote or read whole, by path: a
// file that is still the one of ours is replaced without being read again.
QMutex keptFilesGuard;
QHash<QString, KeptFileIdentity> keptFilesOfOurs;

void rememberOurs(const QString &path)
{
    const KeptFileIdentity identity = keptFileIdentity(path);
    QMutexLocker locked(&keptFilesGuard);
    if (identity.size >= 0)
        keptFilesOfOurs.insert(path, identity);
    else
        keptFilesOfOurs.remove(path);
}

void forgetOurs(const QString &path)
{
    QMutexLocker locked(&keptFilesGuard);
    keptFilesOfOurs.remove(path);
}

bool isStillOurs(const QString &path)
{
    const KeptFileIdentity identity = keptFileIdentity(path);
    QMutexLocker locked(&keptFilesGuard);
    const auto known = keptFilesOfOurs.constFind(path);
    return identity.size >= 0 && known != keptFilesOfOurs.constEnd() && *known == identity;
}

} // namespace

QString CKeptShowFile::currentServer()
{
    if (!CApplication::m_accessManager)
        return QString();
    return QUrl(CApplication::m_accessManager->getEndpoint()).host().toLower();
}

QString CKeptShowFile::filePath(const QString &server)
{
    const QString folder = QFileInfo(CSettingsStore::filePath()).absolutePath();
    return folder + QLatin1Char('/') + FilePrefix + QString::fromLatin1(QUrl::toPercentEncoding(server)) + FileSuffix;
}

CKeptShowFile::Reading CKeptShowFile::readFile(const QString &path)
{
    Reading reading;
    const CRegularFile::Content file = CRegularFile::read(path, MaxFileSize);
    bool missing = false;
    QString why = refusal(file, path, &missing);
    if (missing)
        return reading;
    if (why.isEmpty()) {
        CShowParser parser(&reading.show);
        parser.setSource(path);
        parser.setBounds(CXmlIntake::KeptShow);
        // The bytes as the text of UTF-8 they are meant to be (a sequence
        // that is not read as a replacement character).
        if (!parser.readUtf8Text(file.bytes))
            why = QStringLiteral("it holds no show document the console reads - ") + parser.refusal();
    }
    if (!why.isEmpty()) {
        tellRefusedOnce(path, why);
        reading.show = CShowDetailedInformation();
        reading.state = State::Refused;
        reading.reason = why;
        return reading;
    }
    reading.state = State::Kept;
    readMarks(file.bytes, &reading.serverCopy, &reading.keeper);
    rememberOurs(path);
    return reading;
}

CKeptShowFile::State CKeptShowFile::read(const QString &server, CShowDetailedInformation &show, QString *reason,
                                         QString *serverCopy, Keeper *keeper)
{
    if (server.isEmpty())
        return State::None;
    Reading reading = readFile(filePath(server));
    if (reading.state == State::Refused && reason)
        *reason = reading.reason;
    if (reading.state != State::Kept)
        return reading.state;
    show = reading.show;
    if (serverCopy)
        *serverCopy = reading.serverCopy;
    if (keeper)
        *keeper = reading.keeper;
    return State::Kept;
}

QString CKeptShowFile::showInLog(const QString &title)
{
    return title.isEmpty() ? QStringLiteral("untitled show") : QStringLiteral("show \"%1\"").arg(title);
}

bool CKeptShowFile::write(const QString &server, const CShowDetailedInformation &show, const QString &serverCopy,
                          const QString &operatorName, QString *reason)
{
    if (server.isEmpty()) {
        if (reason)
            *reason = QStringLiteral("no server is known");
        return false;
    }
    return writeFile(filePath(server), show, serverCopy, operatorName, reason);
}

bool CKeptShowFile::writeFile(const QString &path, const CShowDetailedInformation &show, const QString &serverCopy,
                              const QString &operatorName, QString *reason, CWriteCallOff *callOff)
{
    const auto fail = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    // A file that is not ours to read is not ours to replace either; one of
    // ours that an earlier write left empty or cut short is. The file this
    // process wrote or read last is not read again while it stays as it
    // was.
    const Reading before = isStillOurs(path) ? Reading() : readFile(path);
    if (before.state == State::Refused) {
        const QString &why = before.reason;
        const CRegularFile::Content file = CRegularFile::read(path, MaxFileSize);
        bool missing = false;
        if (!refusal(file, path, &missing).isEmpty() || !isCutShortShow(file.bytes))
            return fail(why);
        CLogger::Warning(
            QStringLiteral("Kept show: %1 was left empty or cut short by an earlier write: it is replaced").arg(path));
    }
    QString document;
    CShowGenerator().generateShow(&show, document);
    // Never a show the console would not open again, nor so a file the
    // next login would refuse to read.
    const QString tooLarge = CShowGenerator::refusal(document);
    if (!tooLarge.isEmpty()) {
        CLogger::Error(QStringLiteral("Kept show: the %1 is not kept - %2")
                           .arg(showInLog(show.getContentTitleText()), tooLarge));
        return fail(tooLarge);
    }
    // Right after the XML declaration, before the root element.
    const qsizetype declarationEnd = document.indexOf(QStringLiteral("?>"));
    if (declarationEnd > 0) {
        QString marks = QStringLiteral("<?%1 %2?>")
                            .arg(KeptAtTarget, QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
        if (!operatorName.isEmpty()) {
            marks += QStringLiteral("<?%1 %2?>")
                         .arg(KeptByTarget, QString::fromLatin1(QUrl::toPercentEncoding(operatorName)));
        }
        if (CShowContentKey::isDigest(serverCopy))
            marks += QStringLiteral("<?%1 %2?>").arg(ServerCopyTarget, serverCopy);
        document.insert(declarationEnd + 2, marks);
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return fail(QStringLiteral("its folder cannot be made"));
    const CFileWriter::Result written
        = CFileWriter::write(path, document.toUtf8(), QFileDevice::ReadOwner | QFileDevice::WriteOwner, callOff);
    if (!written) {
        CLogger::Error(QStringLiteral("Kept show: %1 could not be written - %2").arg(path, written.reason));
        return fail(written.reason);
    }
    rememberOurs(path);
    CLogger::Info(QStringLiteral("Kept show: the %1 kept for the next login in %2")
                      .arg(showInLog(show.getContentTitleText()), path));
    return true;
}

void CKeptShowFile::remove(const QString &server)
{
    if (!server.isEmpty())
        removeFile(filePath(server));
}

int CKeptShowFile::removeLeftovers()
{
    return CFileWriter::removeLeftovers(QFileInfo(CSettingsStore::filePath()).absolutePath(),
        [](const QString &name) { return name.startsWith(FilePrefix) && name.endsWith(FileSuffix); });
}

void CKeptShowFile::removeFile(const QString &path)
{
    bool missing = false;
    const QString why = refusal(CRegularFile::check(path, MaxFileSize), path, &missing);
    if (missing)
        return;
    if (!why.isEmpty()) {
        tellRefusedOnce(path, why);
        return;
    }
    forgetOurs(path);
    if (QFile::remove(path))
        CLogger::Info(QStringLiteral("Kept show: %1 removed, the show was saved or discarded").arg(path));
    else
        CLogger::Warning(QStringLiteral("Kept show: %1 could not be removed").arg(path));
}
