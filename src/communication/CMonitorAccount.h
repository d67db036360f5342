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
    // The password from the file (a UTF-8 byte order mark is skipped), or
    // empty with a logged warning that names the file and the reason when
    // the file is missing, unreadable, too long, open to the group or to
    // others, or when its first line is empty or no UTF-8 text (UTF-16, for
    // one, is never sent as a password).
    static QString readPassword(const QString &filePath);
};
