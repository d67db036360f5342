/*
 * Replays an undo or redo as a list of per-day steps that can stop midway and resume. undo() and
 * redo() set the action and rewind to the first step; advance() then runs steps until one needs a
 * day that is not loaded or could not be read. Its false means unfinished, and executeCache()
 * calls it again from that same step, so finished work is not repeated. The show and day-pair
 * classes below add the data to replay and the text describing it.
 */
#include "CSchedulerCommand.h"

#include "CSchedulerScene.h"
#include "CSchedulerTimeBase.h"
#include "CUtil.h"

#include <QObject>

CSchedulerCommand::CSchedulerCommand(CSchedulerScene *scene)
    : m_scene(scene)
{ }

bool CSchedulerCommand::undo()
{
    return start(1);
}

bool CSchedulerCommand::redo()
{
    return start(2);
}

int CSchedulerCommand::executeCache()
{
    // Gives 1 or 2 once the last step has run; until then m_step keeps the position between calls.
    return advance() ? m_lastAction : kStillWaiting;
}

bool CSchedulerCommand::start(int action)
{
    m_lastAction = action;
    m_step = 0;
    return advance();
}

bool CSchedulerCommand::advance()
{
    if (!m_scene)
        return true; // nothing to replay on
    // Built anew on each call, so m_step fits only if steps() gives the same steps in the same
    // order for one action.
    const QVector<Step> all = steps(m_lastAction);
    while (m_step < all.size()) {
        const Step &step = all.at(m_step);
        // A day not on screen, or re-dated by a seek whose shows have not
        // arrived yet: its column holds another day's items.
        if (!m_scene->dayLoaded(step.day)) {
            m_scene->seekToDate(step.day);
            return false;
        }
        // A day that could not be read takes no change: the command waits
        // until a load reads it.
        if (m_scene->refuseUnreadDay(step.day))
            return false;
        step.work();
        // Counted only after the work has run: both returns above leave this step to be tried
        // again.
        ++m_step;
    }
    return true;
}

void CSchedulerCommand::addShow(const CShowInfo &show, qint64 startTime) const
{
    m_scene->replayAddShow(show, startTime);
}

void CSchedulerCommand::removeShow(const CShowInfo &show, qint64 startTime) const
{
    m_scene->removeShow(m_scene->getShowItem(show.getTitle(), startTime));
}

void CSchedulerCommand::clearDay(const QDate &day) const
{
    m_scene->clearDay(day.startOfDay(Qt::LocalTime));
}

void CSchedulerCommand::addShows(const CDaySchedule &shows) const
{
    for (auto it = shows.cbegin(); it != shows.cend(); ++it)
        addShow(it.value(), it.key());
}

void CSchedulerCommand::addShowsOn(const CDaySchedule &shows, const QDate &date) const
{
    for (auto it = shows.cbegin(); it != shows.cend(); ++it) {
        // The local time of day is carried over, not a shift in seconds: a 20:00 show is asked for
        // at 20:00 on the target date even if a clock change lies between.
        const QTime time = QDateTime::fromSecsSinceEpoch(it.key(), Qt::LocalTime).time();
        addShow(it.value(), CSchedulerTimeBase::atWallClock(date, time));
    }
}

QDate CShowCommand::dayOf(qint64 startTime)
{
    return CSchedulerTimeBase::dayOf(startTime);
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
