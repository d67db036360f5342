// The monitoring account's password file on one content, once private
// (mode 0600) and once readable by others. The password is at most one line
// of the file; a file open to others or too long gives none.

#include "CMonitorAccount.h"
#include "FuzzCheck.h"
#include "FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzScratch &scratch = FuzzScratch::instance();
    const QString path = scratch.writeFile(QString::fromLatin1(CMonitorAccount::FILE_NAME), data, size);
    const QString password = CMonitorAccount::readPassword(path);
    FuzzCheck::require(!password.contains(QLatin1Char('\n')), "the password holds more than one line");
    if (qint64(size) > CMonitorAccount::MAX_FILE_SIZE)
        FuzzCheck::require(password.isEmpty(), "a password was read from a file above the size limit");

    const QString open = scratch.writeFile(QString::fromLatin1(CMonitorAccount::FILE_NAME), data, size,
                                           QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    FuzzCheck::require(CMonitorAccount::readPassword(open).isEmpty(), "a password was read from a file open to others");
    return 0;
}
