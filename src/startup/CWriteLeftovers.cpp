/*
 * Adds up what is removed beside the settings file, the kept shows, the access file and the
 * logger's properties, and logs the total when it is above zero.
 */
#include "CWriteLeftovers.h"

#include "CApplication.h"
#include "CFileWriter.h"
#include "CKeptShowFile.h"
#include "CLogger.h"
#include "CSettingsStore.h"
#include "CUserAccessSettings.h"

int CWriteLeftovers::removeAll()
{
    int removed = CFileWriter::removeLeftovers(CSettingsStore::filePath()) + CKeptShowFile::removeLeftovers();
    // Without an application path these two files are passed over.
    if (!CApplication::getApplicationPath().isEmpty()) {
        removed += CFileWriter::removeLeftovers(CUserAccessSettings::accessFilePath())
            + CFileWriter::removeLeftovers(CApplication::loggerPropertiesPath());
    }
    if (removed > 0) {
        CLogger::Info(QStringLiteral("Start: %1 new files of writes cut short by an earlier run removed").arg(removed));
    }
    return removed;
}
