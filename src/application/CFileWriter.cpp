#include "CFileWriter.h"

#include <QSaveFile>

#include <atomic>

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

CFileWriter::Result CFileWriter::write(const QString &path, const QByteArray &bytes,
                                       QFileDevice::Permissions permissions)
{
    QSaveFile file(path);
    int error = 0;
    // What went wrong at a step: the new file goes, the target stays.
    const auto fail = [&file](const QString &what, const QString &why) {
        file.cancelWriting();
        return Result {false, QStringLiteral("%1: %2").arg(what, why)};
    };
    const QString cannotCreate = QStringLiteral("it could not be created");
    if (injected(Step::Open, &error))
        return fail(cannotCreate, qt_error_string(error));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(cannotCreate, file.errorString());
    if (permissions != QFileDevice::Permissions() && !file.setPermissions(permissions))
        return fail(cannotCreate, file.errorString());

    const QString cannotWrite = QStringLiteral("writing it failed");
    if (injected(Step::Write, &error))
        return fail(cannotWrite, qt_error_string(error));
    if (file.write(bytes) != bytes.size())
        return fail(cannotWrite, file.errorString());
    if (injected(Step::Flush, &error))
        return fail(cannotWrite, qt_error_string(error));
    if (!file.flush())
        return fail(cannotWrite, file.errorString());

    const QString cannotSync = QStringLiteral("it could not be synced to the disk");
    if (injected(Step::Sync, &error))
        return fail(cannotSync, qt_error_string(error));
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

    const QString cannotReplace = QStringLiteral("it could not take the old file's place");
    if (injected(Step::Rename, &error))
        return fail(cannotReplace, qt_error_string(error));
    if (!file.commit())
        return Result {false, QStringLiteral("%1: %2").arg(cannotReplace, file.errorString())};
    return Result {true, QString()};
}
