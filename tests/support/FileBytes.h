#pragma once

#include <QByteArray>
#include <QString>

namespace PendrelTest {

// The file's bytes; empty when it cannot be read.
QByteArray readFileBytes(const QString &path);
// Replaces the file's content; false when it cannot be written.
bool writeFileBytes(const QString &path, const QByteArray &bytes);

} // namespace PendrelTest
