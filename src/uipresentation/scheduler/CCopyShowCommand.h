#pragma once

#include "CSchedulerCommand.h"

// Records a copy of a show placed at another start.
class CCopyShowCommand : public CShowCommand
{
public:
    CCopyShowCommand(
        CSchedulerScene *scene, const CShowInfo &show, qint64 sourceStartTime, qint64 copyStartTime);

    QString getCommandString() override;

protected:
    QVector<Step> steps(int action) override;
};
