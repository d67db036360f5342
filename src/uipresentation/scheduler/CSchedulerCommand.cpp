#include "CSchedulerCommand.h"

#include "CUtil.h"

#include <QObject>

CSchedulerCommand::CSchedulerCommand(CSchedulerScene *scene)
    : m_scene(scene)
{ }

// The replay through the scene's edit operations lands with the scene;
// until then a command only keeps its last action and always finishes.
bool CSchedulerCommand::undo()
{
    m_lastAction = 1;
    return true;
}

bool CSchedulerCommand::redo()
{
    m_lastAction = 2;
    return true;
}

int CSchedulerCommand::executeCache()
{
    return m_lastAction;
}

QString CSchedulerCommand::timeText(qint64 seconds)
{
    return CUtil::secondsToDateCustomFormat(seconds, QStringLiteral("dd/MM hh:mm ap"), Qt::LocalTime);
}

QString CSchedulerCommand::dateText(const QDate &date)
{
    return date.toString(QStringLiteral("dd/MM"));
}

CShowCommand::CShowCommand(
    CSchedulerScene *scene, const CShowInfo &show, qint64 startTime, qint64 secondStartTime)
    : CSchedulerCommand(scene)
    , m_show(show)
    , m_startTime(startTime)
    , m_secondStartTime(secondStartTime)
{ }

QString CShowCommand::describe(const QString &verb, const QString &word, const QString &word2) const
{
    if (word2.isEmpty())
        return QStringLiteral("%1 %2 %3 %4").arg(verb, m_show.getTitle(), word, timeText(m_startTime));
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(verb, m_show.getTitle(), word, timeText(m_startTime), word2, timeText(m_secondStartTime));
}

CDayPairCommand::CDayPairCommand(CSchedulerScene *scene, const CDaySchedule &sourceShows,
    const QDate &sourceDate, const CDaySchedule &destinationShows, const QDate &destinationDate)
    : CSchedulerCommand(scene)
    , m_sourceShows(sourceShows)
    , m_sourceDate(sourceDate)
    , m_destinationShows(destinationShows)
    , m_destinationDate(destinationDate)
{ }

QString CDayPairCommand::describe(const QString &phrase) const
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(phrase, dateText(m_sourceDate), QObject::tr("to"), dateText(m_destinationDate));
}
