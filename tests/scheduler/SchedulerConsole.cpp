/*
 * Drives the scheduler's console tests from both ends: it feeds drops and save passes to the
 * calendar, and reads or changes the schedule the simulator holds. Times come in two scales that
 * must not be mixed: utc() gives the seconds the simulator stores, wall() the seconds the
 * scheduler's own clock and show items use. Helpers that wait return false on a timeout, so a test
 * has to check their result.
 */
#include "SchedulerConsole.h"

#include "CDayScheduleContainer.h"
#include "CSchedulerTimeBase.h"
#include "CSimScheduleDocument.h"
#include "CShowInfo.h"
#include "CShowItem.h"
#include "CSimulator.h"
#include "ConsoleHarness.h"
#include "SimTestClient.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGraphicsScene>
#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QTest>

#include <limits>

namespace SchedulerConsole {

qint64 utc(const QDate &day, const QTime &time)
{
    return QDateTime(day, time, Qt::UTC).toSecsSinceEpoch();
}

qint64 wall(const QDate &day, const QTime &time)
{
    return QDateTime(day, time, Qt::LocalTime).toSecsSinceEpoch();
}

CShowInfo makeShow(const QString &title, int minutes, int extraSeconds)
{
    CShowInfo show;
    show.setId(QStringLiteral("id-") + title);
    show.setTitle(title);
    // Widened before multiplying, so long shows don't overflow int: 30 minutes and 5 extra seconds
    // give 1805 * 1000 = 1805000 ms.
    show.setDurationInMilliseconds((qint64(minutes) * 60 + extraSeconds) * 1000);
    return show;
}

bool deliverDrop(QGraphicsScene &scene, const QMimeData *payload, const QPointF &point)
{
    auto *data = const_cast<QMimeData *>(payload);
    // By default QGraphicsScene hands a drop to the item that accepted the preceding drag move, so
    // a drop sent alone would reach no item.
    QGraphicsSceneDragDropEvent enter(QEvent::GraphicsSceneDragEnter);
    enter.setScenePos(point);
    enter.setMimeData(data);
    QCoreApplication::sendEvent(&scene, &enter);
    QGraphicsSceneDragDropEvent move(QEvent::GraphicsSceneDragMove);
    move.setScenePos(point);
    move.setMimeData(data);
    QCoreApplication::sendEvent(&scene, &move);
    QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
    drop.setScenePos(point);
    drop.setMimeData(data);
    QCoreApplication::sendEvent(&scene, &drop);
    return drop.isAccepted();
}

QStringList showItems(const CDayScheduleContainer *container)
{
    QStringList items;
    for (const CShowItem *item : container->getShowItemList())
        items.append(item->getShowTitle() + QLatin1Char(' ')
            + QDateTime::fromSecsSinceEpoch(item->getShowStartTimeValue(), Qt::LocalTime).toString("hh:mm"));
    items.sort();
    return items;
}

bool setServerWallClock(PendrelTest::ConsoleHarness &console, const QDate &day, const QTime &time)
{
    // For 11:00 on 2024-06-12 this sets 09:00 UTC: 120 * 60 = 7200 seconds are taken off, then
    // seconds become milliseconds. It precedes the poll, whose answer must carry the new time.
    console.sim().clock().setManual((utc(day, time) - OffsetMinutes * 60) * 1000);
    if (!console.pollTick() || !console.waitForStatusAnswered())
        return false;
    // The console's cache holds the new time once the answer is read.
    return QTest::qWaitFor([&] { return CSchedulerTimeBase::serverNow() == wall(day, time); }, 10000);
}

bool save(PendrelTest::ConsoleHarness &console, CSchedulerScene &scene)
{
    // Counted before the slot runs, so that a request sent within the call itself is noticed too.
    const std::size_t before = console.requestCount("UpdateSchedule");
    scene.slotUpdateSchedule();
    if (!QTest::qWaitFor([&] { return console.requestCount("UpdateSchedule") > before; }, 15000))
        return false;
    // A counted request may still be unanswered, hence the second wait.
    return QTest::qWaitFor([&] { return !scene.schedulerData()->hasPendingWork(); }, 15000);
}

void putShow(PendrelTest::ConsoleHarness &console, const char *title, qint64 utcStart, quint32 duration)
{
    CSimScheduledShow show;
    show.showTitle = title;
    show.startSeconds = utcStart;
    show.durationInSeconds = duration;
    // Added straight to the simulator's state, without an UpdateSchedule request from the console.
    console.sim().state().access([&](CSimStateData &data) { data.schedule.add(show); });
}

QStringList serverShows(PendrelTest::ConsoleHarness &console)
{
    return console.sim().state().access([](const CSimStateData &data) {
        QStringList shows;
        for (const CSimScheduledShow &show : data.schedule.within(0, std::numeric_limits<std::int64_t>::max()))
            shows.append(QDateTime::fromSecsSinceEpoch(show.startSeconds, Qt::UTC)
                             .toString(QStringLiteral("yyyy-MM-ddThh:mm"))
                + QLatin1Char(' ') + QString::fromStdString(show.showTitle));
        // With the date leading, text order is time order; shows of the same minute follow by
        // title.
        shows.sort();
        return shows;
    });
}

bool otherConsoleSavesDay(PendrelTest::ConsoleHarness &console, const QDate &day, const char *title)
{
    SimTestClient other(console.port());
    if (other.login("manager", PendrelTest::ConsoleHarness::ManagerPassword).result != 0)
        return false;
    CSimScheduledShow show;
    show.showTitle = title;
    show.startSeconds = utc(day, QTime(12, 0));
    show.durationInSeconds = 3600;
    // The document spans the server's wall-clock day: for 2024-06-12, from 22:00 UTC on the 11th
    // to 21:59:59 UTC on the 12th. The show at 12:00 UTC, 14:00 on the wall clock, falls inside.
    _ns1__UpdateSchedule request;
    request.data = CSimScheduleDocument::write(
        utc(day, QTime(0, 0)) - OffsetMinutes * 60, utc(day, QTime(23, 59, 59)) - OffsetMinutes * 60, {show});
    _ns1__UpdateScheduleResponse response;
    // The call must succeed as SOAP and the server must report 0; either failure still goes
    // through the logout below.
    const bool saved = other.call(&soap_call___ns1__UpdateSchedule, request, response) == SOAP_OK
        && response.UpdateScheduleResult == 0;
    other.logout();
    return saved;
}

} // namespace SchedulerConsole
