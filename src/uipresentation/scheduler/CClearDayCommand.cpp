/*
 * Empties one day, or with action 1 adds the shows it held back to it; the lambdas read the
 * members when run, so the command must outlive its steps.
 */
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

QVector<CSchedulerCommand::Step> CClearDayCommand::steps(int action)
{
    if (action == 1)
        return {{m_day.date(), [this] { addShows(m_shows); }}};
    return {{m_day.date(), [this] { clearDay(m_day.date()); }}};
}
