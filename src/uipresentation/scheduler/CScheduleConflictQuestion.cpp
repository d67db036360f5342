/*
 * Shows a message box with three buttons and turns the text of the chosen one into a
 * DayConflictAnswer.
 */
#include "CScheduleConflictQuestion.h"

#include "CCustomMessageBox.h"
#include "CUtil.h"

CSchedulerData::DayConflictAnswer CScheduleConflictQuestion::ask(QWidget *parent, const QDate &day)
{
    // The answer comes back as button text, so the translated texts are kept to compare with it in
    // whatever language is in use.
    const QString overwrite = tr("Overwrite");
    const QString takeServer = tr("Take server's copy");
    const QString cancel = tr("Cancel");
    CCustomMessageBox box(parent);
    const QString answer = box.showMessageBox(tr("Schedule changed on the server"),
        CUtil::escapedForHTML(
            tr("The schedule of %1 was changed on the server since it was read here.")
                .arg(day.toString(QStringLiteral("dd/MM/yyyy"))))
            + QStringLiteral("<br>")
            + CUtil::escapedForHTML(tr("Overwrite it with the changes made here, take the server's copy (the "
                                       "changes made here are lost) or cancel (they stay here unsaved)?")),
        {overwrite, takeServer, cancel}, CustomMessageBox::Question);
    if (answer == overwrite)
        return CSchedulerData::DayConflictAnswer::Overwrite;
    if (answer == takeServer)
        return CSchedulerData::DayConflictAnswer::TakeServerCopy;
    // Cancel ends here, and so does an answer that matches neither of the other buttons, so no
    // side's changes are dropped without a clear choice.
    return CSchedulerData::DayConflictAnswer::Keep;
}
