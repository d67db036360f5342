#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

// The text of an INI settings file as Qt's QSettings (IniFormat) writes it,
// byte for byte, for the values Qt's reader gives: the keys without a group
// under [General], each group in its own section in the order of QString,
// the keys of a section in the same order, names and values escaped as Qt
// escapes them, lines ended by '\n', a blank line between sections. What is
// written here reads back with Qt's reader as Qt's own file would, so that
// the file can be written whole by the console's one writer (CFileWriter)
// instead of by Qt's own.
class CIniText
{
public:
    CIniText() = delete;

    // Key path ("group/key", or "key" alone) -> value.
    static QByteArray write(const QMap<QString, QVariant> &values);
};
