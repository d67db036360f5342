/*
 * Creates and removes file system entries that are awkward to read, and helps tests exercise them.
 * One helper runs a call on its own thread and frees it from a FIFO if it blocks; a scoped object
 * makes permission bits count for root by editing the thread's effective capabilities.
 */
#include "OddFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <future>
#include <thread>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace PendrelTest {

namespace {

// Both capability numbers lie below 32, so their bits belong to the first data word.
constexpr unsigned OverridingCapabilities
    = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

bool readCapabilities(__user_cap_header_struct &header, __user_cap_data_struct (&data)[2])
{
    // Version 3 of the interface fills two data words, hence the array; pid 0 means the calling
    // thread.
    header = {_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capget, &header, data) == 0;
}

bool setEffective(bool overriding)
{
    __user_cap_header_struct header {};
    __user_cap_data_struct data[2] {};
    if (!readCapabilities(header, data))
        return false;
    // Lowering leaves the permitted set alone, which is what allows raising the bits again later.
    if (overriding)
        data[0].effective |= data[0].permitted & OverridingCapabilities;
    else
        data[0].effective &= ~OverridingCapabilities;
    return syscall(SYS_capset, &header, data) == 0;
}

// Opens the FIFO for writing without waiting and closes it: a reader
// waiting in open() or read() goes on (with end of file).
void letReaderGo(const QByteArray &fifo)
{
    // With O_NONBLOCK the open fails at once when no reader has the FIFO open.
    const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0)
        ::close(fd);
}

} // namespace

bool makeOddFile(OddFile kind, const QString &path)
{
    removeOddFile(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case OddFile::DeviceLink:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case OddFile::Fifo:
        return ::mkfifo(name.constData(), 0600) == 0;
    case OddFile::Directory:
        return QDir().mkpath(path);
    case OddFile::Unreadable: {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write("[General]\nkey=value\n") < 0)
            return false;
        file.close();
        return file.setPermissions({});
    }
    }
    return false;
}

void removeOddFile(const QString &path)
{
    const QFileInfo info(path);
    // Removing an entry needs write and search permission on its folder, which a test may have
    // taken away.
    QFile::setPermissions(info.absolutePath(),
                          QFile::permissions(info.absolutePath()) | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // isDir() follows links, so a link to a directory is removed as a link and the target keeps
    // its content.
    if (info.isDir() && !info.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

bool returnsWithoutWaiting(const QString &fifoPath, const std::function<void()> &call, int timeoutMs)
{
    std::packaged_task<void()> task(call);
    std::future<void> done = task.get_future();
    std::thread thread(std::move(task));
    // Decided before the FIFO is touched, so a call that had to be freed still counts as late.
    const bool prompt = done.wait_for(std::chrono::milliseconds(timeoutMs)) == std::future_status::ready;
    const QByteArray fifo = QFile::encodeName(fifoPath);
    // Repeated because the call may open or read the FIFO more than once.
    while (done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready)
        letReaderGo(fifo);
    thread.join();
    // Rethrows in the caller's thread whatever the call threw.
    done.get();
    return prompt;
}

ScopedFilePermissions::ScopedFilePermissions()
    : m_lowered(setEffective(false))
{ }

ScopedFilePermissions::~ScopedFilePermissions()
{
    if (m_lowered)
        setEffective(true);
}

} // namespace PendrelTest
