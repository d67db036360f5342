#include "CClearDayCommand.h"

#include <QObject>

CClearDayCommand::CClearDayCommand(CSchedulerScene *scene, const CDaySchedule &shows, const QDateTime &day)
    : CSchedulerCommand(scene)
    , m_shows(shows)
    , m_day(day)
{ }

QString CClearDayCommand::getCommandString()
{
    return QStringLiteral("%1 %2").arg(QObject::tr("Clear day for"), dateText(m_day.date()));
}
