#include "CFileWriter.h"

#include "CWriteCallOff.h"
#include "CWriteTemporary.h"

#include <QFile>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The step a test makes fail (-1: none) and the error number it fails with.
std::atomic<int> g_failingStep {-1};
std::atomic<int> g_failingError {0};

bool injected(CFileWriter::Step step, int *error)
{
    if (g_failingStep.load() != int(step))
        return false;
    *error = g_failingError.load();
    return true;
}

// The step a test holds writes at (-1: none), and how many wait there.
std::mutex g_holdMutex;
std::condition_variable g_holdChanged;
int g_heldStep = -1;
QString g_heldPath;
int g_waiting = 0;

void waitIfHeld(CFileWriter::Step step, const QString &path)
{
    std::unique_lock<std::mutex> locker(g_holdMutex);
    if (g_heldStep != int(step) || (!g_heldPath.isEmpty() && g_heldPath != path))
        return;
    ++g_waiting;
    g_holdChanged.notify_all();
    g_holdChanged.wait(locker, [step] { return g_heldStep != int(step); });
    --g_waiting;
}

constexpr long NanosecondsPerMillisecond = 1000000;
constexpr long NanosecondsPerSecond = 1000000000;

// The time a millisecond after t.
timespec millisecondAfter(timespec t)
{
    t.tv_nsec += NanosecondsPerMillisecond;
    if (t.tv_nsec >= NanosecondsPerSecond) {
        t.tv_nsec -= NanosecondsPerSecond;
        ++t.tv_sec;
    }
    return t;
}

bool earlier(const timespec &a, const timespec &b)
{
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// A reader that keeps what it read while the file's size and modification
// time (to the millisecond) stay the same, as Qt's settings reader does,
// must see every new file as new: the new file's time is made at least a
// millisecond later than the old one's when the clock did not move on so
// far. Only the time is set; a failure leaves it as it was.
void keepTimeLater(int handle, const QString &path, const struct stat &written)
{
    struct stat old {};
    if (::stat(QFile::encodeName(path).constData(), &old) != 0)
        return;
    const timespec later = millisecondAfter(old.st_mtim);
    if (!earlier(written.st_mtim, later))
        return;
    const timespec times[2] = {{0, UTIME_OMIT}, later};
    ::futimens(handle, times);
}

} // namespace

CFileWriter::InjectedFailure::InjectedFailure(Step step, int error)
{
    g_failingError = error;
    g_failingStep = int(step);
}

CFileWriter::InjectedFailure::~InjectedFailure()
{
    g_failingStep = -1;
}

CFileWriter::HeldStep::HeldStep(Step step, const QString &path)
{
    std::lock_guard<std::mutex> locker(g_holdMutex);
    g_heldStep = int(step);
    g_heldPath = path;
}

CFileWriter::HeldStep::~HeldStep()
{
    release();
}

bool CFileWriter::HeldStep::waitUntilHeld(int timeoutMs)
{
    std::unique_lock<std::mutex> locker(g_holdMutex);
    return g_holdChanged.wait_for(locker, std::chrono::milliseconds(timeoutMs), [] { return g_waiting > 0; });
}

void CFileWriter::HeldStep::release()
{
    std::lock_guard<std::mutex> locker(g_holdMutex);
    g_heldStep = -1;
    g_holdChanged.notify_all();
}

QString CFileWriter::calledOffReason()
{
    return QStringLiteral("it was called off before it was written whole");
}

int CFileWriter::removeLeftovers(const QString &path)
{
    return CWriteTemporary::removeLeftovers(path);
}

int CFileWriter::removeLeftovers(const QString &folder, const std::function<bool(const QString &)> &isTarget)
{
    return CWriteTemporary::removeLeftovers(folder, isTarget);
}

CFileWriter::Result CFileWriter::write(const QString &path, const QByteArray &bytes,
                                       QFileDevice::Permissions permissions, CWriteCallOff *callOff)
{
    return writeOrTry(path, bytes, permissions, callOff, false);
}

CFileWriter::Result CFileWriter::tryWrite(const QString &path, const QByteArray &bytes)
{
    return writeOrTry(path, bytes, QFileDevice::Permissions(), nullptr, true);
}

CFileWriter::Result CFileWriter::writeOrTry(const QString &path, const QByteArray &bytes,
                                            QFileDevice::Permissions permissions, CWriteCallOff *callOff, bool trial)
{
    CWriteTemporary temporary(path);
    QFile &file = temporary.file();
    int error = 0;
    // What went wrong at a step: the new file goes, the target stays.
    const auto fail = [&temporary](const QString &what, const QString &why) {
        temporary.discard();
        return Result {false, QStringLiteral("%1: %2").arg(what, why)};
    };
    const auto calledOff = [&temporary, callOff] {
        if (!callOff || !callOff->isCalledOff())
            return false;
        temporary.discard();
        return true;
    };
    if (calledOff())
        return Result {false, calledOffReason()};
    const QString cannotCreate = QStringLiteral("it could not be created");
    if (injected(Step::Open, &error))
        return fail(cannotCreate, qt_error_string(error));
    // What an earlier write cut short left beside the target goes now.
    CWriteTemporary::removeLeftovers(path);
    QString reason;
    if (!temporary.create(&reason))
        return fail(cannotCreate, reason);
    if (permissions != QFileDevice::Permissions() && !QFile::setPermissions(temporary.path(), permissions))
        return fail(cannotCreate, qt_error_string(errno));

    const QString cannotWrite = QStringLiteral("writing it failed");
    if (injected(Step::Write, &error))
        return fail(cannotWrite, qt_error_string(error));
    if (file.write(bytes) != bytes.size())
        return fail(cannotWrite, file.errorString());
    if (injected(Step::Flush, &error))
        return fail(cannotWrite, qt_error_string(error));
    if (!file.flush())
        return fail(cannotWrite, file.errorString());

    if (calledOff())
        return Result {false, calledOffReason()};

    const QString cannotSync = QStringLiteral("it could not be synced to the disk");
    if (injected(Step::Sync, &error))
        return fail(cannotSync, qt_error_string(error));
    waitIfHeld(Step::Sync, path);
    if (::fsync(file.handle()) != 0)
        return fail(cannotSync, qt_error_string(errno));
    // What the file system holds now, not what was handed to it.
    struct stat written {};
    if (::fstat(file.handle(), &written) != 0)
        return fail(cannotSync, qt_error_string(errno));
    if (qint64(written.st_size) != bytes.size()) {
        return fail(cannotWrite,
                    QStringLiteral("it holds %1 of %2 bytes").arg(qint64(written.st_size)).arg(bytes.size()));
    }

    if (trial) {
        temporary.discard();
        return Result {true, QString()};
    }
    keepTimeLater(file.handle(), path, written);

    const QString cannotReplace = QStringLiteral("it could not take the old file's place");
    if (injected(Step::Rename, &error))
        return fail(cannotReplace, qt_error_string(error));
    bool committed = false;
    const auto commit = [&temporary, &reason, &path] {
        waitIfHeld(Step::Rename, path);
        return temporary.renameOverTarget(&reason);
    };
    if (!callOff) {
        committed = commit();
    } else if (!callOff->renameUnlessCalledOff(commit, &committed)) {
        temporary.discard();
        return Result {false, calledOffReason()};
    }
    if (!committed)
        return fail(cannotReplace, reason);
    return Result {true, QString()};
}
