/*
 * Shows the conflict question in a message box and turns the text of the chosen button into an
 * Answer.
 */
#include "CShowConflictQuestion.h"

#include "CCustomMessageBox.h"
#include "CUtil.h"

CShowConflictQuestion::Answer CShowConflictQuestion::ask(QWidget *parent, const QString &title)
{
    // Each text is both a button's label and the key compared below, so the four translations must
    // differ: of two equal ones the first comparison would win.
    const QString overwrite = tr("Overwrite");
    const QString takeServer = tr("Take server's copy");
    const QString saveAs = tr("Save as");
    const QString cancel = tr("Cancel");
    CCustomMessageBox box(parent);
    const QString answer = box.showMessageBox(tr("Show changed on the server"),
        // The title is the server's text: shown, never read as markup.
        tr("The show \"%1\" was changed on the server since it was opened here.<br>"
           "Overwrite it, take the server's copy (the changes made here are lost) "
           "or save the changes made here under another name?")
            .arg(CUtil::escapedForHTML(title)),
        {overwrite, takeServer, saveAs, cancel}, CustomMessageBox::Question);
    if (answer == overwrite)
        return Answer::Overwrite;
    if (answer == takeServer)
        return Answer::TakeServerCopy;
    if (answer == saveAs)
        return Answer::SaveAs;
    // A text not matched above, Cancel's own included, counts as Cancel.
    return Answer::Cancel;
}
