/*
 * Starts a helper process that mounts a small tmpfs in its own mount namespace and then stays
 * alive as cat, which keeps that namespace in being. The constructor sets m_path only after the
 * helper has reported its mount, so a failed start leaves the path empty and a reason in m_error.
 * fill() and release() work on one file below that path, so they need a mounted object.
 */
#include "SmallFileSystem.h"

#include "PendrelTestMain.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace PendrelTest {

namespace {
const QString FillName = QStringLiteral("fill");
constexpr int WaitMs = 10000;
} // namespace

SmallFileSystem::SmallFileSystem()
{
    // The mount point exists here as an empty folder; in the helper's
    // namespace the file system covers it.
    const QString base = sandboxDirectory().isEmpty() ? QDir::tempPath() : sandboxDirectory();
    const QString point = QDir(base).filePath(QStringLiteral("small-fs-%1").arg(quintptr(this), 0, 16));
    if (!QDir().mkpath(point)) {
        m_error = QStringLiteral("cannot make the mount point %1").arg(point);
        return;
    }
    QStringList arguments;
    // Mounting needs root rights, which another user gets only inside a new user namespace.
    if (::geteuid() != 0)
        arguments << QStringLiteral("--map-root-user");
    // The path is passed as $1, so the shell does not parse its characters. Through exec, cat
    // takes over the shell's process id, which the /proc path below relies on.
    arguments << QStringLiteral("--mount") << QStringLiteral("sh") << QStringLiteral("-c")
              << QStringLiteral("mount -t tmpfs -o size=64k tmpfs \"$1\" && echo mounted && exec cat")
              << QStringLiteral("sh") << point;
    m_helper.start(QStringLiteral("unshare"), arguments);
    if (!m_helper.waitForStarted(WaitMs)) {
        m_error = QStringLiteral("unshare cannot be started: %1").arg(m_helper.errorString());
        return;
    }
    // Ends with a full line or with the helper's exit; after an exit without output the check
    // below fails.
    while (!m_helper.canReadLine() && m_helper.state() == QProcess::Running)
        m_helper.waitForReadyRead(WaitMs);
    if (m_helper.readLine().trimmed() != "mounted") {
        m_helper.waitForFinished(WaitMs);
        m_error = QStringLiteral("no tmpfs can be mounted in a private namespace here (unshare %1): %2")
                      .arg(arguments.join(QLatin1Char(' ')), QString::fromLocal8Bit(m_helper.readAllStandardError()).trimmed());
        return;
    }
    m_path = QStringLiteral("/proc/%1/root%2").arg(m_helper.processId()).arg(point);
}

SmallFileSystem::~SmallFileSystem()
{
    if (m_helper.state() == QProcess::NotRunning)
        return;
    // cat ends with its input, and the namespace with it.
    m_helper.closeWriteChannel();
    if (!m_helper.waitForFinished(WaitMs))
        m_helper.kill();
    m_helper.waitForFinished(WaitMs);
}

bool SmallFileSystem::fill(qint64 leftFree)
{
    QFile file(QDir(m_path).filePath(FillName));
    // Unbuffered, so that a full disk shows in write() itself and not at a later flush.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const QByteArray block(512, 'f');
    while (file.write(block) == block.size()) {
    }
    // A last piece smaller than a block may still fit.
    while (file.write("f", 1) == 1) {
    }
    if (file.error() == QFileDevice::NoError)
        return false;
    // Shrinking the file frees its tail: from 65536 bytes, a leftFree of 4096 leaves 61440. A
    // leftFree above the file's size gives false.
    return leftFree == 0 || (file.size() >= leftFree && file.resize(file.size() - leftFree));
}

bool SmallFileSystem::release()
{
    return QFile::remove(QDir(m_path).filePath(FillName));
}

} // namespace PendrelTest
