#pragma once

#include "CSchedulerData.h"

#include <QCoreApplication>
#include <QDate>

class QWidget;

// The question when a changed day is about to be saved and the server's
// schedule of that day changed since this console read it (another console
// saved it meanwhile).
class CScheduleConflictQuestion
{
    Q_DECLARE_TR_FUNCTIONS(CScheduleConflictQuestion)
public:
    // Asks modally over the parent about the day: Overwrite (saved as it is
    // here), the server's copy (the changes made here go) or Cancel (kept
    // unsaved here).
    static CSchedulerData::DayConflictAnswer ask(QWidget *parent, const QDate &day);
};
