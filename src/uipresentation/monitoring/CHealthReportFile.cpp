/*
 * Proposes a name for the health report, completes the name chosen and writes the file. Places are
 * compared as canonical paths, in which ".." and links are resolved, and save makes that check
 * itself before anything is written.
 */
#include "CHealthReportFile.h"

#include "CCustomFileDialog.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Whether the canonical path is the canonical root or lies below it.
bool isBelow(const QString &canonicalPath, const QString &canonicalRoot)
{
    // A path that does not exist has an empty canonical form; an empty root would become "/" below
    // and take in every absolute path.
    if (canonicalPath.isEmpty() || canonicalRoot.isEmpty())
        return false;
    // The slash keeps siblings out: "/media2/a" starts with "/media" but not with "/media/".
    const QString rootWithSlash = canonicalRoot.endsWith(QLatin1Char('/')) ? canonicalRoot
                                                                            : canonicalRoot + QLatin1Char('/');
    return canonicalPath == canonicalRoot || canonicalPath.startsWith(rootWithSlash);
}

} // namespace

QString CHealthReportFile::defaultFileName(const QString &serialNumber, const QDateTime &now)
{
    QString name = QStringLiteral("healthReport");
    if (!serialNumber.isEmpty())
        name += QLatin1Char('_') + CExportFile::cleanedNamePart(serialNumber);
    return name + QLatin1Char('_') + now.toString(QStringLiteral("yyyy-MM-ddTHHmmss")) + QStringLiteral(".xml");
}

QString CHealthReportFile::withXmlSuffix(const QString &fileName)
{
    // The complete suffix starts at the first dot: "a.xml.bak" is kept, while "a.XML" becomes
    // "a.XML.xml".
    if (QFileInfo(fileName).completeSuffix().contains(QLatin1String("xml")))
        return fileName;
    return fileName + QStringLiteral(".xml");
}

bool CHealthReportFile::staysInStorageRoot(const QString &path)
{
    const QString root = QFileInfo(CCustomFileDialog::storageRoot()).canonicalFilePath();
    const QFileInfo file(path);
    // The folder is looked at, not the file, because a file still to be created has no canonical
    // path.
    if (!isBelow(QFileInfo(file.absolutePath()).canonicalFilePath(), root))
        return false;
    // A link is followed by the write: what it points to must exist and
    // stay below the root as well.
    if (file.isSymLink())
        return isBelow(file.canonicalFilePath(), root) && !QFileInfo(file.canonicalFilePath()).isDir();
    return !file.isDir();
}

CExportFile::Outcome CHealthReportFile::save(QWidget *parent, const QString &path, const QString &report)
{
    if (!staysInStorageRoot(path))
        return CExportFile::Outcome::Failed;
    return CExportFile::save(parent, path, report);
}

QString CHealthReportFile::failureText()
{
    return tr("health report - file could not be written - report not saved");
}
