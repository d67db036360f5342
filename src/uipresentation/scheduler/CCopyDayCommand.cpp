/*
 * Replaces the destination day's shows with the source day's, or with action 1 brings back those
 * it had before.
 */
#include "CCopyDayCommand.h"

#include <QObject>

CCopyDayCommand::CCopyDayCommand(CSchedulerScene *scene, const CDaySchedule &destinationShows,
    const QDate &destinationDate, const CDaySchedule &sourceShows, const QDate &sourceDate)
    : CDayPairCommand(scene, sourceShows, sourceDate, destinationShows, destinationDate)
{ }

QString CCopyDayCommand::getCommandString()
{
    return describe(QObject::tr("Copy day from"));
}

QVector<CSchedulerCommand::Step> CCopyDayCommand::steps(int action)
{
    if (action == 1)
        return {{m_destinationDate, [this] {
                     // The day is emptied first in both directions, otherwise the copied shows and
                     // the earlier ones would end up mixed on it.
                     clearDay(m_destinationDate);
                     addShows(m_destinationShows);
                 }}};
    return {{m_destinationDate, [this] {
                 clearDay(m_destinationDate);
                 addShowsOn(m_sourceShows, m_destinationDate);
             }}};
}
