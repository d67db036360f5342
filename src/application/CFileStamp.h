#pragma once

#include <QByteArray>
#include <QStringList>

// What tells one state of a set of files from another, without reading
// them: for each path its device, inode, size and times of modification and
// of change (in nanoseconds), or that there is no file. A file replaced
// (renamed over) has another inode, one written in place another time of
// change.
class CFileStamp
{
public:
    CFileStamp() = delete;

    static QByteArray of(const QStringList &paths);
};
