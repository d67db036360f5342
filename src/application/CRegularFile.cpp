/*
 * Decides from a file's type and size whether it may be read and, if asked, reads it into memory.
 * Both public entry points run look(), which takes the path through stat, open and fstat, has
 * judge() rule on each of the two stat results, and then reads from the descriptor. The outcome
 * travels in one Content: a refusal or failure sets its status and leaves bytes empty. No state is
 * kept between calls.
 */
#include "CRegularFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString typeName(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a directory");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISCHR(mode))
        return QStringLiteral("a character device");
    if (S_ISBLK(mode))
        return QStringLiteral("a block device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("not a regular file");
}

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Fills the status from the file's state; true when it may be read.
bool judge(const struct stat &info, qint64 maxSize, CRegularFile::Content &content)
{
    // Set before the checks, so a refused directory or oversized file still reports its
    // permissions; the second call overwrites them with those of the file actually opened.
    content.permissions = unsigned(info.st_mode) & 07777u;
    if (!S_ISREG(info.st_mode)) {
        content.status = CRegularFile::Status::NotRegular;
        content.error = QStringLiteral("it is %1, not a regular file").arg(typeName(info.st_mode));
        return false;
    }
    if (qint64(info.st_size) > maxSize) {
        content.status = CRegularFile::Status::TooLarge;
        content.error = QStringLiteral("it is larger than %1 bytes").arg(maxSize);
        return false;
    }
    return true;
}

// Owns the descriptor so that each early return in look() closes it; copying is deleted because
// two owners would close the same number twice.
class Descriptor
{
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    { }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

CRegularFile::Content look(const QString &path, qint64 maxSize, bool readBytes)
{
    CRegularFile::Content content;
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) {
        // A dangling link or a path that runs through a plain file also counts as missing; other
        // failures, such as a directory that denies search, are errors with a reason.
        if (errno == ENOENT || errno == ENOTDIR) {
            content.status = CRegularFile::Status::Missing;
        } else {
            content.status = CRegularFile::Status::Unreadable;
            content.error = QStringLiteral("it cannot be looked at: %1").arg(errorText(errno));
        }
        return content;
    }
    // Not opened at all unless it is a regular file: opening a device may
    // act on it.
    if (!judge(info, maxSize, content))
        return content;
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        content.status = CRegularFile::Status::Unreadable;
        content.error = QStringLiteral("it cannot be opened: %1").arg(errorText(errno));
        return content;
    }
    // What was opened is what is read: it may have been replaced meanwhile.
    if (::fstat(file.get(), &info) != 0) {
        content.status = CRegularFile::Status::Unreadable;
        content.error = QStringLiteral("it cannot be looked at: %1").arg(errorText(errno));
        return content;
    }
    if (!judge(info, maxSize, content))
        return content;
    // Set before reading, so a mere check reports Read with empty bytes; the failures below
    // overwrite it.
    content.status = CRegularFile::Status::Read;
    if (!readBytes)
        return content;
    // Read up to one byte beyond the limit, which tells a file that grew
    // since fstat() beyond it.
    const qsizetype limit = qsizetype(maxSize) + 1;
    // The spare byte lets the end be found without growing: a 10-byte file gets 11, the first read
    // fills 10, the second returns 0. An empty file still gets a buffer of 1.
    content.bytes.resize(qsizetype(info.st_size) + 1);
    qsizetype total = 0;
    while (total < limit) {
        // A full buffer must grow first, since a read of 0 bytes returns 0 and would pass for the
        // end of the file. Doubling always advances because total is at least 1 here.
        if (total == content.bytes.size())
            content.bytes.resize(qMin(limit, 2 * total));
        const ssize_t got = ::read(file.get(), content.bytes.data() + total, size_t(content.bytes.size() - total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            content.status = CRegularFile::Status::Unreadable;
            content.error = QStringLiteral("it cannot be read: %1").arg(errorText(errno));
            content.bytes.clear();
            return content;
        }
        if (got == 0)
            break;
        total += got;
    }
    // With maxSize 100 the loop stops at 101 bytes at most, so 100 passes and 101 is refused.
    if (total > maxSize) {
        content.status = CRegularFile::Status::TooLarge;
        content.error = QStringLiteral("it is larger than %1 bytes").arg(maxSize);
        content.bytes.clear();
        return content;
    }
    content.bytes.truncate(total);
    return content;
}

} // namespace

CRegularFile::Content CRegularFile::read(const QString &path, qint64 maxSize)
{
    return look(path, maxSize, true);
}

CRegularFile::Content CRegularFile::check(const QString &path, qint64 maxSize)
{
    return look(path, maxSize, false);
}
