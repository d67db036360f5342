/*
 * Guards and performs the writing of an export. save asks through confirmOverwrite first, and only
 * a yes, or a path with nothing there, leads to the write; the outcome keeps a refusal apart from
 * a failure.
 */
#include "CExportFile.h"

#include "CCustomMessageBox.h"
#include "CFileWriter.h"
#include "CLogger.h"
#include "CUtil.h"

#include <QFileInfo>

bool CExportFile::confirmOverwrite(QWidget *parent, const QString &path)
{
    const QFileInfo file(path);
    // exists() follows links and is false for a link whose target is gone, so links are tested
    // separately and also lead to the question.
    if (!file.exists() && !file.isSymLink())
        return true;
    const QString yes = tr("Yes");
    const QString no = tr("No");
    CCustomMessageBox box(parent);
    const QString answer = box.showMessageBox(
        tr("Overwrite file"), tr("'%1' already exists.<br>Do you want to replace it?").arg(CUtil::escapedForHTML(file.fileName())),
        {yes, no}, CustomMessageBox::Question);
    return answer == yes;
}

CExportFile::Outcome CExportFile::save(QWidget *parent, const QString &path, const QString &text)
{
    if (!confirmOverwrite(parent, path))
        return Outcome::Declined;
    const CFileWriter::Result result = CFileWriter::write(path, text.toUtf8());
    if (result)
        return Outcome::Written;
    CLogger::Warning(QStringLiteral("Export: %1 could not be written - %2").arg(path, result.reason));
    return Outcome::Failed;
}

QString CExportFile::cleanedNamePart(const QString &part)
{
    QString cleaned = part;
    for (QChar &c : cleaned) {
        const ushort u = c.unicode();
        const bool allowed = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_'
                             || u == '-';
        // Works on each UTF-16 unit: "SN 12/A" becomes "SN_12_A", and a character outside the
        // basic plane becomes two underscores.
        if (!allowed)
            c = QLatin1Char('_');
    }
    return cleaned;
}
