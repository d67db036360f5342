/*
 * Reads or writes a whole file in one call; an unreadable file and an empty one read alike.
 */
#include "FileBytes.h"

#include <QFile>

namespace PendrelTest {

QByteArray readFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace PendrelTest
