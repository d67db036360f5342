#include "CCopyShowCommand.h"

#include <QObject>

CCopyShowCommand::CCopyShowCommand(
    CSchedulerScene *scene, const CShowInfo &show, qint64 sourceStartTime, qint64 copyStartTime)
    : CShowCommand(scene, show, sourceStartTime, copyStartTime)
{ }

QString CCopyShowCommand::getCommandString()
{
    return describe(QObject::tr("Copy"), QObject::tr("from"), QObject::tr("to"));
}
