#pragma once

#include "CExportFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

class QWidget;

// The health report as a file on the external storage: the proposed name,
// the ".xml" suffix rule, the check that the file stays below the storage
// root and the write itself.
class CHealthReportFile
{
    Q_DECLARE_TR_FUNCTIONS(CHealthReportFile)

public:
    // "healthReport", "_" and the serial (cleaned) when there is one, "_",
    // the local time as "yyyy-MM-ddTHHmmss", ".xml".
    static QString defaultFileName(const QString &serialNumber, const QDateTime &now);
    // The name with ".xml" appended unless its complete suffix contains
    // "xml" (case-sensitive).
    static QString withXmlSuffix(const QString &fileName);
    // Whether writing `path` stays below the storage root: its folder lies
    // there and, when the file is a link, so does what it points to.
    static bool staysInStorageRoot(const QString &path);
    // Writes the report as received (UTF-8, whole, replacing after the
    // operator agreed); Failed for a path that leaves the storage root.
    static CExportFile::Outcome save(QWidget *parent, const QString &path, const QString &report);
    // The error text of a failed write ("area - problem - consequence").
    static QString failureText();
};
