#pragma once

#include "CSchedulerCommand.h"

// Records a day copied onto another: the destination day's shows before the
// copy and the source day's shows. Takes the destination first.
class CCopyDayCommand : public CDayPairCommand
{
public:
    CCopyDayCommand(CSchedulerScene *scene, const CDaySchedule &destinationShows,
        const QDate &destinationDate, const CDaySchedule &sourceShows, const QDate &sourceDate);

    QString getCommandString() override;

protected:
    QVector<Step> steps(int action) override;
};
