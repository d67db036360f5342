#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

// Writing an export (health report, show, certificate) to the path the file
// dialog gave: the question before an existing file is replaced, the write
// itself and the cleaning of server-supplied parts of a proposed file name.
class CExportFile
{
    Q_DECLARE_TR_FUNCTIONS(CExportFile)

public:
    enum class Outcome { Written, Declined, Failed };

    // Asks whether to replace `path` only when that file exists; true when
    // the caller may write. Give the final name, suffix included.
    static bool confirmOverwrite(QWidget *parent, const QString &path);

    // Writes `text` whole in UTF-8 to `path` after confirmOverwrite
    // (CFileWriter); the old file stays untouched unless the new one was
    // written completely. A failure is logged with its reason; the caller
    // tells the operator.
    static Outcome save(QWidget *parent, const QString &path, const QString &text);

    // Every character outside [A-Za-z0-9_-] becomes "_", so that a serial or
    // kind from the server cannot change the folder or form a hidden name.
    static QString cleanedNamePart(const QString &part);
};
