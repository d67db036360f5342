#pragma once

#include "CSchedulerCommand.h"

#include <QDateTime>

// Records a day cleared of its shows, with the shows it held.
class CClearDayCommand : public CSchedulerCommand
{
public:
    CClearDayCommand(CSchedulerScene *scene, const CDaySchedule &shows, const QDateTime &day);

    CDaySchedule shows() const { return m_shows; }
    QDateTime day() const { return m_day; }

    QString getCommandString() override;

protected:
    QVector<Step> steps(int action) override;

private:
    CDaySchedule m_shows;
    QDateTime m_day;
};
