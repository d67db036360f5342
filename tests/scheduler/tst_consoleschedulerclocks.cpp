// The calendar in the whole console against the simulator on the days its
// zone's clocks change: changes of an hour and of half an hour, at 2 a.m.
// and at midnight, forward and back. A show starts at the wall-clock time
// where the operator put it (or the first time after a skipped one), is
// stored so, comes back there whatever range is loaded, and no save takes
// from the server a show the operator did not remove.
#include "CBoundaryShowItem.h"
#include "CCustomMimeData.h"
#include "CCustomSpinBox.h"
#include "CDayScheduleContainer.h"
#include "CSchedulerData.h"
#include "CSchedulerTimeBase.h"
#include "CShowInfo.h"
#include "CShowItem.h"
#include "CShowTimeDialog.h"
#include "CSimulator.h"
#include "ConsoleHarness.h"
#include "GuiTestMain.h"
#include "SchedulerCalendar.h"
#include "SchedulerConsole.h"
#include "ScopedTimeZone.h"
#include "TestLog.h"

#include <QCalendarWidget>
#include <QSpinBox>

#include <algorithm>

using namespace PendrelTest;
using namespace SchedulerConsole;

namespace {

// A wall-clock reading held as UTC.
QDateTime readingOf(qint64 instant)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(instant, Qt::LocalTime);
    return QDateTime(local.date(), local.time(), Qt::UTC);
}

// Where a show put at a wall-clock time of the console's zone must start,
// found by walking the zone's minutes (no conversion of the console's):
// the first instant that reads that time; for a time the clocks skip, the
// first instant after the jump over it.
qint64 expectedStart(const QDate &day, const QTime &time)
{
    const QDateTime wall(day, time, Qt::UTC);
    const qint64 w = wall.toSecsSinceEpoch();
    for (qint64 t = w - 16 * 3600; t <= w + 16 * 3600; t += 60) {
        const QDateTime reading = readingOf(t);
        if (reading == wall || (reading > wall && readingOf(t - 60) < wall))
            return t;
    }
    return -1;
}

QString utcText(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(QStringLiteral("yyyy-MM-ddThh:mm"));
}

// The rows a show's blocks cover in a column: its item cut at the day's end,
// its boundary item; -1 when the column holds none of it.
int itemRows(const CDayScheduleContainer *column, const QString &title)
{
    for (const CShowItem *item : column->getShowItemList())
        if (item->getShowTitle() == title)
            return int(std::min(item->height(), 1440 - item->yPos()));
    return -1;
}

const CBoundaryShowItem *boundaryOf(const CDayScheduleContainer *column, const QString &title)
{
    for (const CBoundaryShowItem *item : column->getBoundaryShowItemList())
        if (item->getShowTitle() == title)
            return item;
    return nullptr;
}

} // namespace

class TestConsoleSchedulerClocks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        startTestLog();
        m_console = std::make_unique<ConsoleHarness>();
        QVERIFY2(m_console->started(), qPrintable(m_console->error()));
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
    }
    void cleanupTestCase() { m_console.reset(); }
    void init() { clearServer(); }

    // A reading names one time whatever was converted before: the C
    // library's guess among the passes of a repeated hour follows its last
    // conversion, which was here one after the change.
    void aReadingNamesOneTimeWhateverCameBefore_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("reading");
        QTest::addColumn<QDateTime>("primer");
        QTest::addColumn<QDateTime>("instant");
        QTest::newRow("Santiago, 23:30 of the repeated hour")
            << QByteArray("America/Santiago") << QDateTime(QDate(2025, 4, 5), QTime(23, 30), Qt::UTC)
            << QDateTime(QDate(2025, 4, 10), QTime(12, 0), Qt::UTC)
            << QDateTime(QDate(2025, 4, 6), QTime(2, 30), Qt::UTC);
        QTest::newRow("Cairo, 23:30 of the repeated hour")
            << QByteArray("Africa/Cairo") << QDateTime(QDate(2025, 10, 30), QTime(23, 30), Qt::UTC)
            << QDateTime(QDate(2025, 11, 5), QTime(12, 0), Qt::UTC)
            << QDateTime(QDate(2025, 10, 30), QTime(20, 30), Qt::UTC);
        QTest::newRow("Lord Howe, 01:45 of the repeated half hour")
            << QByteArray("Australia/Lord_Howe") << QDateTime(QDate(2025, 4, 6), QTime(1, 45), Qt::UTC)
            << QDateTime(QDate(2025, 4, 10), QTime(12, 0), Qt::UTC)
            << QDateTime(QDate(2025, 4, 5), QTime(14, 45), Qt::UTC);
        QTest::newRow("Santiago, the skipped midnight")
            << QByteArray("America/Santiago") << QDateTime(QDate(2025, 9, 7), QTime(0, 30), Qt::UTC)
            << QDateTime(QDate(2025, 9, 1), QTime(12, 0), Qt::UTC)
            << QDateTime(QDate(2025, 9, 7), QTime(4, 0), Qt::UTC);
    }
    void aReadingNamesOneTimeWhateverCameBefore()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, reading);
        QFETCH(QDateTime, primer);
        QFETCH(QDateTime, instant);
        ScopedTimeZone timeZone(zone);
        for (int k = 0; k < 2; ++k) {
            // Another conversion first, on the other side of the change.
            QDateTime(primer.date(), primer.time(), Qt::LocalTime).toSecsSinceEpoch();
            QCOMPARE(CSchedulerTimeBase::fromServerReading(reading.toSecsSinceEpoch()), instant.toSecsSinceEpoch());
            QCOMPARE(CSchedulerTimeBase::atWallClock(reading.date(), reading.time()), instant.toSecsSinceEpoch());
            primer = primer.addMonths(-1);
        }
        // Each day holds both passes of its repeated stretch.
        const qint64 start = instant.toSecsSinceEpoch();
        QCOMPARE(CSchedulerTimeBase::dayOf(start), reading.date());
        QVERIFY(CSchedulerTimeBase::dayStart(reading.date()) <= start);
        QVERIFY(start + 3600 <= CSchedulerTimeBase::dayEnd(reading.date())
            || CSchedulerTimeBase::dayOf(start + 3600) != reading.date());
        QCOMPARE(CSchedulerTimeBase::dayEnd(reading.date()) + 1, CSchedulerTimeBase::dayStart(reading.date().addDays(1)));
    }

    // The server's show in the first pass of Santiago's repeated hour
    // (23:30 -03 on 04-05) and a new show on the same day: the save keeps
    // both, whichever range the calendar loaded.
    void aSaveKeepsTheShowOfTheRepeatedHour_data()
    {
        QTest::addColumn<QDate>("central");
        QTest::addColumn<bool>("week");
        QTest::newRow("week around 04-07") << QDate(2025, 4, 7) << true;
        QTest::newRow("week around 04-05") << QDate(2025, 4, 5) << true;
        QTest::newRow("week around 04-03") << QDate(2025, 4, 3) << true;
        QTest::newRow("day view of 04-05") << QDate(2025, 4, 5) << false;
    }
    void aSaveKeepsTheShowOfTheRepeatedHour()
    {
        QFETCH(QDate, central);
        QFETCH(bool, week);
        ScopedTimeZone timeZone("America/Santiago");
        QVERIFY(setServerClock(-180, QDate(2025, 4, 2), QTime(11, 0)));
        putShow(*m_console, "Late", utc(QDate(2025, 4, 6), QTime(2, 30)), 3600);
        const QDate day(2025, 4, 5);
        SchedulerCalendar calendar;
        CSchedulerScene &scene = calendar.scene;
        QVERIFY(load(calendar, [&] { week ? calendar.showWeek() : scene.showScheduleContainer(); }));
        QVERIFY(load(calendar, [&] { scene.seekToDate(central); }));
        CDayScheduleContainer *column = scene.getDayScheduleContainer(day);
        QVERIFY(column);
        QCOMPARE(showItems(column), QStringList {QStringLiteral("Late 23:30")});
        QVERIFY(drop(scene, column, QStringLiteral("Evening"), 60, 20 * 60));
        QVERIFY(save(*m_console, scene));
        QCOMPARE(serverShows(*m_console),
            (QStringList {QStringLiteral("2025-04-05T23:00 Evening"), QStringLiteral("2025-04-06T02:30 Late")}));
    }

    // Undo and redo of a placement in the repeated hour after a reload:
    // the show goes from the calendar and the server, and comes back once.
    void undoAndRedoAfterAReloadFindTheShow()
    {
        ScopedTimeZone timeZone("America/Santiago");
        QVERIFY(setServerClock(-180, QDate(2025, 4, 2), QTime(11, 0)));
        const QDate day(2025, 4, 5);
        SchedulerCalendar calendar;
        CSchedulerScene &scene = calendar.scene;
        QVERIFY(load(calendar, [&] { calendar.showWeek(); }));
        QVERIFY(drop(scene, scene.getDayScheduleContainer(day), QStringLiteral("Late"), 30, 23 * 60 + 30));
        QVERIFY(save(*m_console, scene));
        QCOMPARE(serverShows(*m_console), QStringList {QStringLiteral("2025-04-06T02:30 Late")});
        // Reloads from both sides of the change.
        QVERIFY(load(calendar, [&] { scene.seekToDate(QDate(2025, 4, 8)); }));
        QVERIFY(load(calendar, [&] { scene.seekToDate(QDate(2025, 4, 6)); }));
        QCOMPARE(showItems(scene.getDayScheduleContainer(day)), QStringList {QStringLiteral("Late 23:30")});

        scene.slotUndo();
        QVERIFY(scene.getDayScheduleContainer(day)->getShowItemList().isEmpty());
        QVERIFY(save(*m_console, scene));
        QCOMPARE(serverShows(*m_console), QStringList());

        scene.slotRedo();
        QCOMPARE(showItems(scene.getDayScheduleContainer(day)), QStringList {QStringLiteral("Late 23:30")});
        QVERIFY(save(*m_console, scene));
        QVERIFY(load(calendar, [&] { scene.seekToDate(QDate(2025, 4, 7)); }));
        QCOMPARE(showItems(scene.getDayScheduleContainer(day)), QStringList {QStringLiteral("Late 23:30")});
        QCOMPARE(serverShows(*m_console), QStringList {QStringLiteral("2025-04-06T02:30 Late")});
    }

    // Half-hour changes (Lord Howe): a show put at 20:00 on either change
    // day, by drop or through the show time dialog, starts at 20:00 and is
    // stored so; one put in the skipped half hour starts at 02:30.
    void aShowStartsWhereItWasPutOnAHalfHourChange_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QTime>("put");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<QTime>("start");
        for (const bool dialog : {false, true}) {
            const char *how = dialog ? "dialog" : "drop";
            QTest::addRow("04-06 20:00, %s", how) << QDate(2025, 4, 6) << QTime(20, 0) << dialog << QTime(20, 0);
            QTest::addRow("10-05 20:00, %s", how) << QDate(2025, 10, 5) << QTime(20, 0) << dialog << QTime(20, 0);
            QTest::addRow("10-05 02:15, %s", how) << QDate(2025, 10, 5) << QTime(2, 15) << dialog << QTime(2, 30);
            QTest::addRow("04-06 01:45, %s", how) << QDate(2025, 4, 6) << QTime(1, 45) << dialog << QTime(1, 45);
        }
    }
    void aShowStartsWhereItWasPutOnAHalfHourChange()
    {
        QFETCH(QDate, day);
        QFETCH(QTime, put);
        QFETCH(bool, dialog);
        QFETCH(QTime, start);
        ScopedTimeZone timeZone("Australia/Lord_Howe");
        QVERIFY(setServerClock(630, day.addDays(-2), QTime(11, 0)));
        SchedulerCalendar calendar;
        CSchedulerScene &scene = calendar.scene;
        QVERIFY(load(calendar, [&] { calendar.showWeek(); }));
        CDayScheduleContainer *column = scene.getDayScheduleContainer(day);
        QVERIFY(column);
        if (dialog) {
            CShowTimeDialog timeDialog;
            connect(&timeDialog, &CShowTimeDialog::signalAddShowUsingStartTime, &scene,
                [&](qint64 time, bool) { scene.addNewShow(makeShow(QStringLiteral("Evening"), 60), time); });
            timeDialog.setInitialTime(CSchedulerTimeBase::serverNow());
            timeDialog.calendar()->setSelectedDate(day);
            timeDialog.hourSpinner()->setValue(put.hour());
            timeDialog.minuteSpinner()->setValue(put.minute());
            timeDialog.slotClickedOk();
        } else {
            QVERIFY(drop(scene, column, QStringLiteral("Evening"), 60, put.hour() * 60 + put.minute()));
        }
        QCOMPARE(showItems(column), QStringList {QStringLiteral("Evening ") + start.toString(QStringLiteral("hh:mm"))});
        QCOMPARE(column->getShowItemList().first()->getShowStartTimeValue(), expectedStart(day, start));
        QVERIFY(save(*m_console, scene));
        QCOMPARE(serverShows(*m_console),
            QStringList {utcText(utc(day, start) - 630 * 60) + QStringLiteral(" Evening")});
    }

    // A show over a midnight, with and without a change of clocks: its
    // blocks on both days lie at its start and end on the wall clock and,
    // unless it runs through a repeated stretch, add up to its running
    // time; day and week views draw the same.
    void aShowOverMidnightIsDrawnOnBothDays_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QTime>("start");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("top"); // the next day's block, rows
        QTest::addColumn<int>("bottom");
        QTest::addColumn<bool>("addsUp");
        QTest::newRow("Santiago, the skipped midnight") << QByteArray("America/Santiago") << -180
                                                        << QDate(2025, 9, 6) << QTime(23, 0) << 180 << 60 << 180 << true;
        QTest::newRow("Cairo, the skipped midnight") << QByteArray("Africa/Cairo") << 120 << QDate(2025, 4, 24)
                                                     << QTime(23, 30) << 120 << 60 << 150 << true;
        QTest::newRow("Santiago, the repeated hour before midnight") << QByteArray("America/Santiago") << -180
                                                                      << QDate(2025, 4, 5) << QTime(23, 0) << 180
                                                                      << 0 << 60 << false;
        QTest::newRow("Berlin, no change") << QByteArray("Europe/Berlin") << 60 << QDate(2025, 6, 11)
                                           << QTime(22, 30) << 150 << 0 << 60 << true;
    }
    void aShowOverMidnightIsDrawnOnBothDays()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, offset);
        QFETCH(QDate, day);
        QFETCH(QTime, start);
        QFETCH(int, minutes);
        QFETCH(int, top);
        QFETCH(int, bottom);
        QFETCH(bool, addsUp);
        ScopedTimeZone timeZone(zone);
        QVERIFY(setServerClock(offset, day.addDays(-3), QTime(11, 0)));
        putShow(*m_console, "Night", utc(day, start) - offset * 60, quint32(minutes) * 60);
        SchedulerCalendar calendar;
        CSchedulerScene &scene = calendar.scene;
        QList<QPair<int, int>> seen;
        const auto look = [&](const QString &view) {
            CDayScheduleContainer *first = scene.getDayScheduleContainer(day);
            CDayScheduleContainer *next = scene.getDayScheduleContainer(day.addDays(1));
            QVERIFY2(first && next, qPrintable(view));
            const CBoundaryShowItem *boundary = boundaryOf(next, QStringLiteral("Night"));
            QVERIFY2(boundary, qPrintable(view));
            const int firstRows = itemRows(first, QStringLiteral("Night"));
            QCOMPARE(firstRows, 1440 - (start.hour() * 60 + start.minute()));
            QCOMPARE(int(boundary->y()), top);
            QCOMPARE(int(boundary->y() + boundary->rect().height()), bottom);
            if (addsUp)
                QCOMPARE(firstRows + int(boundary->rect().height()), minutes);
            seen.append({firstRows, int(boundary->rect().height())});
        };
        QVERIFY(load(calendar, [&] { calendar.showWeek(); }));
        QVERIFY(load(calendar, [&] { scene.seekToDate(day.addDays(-1)); }));
        look(QStringLiteral("week before"));
        QVERIFY(load(calendar, [&] { scene.seekToDate(day.addDays(3)); }));
        look(QStringLiteral("week after"));
        QVERIFY(load(calendar, [&] { calendar.showDay(); }));
        QVERIFY(load(calendar, [&] { scene.seekToDate(day); }));
        look(QStringLiteral("day view"));
        // A drop draws it as a load does.
        clearServer();
        QVERIFY(load(calendar, [&] { calendar.showWeek(); }));
        QVERIFY(load(calendar, [&] { scene.seekToDate(day.addDays(-1)); }));
        QVERIFY(scene.getDayScheduleContainer(day)->getShowItemList().isEmpty());
        QVERIFY(drop(scene, scene.getDayScheduleContainer(day), QStringLiteral("Night"), minutes,
            start.hour() * 60 + start.minute()));
        look(QStringLiteral("drop"));
        for (const QPair<int, int> &view : seen)
            QCOMPARE(view, seen.first());
    }

    // The table of every change of clocks the console meets: for each zone
    // both days of 2025 whose clocks change, a show put by drop and by the
    // show time dialog at every quarter hour starts at that wall-clock time
    // (a skipped one: the first time after it), is stored so, and comes back
    // there in a week loaded before the change, one loaded after it and the
    // day view, after the calendar was left and built again.
    //
    // Quarter hours that start at the same time (those a change skips) go in
    // rounds of their own. What comes back depends only on what the server
    // holds, which every round compares: the views are looked at once for
    // each day, after the first round of drops.
    void aShowStartsAtTheChosenWallClockTime_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("dialog");
        struct Change
        {
            const char *zone;
            int offset;
            QDate day;
        };
        const Change changes[] = {
            {"Europe/Berlin", 60, QDate(2025, 3, 30)}, // 02:00 -> 03:00
            {"Europe/Berlin", 60, QDate(2025, 10, 26)}, // 03:00 -> 02:00
            {"Australia/Lord_Howe", 630, QDate(2025, 4, 6)}, // 02:00 -> 01:30
            {"Australia/Lord_Howe", 630, QDate(2025, 10, 5)}, // 02:00 -> 02:30
            {"America/Santiago", -180, QDate(2025, 4, 5)}, // 24:00 -> 23:00
            {"America/Santiago", -180, QDate(2025, 9, 7)}, // 00:00 -> 01:00
            {"Africa/Cairo", 120, QDate(2025, 4, 25)}, // 00:00 -> 01:00
            {"Africa/Cairo", 120, QDate(2025, 10, 30)}, // 24:00 -> 23:00
        };
        for (const Change &change : changes) {
            for (const bool dialog : {false, true}) {
                QTest::addRow("%s %s %s", change.zone, qPrintable(change.day.toString(Qt::ISODate)),
                    dialog ? "dialog" : "drop")
                    << QByteArray(change.zone) << change.offset << change.day << dialog;
            }
        }
    }
    void aShowStartsAtTheChosenWallClockTime()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, offset);
        QFETCH(QDate, day);
        QFETCH(bool, dialog);
        ScopedTimeZone timeZone(zone);
        // The clocks do change around that day.
        QVERIFY(QDateTime(day.addDays(-1), QTime(12, 0), Qt::LocalTime).offsetFromUtc()
            != QDateTime(day.addDays(1), QTime(12, 0), Qt::LocalTime).offsetFromUtc());
        QVERIFY(setServerClock(offset, day.addDays(-4), QTime(11, 0)));

        // The quarter hours in rounds: no two of a round start at the same
        // time (the times a change skips all start after it).
        QMap<int, qint64> expected;
        QList<QList<int>> rounds;
        for (int quarter = 0; quarter < 96; ++quarter) {
            const qint64 start = expectedStart(day, QTime(quarter / 4, quarter % 4 * 15));
            QVERIFY(start > 0);
            expected.insert(quarter, start);
            int round = 0;
            while (round < rounds.size()
                && std::any_of(rounds.at(round).cbegin(), rounds.at(round).cend(),
                    [&](int other) { return expected.value(other) == start; }))
                ++round;
            if (round == rounds.size())
                rounds.append(QList<int>());
            rounds[round].append(quarter);
        }

        for (const QList<int> &round : std::as_const(rounds)) {
            const bool lookAgain = !dialog && &round == &rounds.first();
            QStringList onCalendar;
            QStringList onServer;
            for (const int quarter : round) {
                const QString title = QStringLiteral("Q%1").arg(quarter, 2, 10, QLatin1Char('0'));
                onCalendar.append(title + QLatin1Char(' ') + readingOf(expected.value(quarter)).toString(QStringLiteral("hh:mm")));
                onServer.append(utcText(readingOf(expected.value(quarter)).toSecsSinceEpoch() - offset * 60)
                    + QLatin1Char(' ') + title);
            }
            onCalendar.sort();
            onServer.sort();
            const auto check = [&](CSchedulerScene &scene, const char *where) {
                CDayScheduleContainer *column = scene.getDayScheduleContainer(day);
                QVERIFY2(column, where);
                QCOMPARE(showItems(column), onCalendar);
                for (const CShowItem *item : column->getShowItemList()) {
                    const int quarter = item->getShowTitle().mid(1).toInt();
                    QCOMPARE(item->getShowStartTimeValue(), expected.value(quarter));
                    const QTime wall = readingOf(expected.value(quarter)).time();
                    QCOMPARE(int(item->yPos()), wall.hour() * 60 + wall.minute());
                }
            };
            {
                SchedulerCalendar calendar;
                CSchedulerScene &scene = calendar.scene;
                QVERIFY(load(calendar, [&] { calendar.showWeek(); }));
                QVERIFY(load(calendar, [&] { scene.seekToDate(day); }));
                CShowTimeDialog timeDialog;
                CShowInfo placed;
                connect(&timeDialog, &CShowTimeDialog::signalAddShowUsingStartTime, &scene,
                    [&](qint64 start, bool) { scene.addNewShow(placed, start); });
                for (const int quarter : round) {
                    const QString title = QStringLiteral("Q%1").arg(quarter, 2, 10, QLatin1Char('0'));
                    if (dialog) {
                        placed = makeShow(title, 10);
                        timeDialog.setInitialTime(CSchedulerTimeBase::serverNow());
                        timeDialog.calendar()->setSelectedDate(day);
                        timeDialog.hourSpinner()->setValue(quarter / 4);
                        timeDialog.minuteSpinner()->setValue(quarter % 4 * 15);
                        timeDialog.slotClickedOk();
                    } else {
                        QVERIFY(drop(scene, scene.getDayScheduleContainer(day), title, 10, quarter * 15));
                    }
                }
                check(scene, "placed");
                if (QTest::currentTestFailed())
                    return;
                QVERIFY(save(*m_console, scene));
                QCOMPARE(serverShows(*m_console), onServer);
            }
            if (!lookAgain) {
                clearServer();
                continue;
            }
            // Left and built again: a week loaded before the change, one
            // after it, the day view.
            SchedulerCalendar calendar;
            CSchedulerScene &scene = calendar.scene;
            QVERIFY(load(calendar, [&] { calendar.showWeek(); }));
            QVERIFY(load(calendar, [&] { scene.seekToDate(day.addDays(-2)); }));
            check(scene, "week before");
            if (QTest::currentTestFailed())
                return;
            QVERIFY(load(calendar, [&] { scene.seekToDate(day.addDays(2)); }));
            check(scene, "week after");
            if (QTest::currentTestFailed())
                return;
            QVERIFY(load(calendar, [&] { calendar.showDay(); }));
            QVERIFY(load(calendar, [&] { scene.seekToDate(day); }));
            check(scene, "day view");
            if (QTest::currentTestFailed())
                return;
            clearServer();
        }
    }

private:
    void clearServer()
    {
        m_console->sim().state().access([](CSimStateData &data) { data.schedule = CSimSchedule(); });
    }

    // The server's wall clock at a time of a day, at an offset.
    bool setServerClock(int offsetMinutes, const QDate &day, const QTime &time)
    {
        m_console->sim().state().access(
            [&](CSimStateData &data) { data.mainStatus.timeZoneOffsetInMinutes = offsetMinutes; });
        m_console->sim().clock().setManual((utc(day, time) - offsetMinutes * 60) * 1000);
        if (!m_console->pollTick() || !m_console->waitForStatusAnswered())
            return false;
        return QTest::qWaitFor(
            [&] {
                return CSchedulerTimeBase::serverOffsetSeconds() == offsetMinutes * 60
                    && CSchedulerTimeBase::toServerReading(CSchedulerTimeBase::serverNow()) == utc(day, time);
            },
            10000);
    }

    // Drops a show of the list at a minute of a column (magnet off).
    static bool drop(
        CSchedulerScene &scene, CDayScheduleContainer *column, const QString &title, int minutes, int minute)
    {
        if (!column)
            return false;
        scene.updateMagnetValue(6);
        auto *payload = new CCustomMimeData;
        payload->setMimeType(QStringLiteral("CShowInfo"));
        payload->setShowInfo(new CShowInfo(makeShow(title, minutes)));
        const bool taken
            = deliverDrop(scene, payload, QPointF(column->xOnScene() + 100, column->yOnScene() + minute + 0.5));
        delete payload;
        return taken;
    }

    std::unique_ptr<ConsoleHarness> m_console;
};

PENDREL_GUI_TEST_MAIN(TestConsoleSchedulerClocks)
#include "tst_consoleschedulerclocks.moc"
