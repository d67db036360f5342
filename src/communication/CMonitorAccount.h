#pragma once

#include <QString>

// The media server's monitoring account, "Monitor", which the console uses
// whenever no operator is logged in. Its password is deployment
// configuration: the first line of the file "monitor-password" in the
// application directory, which only the console's user may read or write
// (mode 0600 or 0400). Static members only; never instantiated.
class CMonitorAccount
{
public:
    CMonitorAccount() = delete;

    static const char *const FILE_NAME;
    // The longest file read; a longer one is refused.
    static const qint64 MAX_FILE_SIZE;

    // The application directory's password file.
    static QString defaultFilePath();
    // The password from the file, or empty with a logged warning when the
    // file is missing, unreadable, too long, empty, or open to the group or
    // to others.
    static QString readPassword(const QString &filePath);
};
