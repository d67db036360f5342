#include "CAddShowCommand.h"

#include <QObject>

CAddShowCommand::CAddShowCommand(CSchedulerScene *scene, const CShowInfo &show, qint64 startTime)
    : CShowCommand(scene, show, startTime)
{ }

QString CAddShowCommand::getCommandString()
{
    return describe(QObject::tr("Add"), QObject::tr("at"));
}
