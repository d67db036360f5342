#pragma once

#include "CSchedulerCommand.h"

// Records a show dropped on the calendar from the show list.
class CAddShowCommand : public CShowCommand
{
public:
    CAddShowCommand(CSchedulerScene *scene, const CShowInfo &show, qint64 startTime);

    QString getCommandString() override;

protected:
    QVector<Step> steps(int action) override;
};
