#pragma once

#include "CSchedulerCommand.h"

// Records a day moved onto another: the source day's shows and the
// destination day's shows before the move.
class CMoveDayCommand : public CDayPairCommand
{
public:
    CMoveDayCommand(CSchedulerScene *scene, const CDaySchedule &sourceShows, const QDate &sourceDate,
        const CDaySchedule &destinationShows, const QDate &destinationDate);

    QString getCommandString() override;

protected:
    QVector<Step> steps(int action) override;
};
