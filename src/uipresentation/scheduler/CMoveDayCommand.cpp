/*
 * Turns a moved day into two steps, one for each day, for undo (action 1) or redo. Each step
 * clears its day before it adds shows, so nothing already there is mixed with the recorded ones.
 */
#include "CMoveDayCommand.h"

#include <QObject>

CMoveDayCommand::CMoveDayCommand(CSchedulerScene *scene, const CDaySchedule &sourceShows,
    const QDate &sourceDate, const CDaySchedule &destinationShows, const QDate &destinationDate)
    : CDayPairCommand(scene, sourceShows, sourceDate, destinationShows, destinationDate)
{ }

QString CMoveDayCommand::getCommandString()
{
    return describe(QObject::tr("Move day from"));
}

// Two days, each after its own load.
QVector<CSchedulerCommand::Step> CMoveDayCommand::steps(int action)
{
    if (action == 1)
        return {{m_destinationDate,
                    [this] {
                        clearDay(m_destinationDate);
                        addShows(m_destinationShows);
                    }},
            {m_sourceDate, [this] {
                 clearDay(m_sourceDate);
                 addShows(m_sourceShows);
             }}};
    return {{m_sourceDate, [this] { clearDay(m_sourceDate); }},
        {m_destinationDate, [this] {
             clearDay(m_destinationDate);
             // The recorded shows belong to the source day, so the destination date is passed
             // along with them.
             addShowsOn(m_sourceShows, m_destinationDate);
         }}};
}
