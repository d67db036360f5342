/*
 * Adds a show at the copy's start, or removes it from there when the action is 1; the source start
 * is never changed and the step belongs to the copy's day alone.
 */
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

QVector<CSchedulerCommand::Step> CCopyShowCommand::steps(int action)
{
    if (action == 1)
        return {{dayOf(m_secondStartTime), [this] { removeShow(m_show, m_secondStartTime); }}};
    return {{dayOf(m_secondStartTime), [this] { addShow(m_show, m_secondStartTime); }}};
}
