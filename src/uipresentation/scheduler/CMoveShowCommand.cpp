#include "CMoveShowCommand.h"

#include <QObject>

CMoveShowCommand::CMoveShowCommand(
    CSchedulerScene *scene, const CShowInfo &show, qint64 oldStartTime, qint64 newStartTime)
    : CShowCommand(scene, show, oldStartTime, newStartTime)
{ }

QString CMoveShowCommand::getCommandString()
{
    return describe(QObject::tr("Move"), QObject::tr("from"), QObject::tr("to"));
}
