#pragma once

#include "CSchedulerData.h"
#include "SchedulerCalendar.h"

#include <QDate>
#include <QSignalSpy>
#include <QStringList>
#include <QTime>

class CDayScheduleContainer;
class CShowInfo;
class QGraphicsScene;
class QMimeData;
class QPointF;

namespace PendrelTest {
class ConsoleHarness;
}

// What the scheduler's console tests share: the server's clock they run at,
// shows to drop and drops to deliver, and the schedule as the simulator
// holds it.
namespace SchedulerConsole {

// The server's clock: 2024-06-12T09:00:00Z at +120 minutes, so its wall
// clock reads 11:00 on 2024-06-12.
inline const QDate Today(2024, 6, 12);
inline constexpr int OffsetMinutes = 120;

qint64 utc(const QDate &day, const QTime &time);
// A scheduler time: the server's wall clock read in local time.
qint64 wall(const QDate &day, const QTime &time);

// A show of the show list: id "id-" + title, the duration given.
CShowInfo makeShow(const QString &title, int minutes, int extraSeconds = 0);
// Sends enter, move and drop of a payload at a scene point; whether the
// drop was taken.
bool deliverDrop(QGraphicsScene &scene, const QMimeData *payload, const QPointF &point);
// "title hh:mm" of each show item of a column, sorted.
QStringList showItems(const CDayScheduleContainer *container);

// Sets the simulator's clock to the wall time and waits until the
// console's cache holds it.
bool setServerWallClock(PendrelTest::ConsoleHarness &console, const QDate &day, const QTime &time);

// Runs the action and waits until the scene was rebuilt from the server.
template <typename Action> bool load(SchedulerCalendar &calendar, Action action)
{
    QSignalSpy rebuilt(calendar.scene.schedulerData(), &CSchedulerData::signalUpdateScene);
    action();
    return rebuilt.count() > 0 || rebuilt.wait(15000);
}

// One save pass, answered.
bool save(PendrelTest::ConsoleHarness &console, CSchedulerScene &scene);
// A show on the server's schedule.
void putShow(PendrelTest::ConsoleHarness &console, const char *title, qint64 utcStart, quint32 duration);
// "yyyy-MM-ddThh:mm title" of the server's shows, UTC, sorted.
QStringList serverShows(PendrelTest::ConsoleHarness &console);
// Another console (a plain client of the simulator, the show manager)
// saves the day with one show of that title at 12:00 UTC.
bool otherConsoleSavesDay(PendrelTest::ConsoleHarness &console, const QDate &day, const char *title);

} // namespace SchedulerConsole
