#pragma once

#include "IUndoCommand.h"

#include <QDate>
#include <QVector>

#include <functional>

class CSchedulerScene;

// The common part of the calendar's commands: the scene they replay the
// edit on (not owned) and the last action started on them (0 none, 1 undo,
// 2 redo), which a command waiting in the cache reports when it completes.
class CSchedulerCommand : public IUndoCommand
{
public:
    bool undo() override;
    bool redo() override;
    int executeCache() override;

    CSchedulerScene *scene() const { return m_scene; }
    int lastAction() const { return m_lastAction; }

    // "dd/MM hh:mm ap" of a start, local time.
    static QString timeText(qint64 seconds);
    // "dd/MM".
    static QString dateText(const QDate &date);

protected:
    // One step of an undo or redo: the day it works on, which must be on
    // screen with its own shows loaded, and the work.
    struct Step
    {
        QDate day;
        std::function<void()> work;
    };

    explicit CSchedulerCommand(CSchedulerScene *scene);

    // The steps of an undo (action 1) or a redo (action 2), in order.
    virtual QVector<Step> steps(int action) = 0;

    // Replays on the scene; none of them records a command.
    void addShow(const CShowInfo &show, qint64 startTime) const;
    void removeShow(const CShowInfo &show, qint64 startTime) const;
    void clearDay(const QDate &day) const;
    // Adds every show of a day schedule at its own start, or at its time of
    // day on another date.
    void addShows(const CDaySchedule &shows) const;
    void addShowsOn(const CDaySchedule &shows, const QDate &date) const;

    CSchedulerScene *m_scene;
    int m_lastAction = 0;

private:
    bool start(int action);
    // Runs the steps whose day is on screen; at the first one that is not,
    // brings that day on screen and answers false.
    bool advance();

    int m_step = 0;
};

// A command on one show: its record and one or two start times.
class CShowCommand : public CSchedulerCommand
{
public:
    static QDate dayOf(qint64 startTime);

    CShowInfo show() const { return m_show; }
    qint64 startTime() const { return m_startTime; }
    qint64 secondStartTime() const { return m_secondStartTime; }

protected:
    CShowCommand(CSchedulerScene *scene, const CShowInfo &show, qint64 startTime, qint64 secondStartTime = 0);
    // "<verb> <title> <word> <start>", and " <word2> <second start>" when
    // word2 is given.
    QString describe(const QString &verb, const QString &word, const QString &word2 = QString()) const;

    CShowInfo m_show;
    qint64 m_startTime;
    qint64 m_secondStartTime;
};

// A command on two days: the source day's and the destination day's shows
// with their dates.
class CDayPairCommand : public CSchedulerCommand
{
public:
    CDaySchedule sourceShows() const { return m_sourceShows; }
    QDate sourceDate() const { return m_sourceDate; }
    CDaySchedule destinationShows() const { return m_destinationShows; }
    QDate destinationDate() const { return m_destinationDate; }

protected:
    CDayPairCommand(CSchedulerScene *scene, const CDaySchedule &sourceShows, const QDate &sourceDate,
        const CDaySchedule &destinationShows, const QDate &destinationDate);
    // "<phrase> <source date> to <destination date>".
    QString describe(const QString &phrase) const;

    CDaySchedule m_sourceShows;
    QDate m_sourceDate;
    CDaySchedule m_destinationShows;
    QDate m_destinationDate;
};
