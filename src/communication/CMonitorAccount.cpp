#include "CMonitorAccount.h"

#include "CApplication.h"
#include "CLogger.h"
#include "CRegularFile.h"

#include <sys/stat.h>

const char *const CMonitorAccount::FILE_NAME = "monitor-password";
const qint64 CMonitorAccount::MAX_FILE_SIZE = 4096;

QString CMonitorAccount::defaultFilePath()
{
    return CApplication::getApplicationPath() + QLatin1String(FILE_NAME);
}

QString CMonitorAccount::readPassword(const QString &filePath)
{
    // Neither a FIFO nor a device is opened for reading: either would hold
    // the start (a FIFO until someone writes to it, /dev/zero for ever).
    const CRegularFile::Content file = CRegularFile::read(filePath, MAX_FILE_SIZE);
    if (file.status == CRegularFile::Status::Missing || file.status == CRegularFile::Status::Unreadable) {
        CLogger::Warning(QStringLiteral("Monitoring account: cannot read the password file %1 - the console will not "
                                        "log in as the monitoring user")
                             .arg(filePath));
        return QString();
    }
    if (file.status == CRegularFile::Status::NotRegular) {
        CLogger::Warning(QStringLiteral("Monitoring account: %1 is not a regular file - ignored").arg(filePath));
        return QString();
    }
    if (file.permissions & (S_IRWXG | S_IRWXO)) {
        CLogger::Warning(QStringLiteral("Monitoring account: the password file %1 is open to the group or to "
                                        "others (it must be readable by the console's user only, mode 0600) - "
                                        "ignored")
                             .arg(filePath));
        return QString();
    }
    if (file.status == CRegularFile::Status::TooLarge) {
        CLogger::Warning(QStringLiteral("Monitoring account: the password file %1 is too long - ignored").arg(filePath));
        return QString();
    }
    const QByteArray &content = file.bytes;
    const int lineEnd = content.indexOf('\n');
    QString password = QString::fromUtf8(lineEnd < 0 ? content : content.left(lineEnd));
    if (password.endsWith(QLatin1Char('\r')))
        password.chop(1);
    if (password.isEmpty())
        CLogger::Warning(QStringLiteral("Monitoring account: the password file %1 is empty - ignored").arg(filePath));
    return password;
}
