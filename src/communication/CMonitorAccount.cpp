/*
 * Reads a password from the first line of a file, and refuses the file unless its type,
 * permissions, size and encoding pass, tested in that order. All tests work on the result of one
 * CRegularFile::read(), and the first that fails ends readPassword() with an empty string. Each
 * refusal is both logged and recorded in CDeploymentFileFaults, and a password that is accepted
 * clears that record, so it tells of the latest read.
 */
#include "CMonitorAccount.h"

#include "CApplication.h"
#include "CDeploymentFileFaults.h"
#include "CLogger.h"
#include "CRegularFile.h"
#include "CUtf8TextCheck.h"

#include <sys/stat.h>

namespace {

using Reason = CDeploymentFileFaults::Reason;

// Kept for the login page, which tells why the console is not connected.
void refuse(const QString &filePath, Reason reason)
{
    CDeploymentFileFaults::set(CDeploymentFileFaults::File::MonitorPasswordFile, filePath, reason);
}

} // namespace

const char *const CMonitorAccount::FILE_NAME = "monitor-password";
const qint64 CMonitorAccount::MAX_FILE_SIZE = 4096;

QString CMonitorAccount::defaultFilePath()
{
    // The name is appended as it is, so the application path has to end with a separator.
    return CApplication::getApplicationPath() + QLatin1String(FILE_NAME);
}

QString CMonitorAccount::readPassword(const QString &filePath)
{
    // Neither a FIFO nor a device is opened for reading: either would hold
    // the start (a FIFO until someone writes to it, /dev/zero for ever).
    const CRegularFile::Content file = CRegularFile::read(filePath, MAX_FILE_SIZE);
    if (file.status == CRegularFile::Status::Missing || file.status == CRegularFile::Status::Unreadable) {
        const QString reason
            = file.status == CRegularFile::Status::Missing ? QStringLiteral("it does not exist") : file.error;
        CLogger::Warning(QStringLiteral("Monitoring account: cannot read the password file %1 - %2 - the console "
                                        "will not log in as the monitoring user")
                             .arg(filePath, reason));
        refuse(filePath, file.status == CRegularFile::Status::Missing ? Reason::Missing : Reason::Unreadable);
        return QString();
    }
    if (file.status == CRegularFile::Status::NotRegular) {
        CLogger::Warning(
            QStringLiteral("Monitoring account: %1 is not a regular file - ignored - %2").arg(filePath, file.error));
        refuse(filePath, Reason::NotRegularFile);
        return QString();
    }
    // Any bit for the group or others refuses the file: 0600 leaves 0 here and passes, 0640 leaves
    // 040 and does not. This comes before the size test, so a file that is both open and too long
    // is reported as open.
    if (file.permissions & (S_IRWXG | S_IRWXO)) {
        CLogger::Warning(QStringLiteral("Monitoring account: the password file %1 is open to the group or to "
                                        "others (it must be readable by the console's user only, mode 0600) - "
                                        "ignored")
                             .arg(filePath));
        refuse(filePath, Reason::OpenToOthers);
        return QString();
    }
    if (file.status == CRegularFile::Status::TooLarge) {
        CLogger::Warning(QStringLiteral("Monitoring account: the password file %1 is too long - ignored - %2")
                             .arg(filePath, file.error));
        refuse(filePath, Reason::TooLarge);
        return QString();
    }
    // A password in another encoding than UTF-8 (an editor's "Unicode",
    // which is UTF-16) would be sent as other characters than the ones
    // typed: it is refused, not sent.
    QByteArray content = file.bytes;
    // The byte order mark would otherwise become the first character of the password.
    if (content.startsWith("\xef\xbb\xbf"))
        content.remove(0, 3);
    // Without a newline the whole content is the line. Only the line end is cut off ("\n" or
    // "\r\n"); blanks around the password remain part of it.
    const qsizetype lineEnd = content.indexOf('\n');
    QByteArray line = lineEnd < 0 ? content : content.left(lineEnd);
    if (line.endsWith('\r'))
        line.chop(1);
    // UTF-16 is looked for in the untouched bytes, since the cut at a single '\n' byte can split a
    // two-byte character. Otherwise only the first line is checked, not the lines after it.
    const QString fault = CUtf8TextCheck::isUtf16(file.bytes) ? CUtf8TextCheck::fault(file.bytes)
                                                              : CUtf8TextCheck::fault(line);
    if (!fault.isEmpty()) {
        CLogger::Warning(
            QStringLiteral("Monitoring account: the password file %1 is not used - %2 - ignored").arg(filePath, fault));
        // An empty line is tested first, so Empty wins over Utf16 when both hold.
        refuse(filePath, line.isEmpty()                        ? Reason::Empty
                         : CUtf8TextCheck::isUtf16(file.bytes) ? Reason::Utf16
                                                               : Reason::NotUtf8);
        return QString();
    }
    CDeploymentFileFaults::clear(CDeploymentFileFaults::File::MonitorPasswordFile);
    return QString::fromUtf8(line);
}
