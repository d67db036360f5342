// The access file of the application directory, loaded as at start-up. A
// file that is not a valid access document gives the built-in levels, agrees
// with the file check, and is never written over.

#include "CUserAccessSettings.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "FuzzScratch.h"

#include <QFile>

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzScratch &scratch = FuzzScratch::instance();
    const QString path = scratch.writeFile(QStringLiteral("user_accessmanagement.xml"), data, size);
    CUserAccessSettings access;
    FuzzCheck::require(access.IsValid() == CUserAccessSettings::CheckAccessMgtFileValid(path),
                       "CUserAccessSettings and its file check disagree");
    // Read levels of groups with built-in levels of both kinds, and of an
    // unknown group; levels that are missing are added to the document.
    const int playerRead = access.GetFunctionalityGroupReadValue(QStringLiteral("player"));
    const int playerWrite = access.GetFunctionalityGroupReadWriteValue(QStringLiteral("player"));
    access.GetFunctionalityGroupReadWriteValue(QStringLiteral("ingest.playNow"));
    access.GetFunctionalityGroupValue(QStringLiteral("Read"), QStringLiteral("unknownGroup"));
    access.saveFile();
    if (!access.IsValid()) {
        FuzzCheck::require(playerRead == 1 && playerWrite == 2,
                           "an invalid access file did not give the built-in levels");
        FuzzCheck::require(contentOf(path) == FuzzInput::bytes(data, size), "an invalid access file was written over");
    }
    return 0;
}
