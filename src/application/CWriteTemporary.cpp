/*
 * Puts a target's new content into a hidden file beside it and renames that over the target, which
 * keeps its old content until then. create() must succeed before content is written and
 * renameOverTarget() is called; the destructor discards the file unless the rename succeeded. The
 * file's name carries the process id, and a set guarded by a mutex lists the paths this process is
 * writing. From these two, removeLeftovers() tells abandoned files from those still in use.
 */
#include "CWriteTemporary.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <cerrno>
#include <csignal>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QLatin1String Ending(".new-content");
// Also the length isOwnName() asks for; with another value, files already on disk would no longer
// be recognised as leftovers.
constexpr int RandomLength = 6;
constexpr int CreateTries = 100;

// The files this process writes now: not leftovers.
std::mutex g_writingMutex;
// Callers must hold g_writingMutex for as long as they use the reference.
QSet<QString> &writing()
{
    static QSet<QString> paths;
    return paths;
}

void holdPath(const QString &path, bool hold)
{
    std::lock_guard<std::mutex> locker(g_writingMutex);
    if (hold)
        writing().insert(path);
    else
        writing().remove(path);
}

QString randomPart()
{
    static const char Characters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString part;
    for (int i = 0; i < RandomLength; ++i)
        part.append(QLatin1Char(Characters[QRandomGenerator::global()->bounded(int(sizeof(Characters) - 1))]));
    return part;
}

// The target's own path: symbolic links followed, as far as they lead.
QString followedLinks(const QString &path)
{
    // Renaming over a link would replace the link, not its file. If 128 steps do not reach the
    // end, as in a ring of links, the path is returned as given.
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

bool processEnded(qint64 processId)
{
    // Signal 0 only tests for the process. Another user's process gives EPERM, not ESRCH, and so
    // counts as running.
    return ::kill(pid_t(processId), 0) != 0 && errno == ESRCH;
}

} // namespace

CWriteTemporary::CWriteTemporary(const QString &target)
    : m_target(followedLinks(target))
{ }

CWriteTemporary::~CWriteTemporary()
{
    if (!m_inPlace)
        discard();
}

bool CWriteTemporary::create(QString *reason)
{
    const QFileInfo target(m_target);
    struct stat existing {};
    const QByteArray targetName = QFile::encodeName(m_target);
    const bool exists = ::stat(targetName.constData(), &existing) == 0;
    // A target the console may not write stays as it is, though its folder
    // would let a new file take its place.
    if (exists && ::access(targetName.constData(), W_OK) != 0) {
        *reason = qt_error_string(errno);
        return false;
    }
    // Kept readable by the owner alone until the target's permissions are
    // the new file's.
    const mode_t mode = exists ? S_IRUSR | S_IWUSR : 0666;
    // In the target's own folder, since rename() cannot cross file systems. For /data/a.xml and
    // process 812 a path may be /data/.a.xml.812-k3Fz9Q.new-content.
    const QString prefix = QStringLiteral("%1/.%2.%3-").arg(target.path(), target.fileName()).arg(::getpid());
    int handle = -1;
    for (int tries = 0; handle < 0 && tries < CreateTries; ++tries) {
        m_path = prefix + randomPart() + Ending;
        // Listed before the file exists, so that removeLeftovers() on another thread does not take
        // it for a leftover. O_EXCL then makes a taken name fail, and a new random part is tried.
        holdPath(m_path, true);
        handle = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (handle < 0) {
            holdPath(m_path, false);
            if (errno != EEXIST)
                break;
        }
    }
    if (handle < 0) {
        *reason = qt_error_string(errno);
        // An empty path keeps discard() from deleting a file that another writer created.
        m_path.clear();
        return false;
    }
    if (exists && ::fchmod(handle, existing.st_mode & 07777) != 0) {
        *reason = qt_error_string(errno);
        ::close(handle);
        discard();
        return false;
    }
    if (!m_file.open(handle, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        *reason = m_file.errorString();
        ::close(handle);
        discard();
        return false;
    }
    return true;
}

bool CWriteTemporary::renameOverTarget(QString *reason)
{
    // Closed first: a file system that reports a failed write only then
    // keeps the target as it was.
    m_file.close();
    if (m_file.error() != QFileDevice::NoError) {
        *reason = m_file.errorString();
        return false;
    }
    if (::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(m_target).constData()) != 0) {
        *reason = qt_error_string(errno);
        return false;
    }
    m_inPlace = true;
    // Released only after the rename, or removeLeftovers() could delete the file while it still
    // waits to be moved.
    holdPath(m_path, false);
    return true;
}

void CWriteTemporary::discard()
{
    m_file.close();
    if (m_path.isEmpty())
        return;
    ::unlink(QFile::encodeName(m_path).constData());
    holdPath(m_path, false);
    m_path.clear();
}

bool CWriteTemporary::isOwnName(const QString &target, const QString &name, qint64 *processId)
{
    QString targetName;
    qint64 id = 0;
    if (!isOwnName(name, &targetName, &id) || targetName != QFileInfo(target).fileName())
        return false;
    if (processId)
        *processId = id;
    return true;
}

bool CWriteTemporary::isOwnName(const QString &name, QString *targetName, qint64 *processId)
{
    // ".<target's name>.<process id>-<six letters and digits>.new-content"
    if (!name.startsWith(QLatin1Char('.')) || !name.endsWith(Ending))
        return false;
    // From .a.xml.812-k3Fz9Q.new-content this leaves a.xml.812-k3Fz9Q; the last dot, at 5, parts
    // the target's name from 812-k3Fz9Q, so the name may hold dots itself.
    const QString rest = name.mid(1, name.size() - 1 - Ending.size());
    const qsizetype dot = rest.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return false;
    const QString middle = rest.mid(dot + 1);
    const qsizetype dash = middle.indexOf(QLatin1Char('-'));
    if (dash <= 0 || middle.size() - dash - 1 != RandomLength)
        return false;
    for (const QChar c : middle.mid(dash + 1)) {
        if (c.unicode() > 127 || !c.isLetterOrNumber())
            return false;
    }
    bool number = false;
    const qint64 id = middle.left(dash).toLongLong(&number);
    // toLongLong() also takes a plus sign, hence the test of the first character; the check that
    // dash is above zero ensures there is one.
    if (!number || id <= 0 || !middle.left(dash).front().isDigit())
        return false;
    *targetName = rest.left(dot);
    *processId = id;
    return true;
}

int CWriteTemporary::removeLeftovers(const QString &target)
{
    // Follows links as the constructor does, so the search runs in the folder where create() put
    // the files.
    const QFileInfo info(followedLinks(target));
    const QString name = info.fileName();
    return removeLeftovers(info.path(), [&name](const QString &targetName) { return targetName == name; });
}

int CWriteTemporary::removeLeftovers(const QString &folderPath, const std::function<bool(const QString &)> &isTarget)
{
    const QDir folder(folderPath);
    const QStringList candidates = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    int removed = 0;
    for (const QString &name : candidates) {
        QString targetName;
        qint64 processId = 0;
        if (!isOwnName(name, &targetName, &processId) || !isTarget(targetName))
            continue;
        const QString path = folder.filePath(name);
        // This process is still running, so its own files are judged by the list; those of others
        // by whether their process has ended.
        if (processId == ::getpid()) {
            std::lock_guard<std::mutex> locker(g_writingMutex);
            if (writing().contains(path))
                continue;
        } else if (!processEnded(processId)) {
            continue;
        }
        // A regular file only, never what a link points to.
        struct stat entry {};
        if (::lstat(QFile::encodeName(path).constData(), &entry) != 0 || !S_ISREG(entry.st_mode))
            continue;
        if (::unlink(QFile::encodeName(path).constData()) == 0)
            ++removed;
    }
    return removed;
}
