#include "CMoveDayCommand.h"

#include <QObject>

CMoveDayCommand::CMoveDayCommand(CSchedulerScene *scene, const CDaySchedule &sourceShows,
    const QDate &sourceDate, const CDaySchedule &destinationShows, const QDate &destinationDate)
    : CDayPairCommand(scene, sourceShows, sourceDate, destinationShows, destinationDate)
{ }

QString CMoveDayCommand::getCommandString()
{
    return describe(QObject::tr("Move day from"));
}
