#pragma once

#include "CSchedulerCommand.h"

// Records a show moved from one start to another.
class CMoveShowCommand : public CShowCommand
{
public:
    CMoveShowCommand(CSchedulerScene *scene, const CShowInfo &show, qint64 oldStartTime, qint64 newStartTime);

    QString getCommandString() override;

protected:
    QVector<Step> steps(int action) override;
};
