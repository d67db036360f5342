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
