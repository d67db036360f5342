/*
 * Joins the stat results of the paths, in the order given, into one text meant for comparison; the
 * same files in another order give another stamp. Symbolic links are followed, so the target's
 * state counts.
 */
#include "CFileStamp.h"

#include <QFile>

#include <sys/stat.h>

QByteArray CFileStamp::of(const QStringList &paths)
{
    QByteArray stamp;
    for (const QString &path : paths) {
        struct stat info
        {
        };
        if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
            // Stands for any failure of stat, not only a missing file.
            stamp += "none;";
            continue;
        }
        for (const long long number : {(long long)info.st_dev, (long long)info.st_ino,
                 (long long)info.st_size, (long long)info.st_mtim.tv_sec, (long long)info.st_mtim.tv_nsec,
                 (long long)info.st_ctim.tv_sec, (long long)info.st_ctim.tv_nsec})
            stamp += QByteArray::number(number) + ',';
        stamp += ';';
    }
    return stamp;
}
