#pragma once

#include <QMap>
#include <QSettings>
#include <QString>
#include <QStringList>

class CWriteCallOff;

// The console's own settings file (an INI store in the user scope of the
// organisation "Vorna", application "Pendrel"), opened for one call.
//
// Before the store is opened the file is looked at:
// - a directory, FIFO or device in its place (a FIFO would block the start,
//   /dev/zero would be read for ever), a file larger than MaxFileSize or one
//   that cannot be read is refused and left untouched;
// - valid UTF-8 (or ASCII) is used as it is;
// - any other file without NUL bytes was hand-edited: in Windows-1252
//   (Latin-1 with the euro sign, dashes and quotes), or in UTF-8 with a few
//   bytes of Windows-1252 put in by an editor (a euro sign as 0x80) or a
//   last character cut. Qt reads an INI file as UTF-8 only, so the file is
//   rewritten in UTF-8 before Qt reads it: each byte that is not part of a
//   UTF-8 sequence becomes its Windows-1252 character, every UTF-8 sequence
//   (and every other byte) stays as it was. The log names the lines that
//   changed;
// - a file with NUL bytes (UTF-16, UTF-32 or not text at all) is refused and
//   left untouched.
// A refused file is replaced for the run by a store that reads nothing and
// writes nothing: every value comes from its default. Qt also reads the
// organisation's file and the system-wide ones beside the user's file; one
// of them that is no regular file of bounded size is left out (the user's
// file is then read alone).
//
// Qt's store is only read. A change is written by save(): the user's file
// is read again, the change applied, and the whole file written in Qt's
// INI form (CIniText) by the console's one writer (CFileWriter): on a full
// disk the file stays as it was, and the failure is told. Qt's own writing
// (QSettings::sync) is never used: it takes a lock file beside the target,
// and on a full disk renames an empty file over it and reports no error.
//
// Each conversion, refusal and failed write is told once in the log (at
// WARN for a refusal or a failed write); what is told before the log is
// configured goes to the standard error and is written to the log when it
// is configured.
class CSettingsStore
{
public:
    CSettingsStore() = delete;

    // A settings file larger than this is no hand-edited INI file.
    static constexpr qint64 MaxFileSize = 4 * 1024 * 1024;

    // A store to read from; nothing is ever set on it. The files are looked
    // at and read once while they stay as they were (the same inode, size
    // and times of modification and change): the stores opened after that
    // share what was read, and a store opened after a change reads them
    // again. whole, when given,
    // says whether the store holds every setting of the files it reads:
    // false when the user's file or one Qt reads beside it was refused, or
    // lines of one were skipped. A setting missing from such a store may
    // be in the file.
    static QSettings open(bool *whole = nullptr);

    // One change of the user's file: keys ("group/key") set to texts, and
    // keys removed, each with the keys below it.
    struct Change
    {
        QMap<QString, QString> set;
        QStringList removed;
    };
    // Writes the change to the user's file as above. True when it is in the
    // file (or was already); false, told once in the log per kind of
    // failure, when the file could not be read or written: then
    // writeFailure() says why and the file is as it was. callOff, when
    // given, may call the write off from another thread up to its rename,
    // as CFileWriter's (the file then stays as it was). failure, when
    // given, is set to this save's own writeFailure().
    static bool save(const Change &change, CWriteCallOff *callOff = nullptr, QString *failure = nullptr);
    // Whether save() could write the change now: the changed file is
    // written in full beside the file and removed again, the file itself
    // left as it is. False, with writeFailure(), where it could not (a full
    // disk, a folder that is not writable).
    static bool trySave(const Change &change);
    // Why the last save() failed, in a few words for the log; empty while
    // none failed.
    static QString writeFailure();

    // The file's path (whether or not it exists).
    static QString filePath();
    // The files Qt reads besides it: the organisation's file in the user's
    // configuration folder, then the system-wide ones.
    static QStringList fallbackFilePaths();

    enum class FileText { Utf8, ConvertedFromWindows1252, Refused };
    // Looks at the file at path and converts it as above; reason says why a
    // file was refused (or could not be converted, which refuses it too).
    // For a converted file, changedLines says which lines (counted from 1)
    // held bytes that were read as Windows-1252 and how they read now.
    static FileText prepare(const QString &path, QString *reason = nullptr, QString *changedLines = nullptr);
};
