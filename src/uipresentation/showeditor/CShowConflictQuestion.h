#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

// The question before a save replaces a show that changed on the server
// since this console read it (another console saved it meanwhile).
class CShowConflictQuestion
{
    Q_DECLARE_TR_FUNCTIONS(CShowConflictQuestion)
public:
    enum class Answer {
        Overwrite,       // the server's copy is replaced by this console's
        TakeServerCopy,  // the playlist becomes the server's copy; this console's changes go
        SaveAs,          // this console's version is saved under another name
        Cancel,          // nothing is sent; the playlist stays unsaved
    };

    // Asks modally over the parent about the show of that title.
    static Answer ask(QWidget *parent, const QString &title);
};
