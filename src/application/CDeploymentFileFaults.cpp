/*
 * Keeps at most one fault per file in a shared list guarded by one mutex. set replaces the file's
 * earlier fault, clear removes it, and current returns a copy, which the caller can read without
 * the lock.
 */
#include "CDeploymentFileFaults.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>

namespace {

// Created at first use, which C++ makes thread-safe.
QMutex &faultsMutex()
{
    static QMutex mutex;
    return mutex;
}

QList<CDeploymentFileFaults::Fault> &faults()
{
    static QList<CDeploymentFileFaults::Fault> list;
    return list;
}

} // namespace

void CDeploymentFileFaults::set(File file, const QString &path, Reason reason)
{
    QMutexLocker lock(&faultsMutex());
    faults().removeIf([file](const Fault &fault) { return fault.file == file; });
    faults().append({file, path, reason});
    // Sorting by enum value puts CaFile first, whichever fault was set last.
    std::sort(faults().begin(), faults().end(),
        [](const Fault &left, const Fault &right) { return int(left.file) < int(right.file); });
}

void CDeploymentFileFaults::clear(File file)
{
    QMutexLocker lock(&faultsMutex());
    faults().removeIf([file](const Fault &fault) { return fault.file == file; });
}

QList<CDeploymentFileFaults::Fault> CDeploymentFileFaults::current()
{
    QMutexLocker lock(&faultsMutex());
    return faults();
}
