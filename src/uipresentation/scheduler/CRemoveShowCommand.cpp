/*
 * Undo (action 1) adds the recorded show back at its start time, and redo removes it again; either
 * is a single step on the day of that start.
 */
#include "CRemoveShowCommand.h"

#include <QObject>

CRemoveShowCommand::CRemoveShowCommand(CSchedulerScene *scene, const CShowInfo &show, qint64 startTime)
    : CShowCommand(scene, show, startTime)
{ }

QString CRemoveShowCommand::getCommandString()
{
    return describe(QObject::tr("Remove"), QObject::tr("from"));
}

QVector<CSchedulerCommand::Step> CRemoveShowCommand::steps(int action)
{
    if (action == 1)
        return {{dayOf(m_startTime), [this] { addShow(m_show, m_startTime); }}};
    return {{dayOf(m_startTime), [this] { removeShow(m_show, m_startTime); }}};
}
