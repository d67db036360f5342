#pragma once

#include "CShowDetailedInformation.h"
#include "CXmlIntake.h"

#include <QDateTime>
#include <QString>

class CWriteCallOff;

// A show the operator kept for the next login because it could not be saved
// (the server lost, the session gone), in a file of the console's own
// beside its settings file: one file per server (its host), so that a show
// kept for one server is never opened against another. The file holds
// the document a save sends ("ShowPlaylist"), and before its root element,
// when the show was read from the server, the content key of the server's
// copy it was read from (a processing instruction "pendrel-server-copy",
// CShowContentKey::digestOf): a save after the next login then still
// notices another console's change. A file without it (or with a key of
// another form) opens all the same, its save unchecked. Two more such
// instructions say who kept the show ("pendrel-kept-by", the operator's
// name percent-encoded) and when ("pendrel-kept-at", UTC, ISO 8601). It is
// written whole or not at all (CFileWriter, readable by the console's user
// alone) and removed once the show has been saved or discarded, or the
// operator took the server's copy in its place.
//
// As with the settings file, a file that is no regular file of bounded size
// (a directory, FIFO or device), that belongs to another user, that cannot
// be read or that holds no show document is refused: it is neither read,
// replaced nor removed, and the refusal is told once in the log. Only a
// file of ours that an earlier write left empty or cut short (a show
// document ending before its end) is replaced by the next kept show.
//
// Reading and writing touch only the file and the log: a read or a write at
// a path may run on any thread (CKeptShowReader reads at login on a thread
// of its own, CKeptShowWriter writes on one); the path is made on the GUI
// thread (filePath), which alone knows the settings' folder.
class CKeptShowFile
{
public:
    CKeptShowFile() = delete;

    // A show document larger than this was not written by the console.
    static constexpr qint64 MaxFileSize = CXmlIntake::KeptShow.bytes;

    // The host of the server the console works with; empty without one.
    static QString currentServer();
    // The file of the server's kept show (whether or not it exists).
    static QString filePath(const QString &server);

    // Who kept the show and when, as far as the file says.
    struct Keeper
    {
        QString operatorName;
        QDateTime keptAt;
    };

    enum class State {
        None,    // nothing kept
        Kept,    // a kept show was read
        Refused, // a file stands there that is not used (reason says why)
    };
    // What a read of a kept show's file found.
    struct Reading
    {
        State state = State::None;
        CShowDetailedInformation show;
        QString reason;     // why the file is refused
        QString serverCopy; // the server copy's content key, or empty
        Keeper keeper;
    };
    // Reads the kept show's file at the path (filePath()); any thread.
    static Reading readFile(const QString &path);
    // Reads the show kept for the server into show, and into serverCopy
    // the content key of the server's copy it was read from (empty when
    // none was kept), and into keeper who kept it when; anything but Kept
    // leaves them as they were.
    static State read(const QString &server, CShowDetailedInformation &show, QString *reason = nullptr,
                      QString *serverCopy = nullptr, Keeper *keeper = nullptr);
    // Keeps the show for the server in place of the one kept before, with
    // the content key of the server's copy it was read from (empty when
    // unknown) and the name of the operator who kept it. False, with the
    // reason (also logged), when it could not be written whole or a
    // refused file stands in its place.
    static bool write(const QString &server, const CShowDetailedInformation &show,
                      const QString &serverCopy = QString(), const QString &operatorName = QString(),
                      QString *reason = nullptr);
    // The same at the path (filePath()); any thread. A write called off
    // (CWriteCallOff) before its file took the old one's place leaves that
    // as it was.
    static bool writeFile(const QString &path, const CShowDetailedInformation &show,
                          const QString &serverCopy = QString(), const QString &operatorName = QString(),
                          QString *reason = nullptr, CWriteCallOff *callOff = nullptr);
    // The show as the log names it: 'show "<title>"', or "untitled show".
    static QString showInLog(const QString &title);
    // Forgets the show kept for the server; a refused file stays.
    static void remove(const QString &server);
    // The same at the path (filePath()); any thread.
    static void removeFile(const QString &path);
    // Removes what writes of any server's file cut short left beside it
    // (CFileWriter::removeLeftovers); their count.
    static int removeLeftovers();
};
