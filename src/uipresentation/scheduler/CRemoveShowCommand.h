#pragma once

#include "CSchedulerCommand.h"

// Records a show the operator removed from the calendar.
class CRemoveShowCommand : public CShowCommand
{
public:
    CRemoveShowCommand(CSchedulerScene *scene, const CShowInfo &show, qint64 startTime);

    QString getCommandString() override;

protected:
    QVector<Step> steps(int action) override;
};
