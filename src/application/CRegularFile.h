#pragma once

#include <QByteArray>
#include <QString>

// Reads a small file that an installer or an administrator placed (settings,
// access file, passwords, style sheet, diagnostics) only when it is a
// regular file of bounded size. A FIFO would block the reading thread in
// open() until someone writes to it, and a device (/dev/zero, also reached
// through a link) reports the size 0 while it never ends: both are refused
// without being read.
//
// The file's type is looked at before it is opened (a link is followed, so
// a link to a regular file is fine), and again on the opened descriptor: it
// is opened without waiting (O_NONBLOCK), so a FIFO swapped in between is
// refused too instead of blocking.
class CRegularFile
{
public:
    enum class Status {
        Read,       // a regular file within the limit: bytes hold it whole
        Missing,    // no such file
        Unreadable, // it exists but cannot be opened (error says why)
        NotRegular, // a directory, FIFO, socket or device
        TooLarge,   // larger than the limit
    };

    struct Content
    {
        Status status = Status::Missing;
        QByteArray bytes;
        // Why it was not read (empty for Read and Missing).
        QString error;
        // The permission bits (st_mode & 07777) of the file looked at; 0
        // when it is missing.
        unsigned permissions = 0;
    };

    CRegularFile() = delete;

    // Looks at the file and, when it is a regular file of at most maxSize
    // bytes, reads it whole.
    static Content read(const QString &path, qint64 maxSize);
    // The same checks, without reading: for files that a library reads by
    // name afterwards (error says why a file is refused).
    static Content check(const QString &path, qint64 maxSize);
    // Whether the status lets the file be read.
    static bool usable(Status status) { return status == Status::Read; }
};
