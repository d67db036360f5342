/*
 * Puts a show on the calendar at its recorded start, or takes it off again when the action is 1,
 * as one step bound to that start's day.
 */
#include "CAddShowCommand.h"

#include <QObject>

CAddShowCommand::CAddShowCommand(CSchedulerScene *scene, const CShowInfo &show, qint64 startTime)
    : CShowCommand(scene, show, startTime)
{ }

QString CAddShowCommand::getCommandString()
{
    return describe(QObject::tr("Add"), QObject::tr("at"));
}

QVector<CSchedulerCommand::Step> CAddShowCommand::steps(int action)
{
    if (action == 1)
        return {{dayOf(m_startTime), [this] { removeShow(m_show, m_startTime); }}};
    return {{dayOf(m_startTime), [this] { addShow(m_show, m_startTime); }}};
}
