#include "CRemoveShowCommand.h"

#include <QObject>

CRemoveShowCommand::CRemoveShowCommand(CSchedulerScene *scene, const CShowInfo &show, qint64 startTime)
    : CShowCommand(scene, show, startTime)
{ }

QString CRemoveShowCommand::getCommandString()
{
    return describe(QObject::tr("Remove"), QObject::tr("from"));
}
