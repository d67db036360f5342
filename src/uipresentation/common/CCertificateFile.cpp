/*
 * Names a certificate file, checks its path, hands the write to CExportFile and words the notices
 * for a certificate that was not saved. The suffix rule is a step of its own: save() writes to the
 * path exactly as given.
 */
#include "CCertificateFile.h"

#include "CHealthReportFile.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"

namespace {
const QLatin1String PemSuffix(".pem");
} // namespace

QString CCertificateFile::defaultFileName(const QString &kind, const QString &serialNumber)
{
    return QStringLiteral("Vorna_%1_%2")
               .arg(CExportFile::cleanedNamePart(kind), CExportFile::cleanedNamePart(serialNumber))
           + PemSuffix;
}

QString CCertificateFile::withPemSuffix(const QString &fileName)
{
    return fileName.endsWith(PemSuffix) ? fileName : fileName + PemSuffix;
}

CExportFile::Outcome CCertificateFile::save(QWidget *parent, const QString &path, const QString &certificate)
{
    // A refused path returns Failed before CExportFile::save() is called.
    if (!CHealthReportFile::staysInStorageRoot(path))
        return CExportFile::Outcome::Failed;
    return CExportFile::save(parent, path, certificate);
}

QString CCertificateFile::writeFailureText()
{
    return tr("certificate - file could not be written - certificate not saved");
}

QString CCertificateFile::emptyCertificateText()
{
    return tr("certificate - empty certificate received - certificate not saved");
}

void CCertificateFile::showNotice(const QString &text)
{
    // Splits at the first dash only: "certificate - empty certificate received - certificate not
    // saved" gives the title "certificate" and the message "empty certificate received -
    // certificate not saved".
    const int dash = text.indexOf(QLatin1Char('-'));
    CNotificationManager::instance()->showNotification(text.left(dash).trimmed(), text.mid(dash + 1).trimmed(), false,
                                                       ErrorSeverityLevel::Error);
}
