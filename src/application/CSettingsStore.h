#pragma once

#include <QSettings>
#include <QString>

// The console's own settings file (an INI store in the user scope of the
// organisation "Vorna", application "Pendrel"), opened for one call.
//
// Qt reads and writes an INI file as UTF-8 only: a hand-edited file in
// another encoding would be misread and, at the next write, saved back with
// its letters (Latin-1) or its keys and groups (UTF-16) destroyed. So before
// the store is opened the file is looked at:
// - valid UTF-8 (or ASCII): used as it is;
// - any other file without NUL bytes is taken as Latin-1 and rewritten in
//   UTF-8, every character kept, before Qt reads it;
// - a file with NUL bytes (UTF-16, UTF-32 or not text at all) is refused and
//   left untouched: the store opened instead reads nothing and writes
//   nothing, so every value comes from its default for this run.
// Each conversion and each refusal is told once (at WARN for a refusal).
class CSettingsStore
{
public:
    CSettingsStore() = delete;

    static QSettings open();

    // The file's path (whether or not it exists).
    static QString filePath();

    enum class FileText { Utf8, ConvertedFromLatin1, Refused };
    // Looks at the file at path and converts it as above; reason says why a
    // file was refused (or could not be converted, which refuses it too).
    static FileText prepare(const QString &path, QString *reason = nullptr);
};
