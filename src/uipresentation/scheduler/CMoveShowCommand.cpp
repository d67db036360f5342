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

// Two days, each after its own load: the show leaves one start before it
// reaches the other on undo, and the other way round on redo.
QVector<CSchedulerCommand::Step> CMoveShowCommand::steps(int action)
{
    if (action == 1)
        return {{dayOf(m_secondStartTime), [this] { removeShow(m_show, m_secondStartTime); }},
            {dayOf(m_startTime), [this] { addShow(m_show, m_startTime); }}};
    return {{dayOf(m_secondStartTime), [this] { addShow(m_show, m_secondStartTime); }},
        {dayOf(m_startTime), [this] { removeShow(m_show, m_startTime); }}};
}
