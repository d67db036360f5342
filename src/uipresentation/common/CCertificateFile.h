#pragma once

#include "CExportFile.h"

#include <QCoreApplication>
#include <QString>

class QWidget;

// A media server certificate as a file on the external storage: the
// proposed name, the ".pem" suffix rule, the write (below the storage root
// only) and the operator's notices when nothing was saved.
class CCertificateFile
{
    Q_DECLARE_TR_FUNCTIONS(CCertificateFile)

public:
    // "Vorna_<kind>_<serial>.pem", both parts cleaned so that the server's
    // words cannot turn the name into a path.
    static QString defaultFileName(const QString &kind, const QString &serialNumber);
    // The name with ".pem" appended unless it ends in ".pem" (case-sensitive).
    static QString withPemSuffix(const QString &fileName);
    // Writes the certificate text as received (UTF-8, whole, replacing only
    // after the operator agreed); Failed for a path that leaves the root.
    static CExportFile::Outcome save(QWidget *parent, const QString &path, const QString &certificate);

    // The notices ("area - problem - consequence"), shown as error texts.
    static QString writeFailureText();
    static QString emptyCertificateText();
    static void showNotice(const QString &text);
};
