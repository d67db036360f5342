// Placing shows and days on the calendar in the whole console against the
// simulator: drops from the show list with their refusals, the magnet and
// automatic resolution, moves and copies by dialog and by drag, removal,
// day moves, copies and clearing, the commands each edit records, and the
// schedule the next save stores on the server.
#include "CAddShowCommand.h"
#include "CBoundaryShowItem.h"
#include "CClearDayCommand.h"
#include "CCustomContextMenu.h"
#include "CCustomSpinBox.h"
#include "CCopyDayCommand.h"
#include "CCopyShowCommand.h"
#include "CCustomMimeData.h"
#include "CDayHeader.h"
#include "CDayScheduleContainer.h"
#include "CMoveDayCommand.h"
#include "CMoveShowCommand.h"
#include "CRemoveShowCommand.h"
#include "CSchedulerData.h"
#include "CSchedulerTimeBase.h"
#include "CShowItem.h"
#include "CShowTimeDialog.h"
#include "CSimulator.h"
#include "CUndoRedoManager.h"
#include "CUndoRedoStack.h"
#include "ConsoleHarness.h"
#include "CPropertyWidget.h"
#include "CScheduleOptionWidget.h"
#include "CSimFault.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"
#include "ModalAnswerer.h"
#include "MouseEvents.h"
#include "TestLog.h"
#include "SchedulerCalendar.h"
#include "SchedulerConsole.h"
#include "ScopedTimeZone.h"

#include <QCalendarWidget>
#include <QDrag>
#include <QGraphicsSceneDragDropEvent>
#include <QSignalSpy>
#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTranslator>

using namespace PendrelTest;
using namespace SchedulerConsole;

namespace {

// The returned reference is to the scene's own undo stack, so it reflects edits made after the
// call. The last entry is the newest command. The entries are interface pointers, which is why the
// tests cast them to a concrete command before reading dates or shows.
const QVector<IUndoCommand *> &history(const CSchedulerScene &scene)
{
    return scene.undoRedoManager()->stack().undoStack();
}

} // namespace

// Most tests follow one path. They seed the simulator, open a calendar and load it, drive a slot,
// a drop or a dialog, then compare the columns, the recorded commands and, after a save, the shows
// on the server. Seeding has to come before the load, because the load is what brings the shows
// into the calendar. Columns are addressed by their distance in days from the server's current
// day, so nodeAt(1) is tomorrow. One console and one simulator serve all rows, which makes init()
// responsible for keeping the rows independent.
class TestConsoleSchedulerPlacing : public QObject
{
    Q_OBJECT

private slots:
    // The log is started first because a later test searches the log files for a line. Qt skips
    // all test functions when a check in here fails, so a console that cannot start or log in
    // gives one failure and not a long list of them.
    void initTestCase()
    {
        startTestLog();
        m_console = std::make_unique<ConsoleHarness>();
        QVERIFY2(m_console->started(), qPrintable(m_console->error()));
        // The server's clock runs at a fixed offset from UTC, which is put in place before the
        // login. The tests rely on it being two hours: a show seeded at 18:00 UTC is expected at
        // 20:00 in the calendar.
        m_console->sim().state().access(
            [](CSimStateData &data) { data.mainStatus.timeZoneOffsetInMinutes = OffsetMinutes; });
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
        QVERIFY(setServerWallClock(*m_console, Today, QTime(11, 0)));
    }
    // The harness is released while the test run is still going on, not left to the destructor of
    // the test object.
    void cleanupTestCase() { m_console.reset(); }
    // Qt calls this before each data row, not only before each function. It drops all shows that
    // the previous row saved and brings the clock back to 11:00 on Today, since some rows move the
    // clock to another hour or to another date altogether.
    void init()
    {
        m_console->sim().state().access([](CSimStateData &data) { data.schedule = CSimSchedule(); });
        QVERIFY(setServerWallClock(*m_console, Today, QTime(11, 0)));
    }

    // Drops from the show list: the magnet, the drag-enter time, past days,
    // automatic resolution and the item past midnight.
    void aDroppedShowStartsWhereTheRulesSay_data()
    {
        // The minute is counted from the top of the column, one scene unit to a minute. An empty
        // expected time means that the drop has to be refused. A boundary of -1 means no item in
        // the next day, while 0 means an item of no height. The busyExtra column holds seconds
        // added to the length of the seeded show.
        QTest::addColumn<QTime>("now");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("magnet");
        QTest::addColumn<int>("duration");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("boundary");
        QTest::addColumn<int>("busyExtra");
        // Minute 652 is 10:52. The quarter hours around it are 645 and 660, and the show has to
        // land on 645, which is 10:45.
        QTest::newRow("magnet 15") << QTime(11, 0) << 1 << 652 << 24 << 30 << "10:45" << -1 << 0;
        // The same position on the finer grid lies between 650 and 655 and lands on 650, which is
        // 10:50.
        QTest::newRow("magnet 5") << QTime(11, 0) << 1 << 652 << 6 << 30 << "10:50" << -1 << 0;
        // A start equal to the current time is still accepted: minute 600 is 10:00 and the clock
        // reads 10:00:00.
        QTest::newRow("at the drag-enter time") << QTime(10, 0) << 0 << 600 << 24 << 30 << "10:00" << -1 << 0;
        // Minute 599 is 09:59, and the quarter hour below it is 585, or 09:45, which has passed.
        // Rounding to the nearest mark would give 10:00 and let the drop through, so this row
        // holds the snap to rounding down.
        QTest::newRow("snapped before it") << QTime(10, 0) << 0 << 599 << 24 << 30 << "" << -1 << 0;
        // Seconds count in the comparison. The position gives 10:00:00, which is 30 seconds behind
        // a clock at 10:00:30, so the drop is refused.
        QTest::newRow("floored minute before it") << QTime(10, 0, 30) << 0 << 600 << 24 << 30 << "" << -1 << 0;
        // The late hour does not help: 20:00 is later than the current 10:00, but the date has
        // passed, so date and time must be compared together.
        QTest::newRow("yesterday") << QTime(10, 0) << -1 << 1200 << 24 << 30 << "" << -1 << 0;
        // Minute 840 is 14:00, in the middle of the seeded show from 13:00 to 15:00. The start is
        // moved behind that show, to the minute after its end and not to the end itself.
        QTest::newRow("resolved: an end at 15:00:00") << QTime(11, 0) << 1 << 840 << 6 << 30 << "15:01" << -1 << 0;
        // With 30 more seconds the seeded show ends at 15:00:30, and the result is 15:01 again.
        // The next full minute is taken, without a further minute on top for the seconds.
        QTest::newRow("resolved: an end at 15:00:30") << QTime(11, 0) << 1 << 840 << 6 << 30 << "15:01" << -1 << 30;
        // From 23:30, 90 minutes run until 01:00, so 60 of them fall into the next day and its
        // boundary item is 60 units high.
        QTest::newRow("90 min at 23:30") << QTime(11, 0) << 1 << 1410 << 6 << 90 << "23:30" << 60 << 0;
        // From 23:30, 30 minutes end exactly at midnight. Nothing runs over, yet the next day
        // still gets a boundary item, with a height of 0.
        QTest::newRow("ends at midnight") << QTime(11, 0) << 1 << 1410 << 6 << 30 << "23:30" << 0 << 0;
    }
    // Drops one show from the list and follows it from the column to the server. Refused rows end
    // early, after checking that neither the column nor the history has changed.
    void aDroppedShowStartsWhereTheRulesSay()
    {
        QFETCH(QTime, now);
        QFETCH(int, day);
        QFETCH(int, minute);
        QFETCH(int, magnet);
        QFETCH(int, duration);
        QFETCH(QString, expected);
        QFETCH(int, boundary);
        QFETCH(int, busyExtra);
        QVERIFY(setServerWallClock(*m_console, Today, now));
        // The seeded show always lies on tomorrow, so a drop on today or yesterday cannot collide
        // with it, and a refusal there comes from the time rule alone.
        putShow(*m_console, "Busy", utc(Today.addDays(1), QTime(11, 0)), 2 * 3600 + busyExtra); // 13:00 to 15:00
        SchedulerCalendar calendar;
        CSchedulerScene &scene = calendar.scene;
        QVERIFY(load(calendar, [&] { calendar.showWeek(); }));
        scene.updateMagnetValue(magnet);
        CDayScheduleContainer *column = scene.nodeAt(day)->container;
        // The count is taken before the drop because tomorrow's column already holds the seeded
        // show, while the other columns start out empty.
        const int before = column->getShowItemList().size();

        auto *payload = new CCustomMimeData;
        payload->setMimeType(QStringLiteral("CShowInfo"));
        payload->setShowInfo(new CShowInfo(makeShow(QStringLiteral("Dropped"), duration)));
        // The extra half unit keeps the point inside the row of its minute, so rounding of the
        // scene coordinates cannot tip it into the minute before. The result is kept in a variable
        // so that the payload can be deleted before a failing check returns from the function.
        const bool taken = deliverDrop(scene, payload, QPointF(column->xOnScene() + 100, column->yOnScene() + minute + 0.5));
        delete payload;

        if (expected.isEmpty()) {
            QVERIFY(!taken);
            QCOMPARE(column->getShowItemList().size(), before);
            QVERIFY(history(scene).isEmpty());
            // At most the seeded show may be in the data. A refused drop that left its show there,
            // without an item in the column, would be caught here.
            QVERIFY(scene.schedulerData()->getScheduledShowsInfo()->getAllShowsFromSchedule().size() <= 1);
            return;
        }
        QVERIFY(taken);
        QVERIFY(showItems(column).contains(QStringLiteral("Dropped ") + expected));
        // The start is worked out from the expected wall-clock reading, independently of the item,
        // and then serves for both the command and the stored time.
        const qint64 start = wall(Today.addDays(day), QTime::fromString(expected, "hh:mm"));
        QCOMPARE(history(scene).size(), 1);
        // The cast yields null for any other kind of command, so the check after it also proves
        // that the drop was recorded as an addition and not as a move or a copy.
        auto *command = dynamic_cast<CAddShowCommand *>(history(scene).last());
        QVERIFY(command);
        QCOMPARE(command->show().getTitle(), QStringLiteral("Dropped"));
        QCOMPARE(command->startTime(), start);
        // The placement must leave no operation open, or a later load could go on with it.
        QCOMPARE(scene.pendingOperation(), CSchedulerScene::Operation::None);
        CDayScheduleContainer *next = scene.nodeAt(day + 1)->container;
        if (boundary < 0) {
            QVERIFY(next->getBoundaryShowItemList().isEmpty());
        } else {
            // The height stands for the minutes after midnight. Comparing the size first keeps
            // first() from being called on an empty list.
            QCOMPARE(next->getBoundaryShowItemList().size(), 1);
            QCOMPARE(next->getBoundaryShowItemList().first()->rect().height(), double(boundary));
        }
        // The next save stores it on the server.
        QVERIFY(save(*m_console, scene));
        // Calendar starts carry the server's offset, and the server stores UTC, so the offset is
        // taken off again: a show placed at 10:45 is stored as 08:45.
        const QString stored = QDateTime::fromSecsSinceEpoch(start - OffsetMinutes * 60, Qt::UTC)
                                   .toString(QStringLiteral("yyyy-MM-ddThh:mm"))
            + QStringLiteral(" Dropped");
        // The test looks for one entry among the stored shows, since the seeded show is on the
        // server as well.
        QVERIFY2(serverShows(*m_console).contains(stored), qPrintable(serverShows(*m_console).join(QLatin1Char(','))));
    }

    // The drop half of the time base: a drop at 20:00 on tomorrow's column
    // starts at the local reading 20:00 and is stored at 18:00Z.
    void aDropIsStoredInTheServersTime_data()
    {
        QTest::addColumn<QByteArray>("zone");
        // The two rows differ only in the time zone of the machine the console runs on. The
        // expected values do not mention the zone, since it must not influence the result.
        QTest::newRow("UTC") << QByteArray("UTC");
        QTest::newRow("Europe/Berlin") << QByteArray("Europe/Berlin");
    }
    void aDropIsStoredInTheServersTime()
    {
        QFETCH(QByteArray, zone);
        // The zone is switched before the calendar is built, so that all its times are worked out
        // in it. Being declared first, it is also restored last, after the calendar is gone.
        ScopedTimeZone timeZone(zone);
        SchedulerCalendar calendar;
        CSchedulerScene &scene = calendar.scene;
        QVERIFY(load(calendar, [&] { calendar.showWeek(); }));
        CDayScheduleContainer *column = scene.nodeAt(1)->container;
        auto *payload = new CCustomMimeData;
        payload->setMimeType(QStringLiteral("CShowInfo"));
        payload->setShowInfo(new CShowInfo(makeShow(QStringLiteral("Evening"), 60)));
        // Minute 1200 is 20:00, which already lies on a quarter hour, so the magnet does not move
        // it.
        QVERIFY(deliverDrop(scene, payload, QPointF(column->xOnScene() + 100, column->yOnScene() + 1200.5)));
        delete payload;
        QCOMPARE(showItems(column), QStringList {QStringLiteral("Evening 20:00")});
        // The item text shows only hours and minutes. Comparing the start value as well would
        // reveal a start on the wrong date or off by seconds.
        QCOMPARE(column->getShowItemList().first()->getShowStartTimeValue(), wall(Today.addDays(1), QTime(20, 0)));
        QVERIFY(save(*m_console, scene));
        // The whole list is compared, so a second, shifted copy of the show would fail the test
        // too. The stored time is 20:00 less the two hours of the server, whichever zone the
        // console runs in.
        QCOMPARE(serverShows(*m_console), QStringList {Today.addDays(1).toString(Qt::ISODate) + QStringLiteral("T18:00 Evening")});
    }

    // On a day with a change of clocks a drop starts at the wall-clock time of
    // its position; a position in the skipped hour starts at 03:00, one in
    // the repeated hour at its first pass.
    void aDropOnAChangeOfClocksKeepsTheWallClock_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("minute");
        QTest::addColumn<qint64>("sinceMidnight");
        // The clocks go from 02:00 to 03:00, so at 04:00 only three hours have passed since
        // midnight.
        QTest::newRow("forward, 04:00") << QDate(2024, 3, 31) << 240 << qint64(3 * 3600);
        // Minute 150 would be 02:30, a time this day does not have. The expected start, 7200
        // seconds after midnight, is the moment of the change itself, when the clock reads 03:00.
        QTest::newRow("forward, hour 2") << QDate(2024, 3, 31) << 150 << qint64(7200);
        // The hour from 02:00 to 03:00 is passed twice, so at 05:00 six hours have gone by since
        // midnight.
        QTest::newRow("back, 05:00") << QDate(2024, 10, 27) << 300 << qint64(6 * 3600);
        // 02:30 occurs twice on this day, after 9000 and after 12600 seconds. The first of the two
        // is expected.
        QTest::newRow("back, hour 2") << QDate(2024, 10, 27) << 150 << qint64(9000);
    }
    void aDropOnAChangeOfClocksKeepsTheWallClock()
    {
        QFETCH(QDate, day);
        QFETCH(int, minute);
        QFETCH(qint64, sinceMidnight);
        ScopedTimeZone timeZone("Europe/Berlin");
        // The clock is set two days ahead of the day under test, which puts that day in the column
        // at index 2 and keeps all of it in the future, so the refusal of past times plays no
        // part.
        QVERIFY(setServerWallClock(*m_console, day.addDays(-2), QTime(11, 0)));
        SchedulerCalendar calendar;
        CSchedulerScene &scene = calendar.scene;
        QVERIFY(load(calendar, [&] { calendar.showWeek(); }));
        CDayScheduleContainer *column = scene.nodeAt(2)->container;
        QCOMPARE(column->getDateTime().date(), day);
        // The fine grid leaves the positions as they are: 150, 240 and 300 are all multiples of 5.
        scene.updateMagnetValue(6);
        auto *payload = new CCustomMimeData;
        payload->setMimeType(QStringLiteral("CShowInfo"));
        payload->setShowInfo(new CShowInfo(makeShow(QStringLiteral("Night"), 30)));
        QVERIFY(deliverDrop(scene, payload, QPointF(column->xOnScene() + 100, column->yOnScene() + minute + 0.5)));
        delete payload;
        QCOMPARE(column->getShowItemList().size(), 1);
        const qint64 start = column->getShowItemList().first()->getShowStartTimeValue();
        // Real seconds since midnight are compared, not the clock reading. Only this tells the two
        // passes of the repeated hour apart, as both read 02:30.
        QCOMPARE(start - day.startOfDay(Qt::LocalTime).toSecsSinceEpoch(), sinceMidnight);
        // Minute 150 is left out because its reading follows other rules: in spring the show
        // starts at 03:00 and not at 02:30, and the expression on the right would drop the half
        // hour.
        if (minute != 150)
            QCOMPARE(QDateTime::fromSecsSinceEpoch(start, Qt::LocalTime).time(), QTime(minute / 60, 0));
        // The correction is logged with the minute and the change of clocks.
        const QString line = QStringLiteral("DST adjustment %1 %2").arg(minute).arg(day.month() == 3 ? 1 : -1);
        // Only positions from 03:00 on are required to have a log line, so the rows at minute 150
        // pass without one. For minute 240 in March the text looked for is "DST adjustment 240 1";
        // in October the last number is -1.
        QVERIFY2(minute < 180 || readLogFiles().contains(line), qPrintable(line));
    }

    // A move by drag places the show and takes out the old one; released
    // outside, the show is back at its old start. A copy keeps both.
    void aDraggedShowMovesOrCopies_data()
    {
        QTest::addColumn<bool>("copy");
        QTest::addColumn<bool>("outside");
        QTest::newRow("move") << false << false;
        QTest::newRow("copy") << true << false;
        QTest::newRow("move released outside") << false << true;
        QTest::newRow("copy released outside") << true << true;
    }
    // Runs one drag of a show from tomorrow to the day after and checks it in the columns, the
    // history and the server. For a release outside, the move and the copy have to give the same
    // result: the old show and no command.
    void aDraggedShowMovesOrCopies()
    {
        QFETCH(bool, copy);
        QFETCH(bool, outside);
        putShow(*m_console, "Film", utc(Today.addDays(1), QTime(18, 0)), 3600); // 20:00
        SchedulerCalendar calendar;
        CSchedulerScene &scene = calendar.scene;
        QVERIFY(load(calendar, [&] { calendar.showWeek(); }));
        CDayScheduleContainer *source = scene.nodeAt(1)->container;
        CDayScheduleContainer *target = scene.nodeAt(2)->container;
        QCOMPARE(source->getShowItemList().size(), 1);
        scene.selectShowItem(source->getShowItemList().first());
        // The runner takes the place of the real drag loop, which would wait for the mouse. It
        // delivers the drop straight to the scene at minute 900, which is 15:00. Doing nothing
        // stands for a release outside the calendar.
        scene.setDragRunner([&](QDrag *drag) {
            if (!outside)
                deliverDrop(scene, drag->mimeData(), QPointF(target->xOnScene() + 100, target->yOnScene() + 900.5));
        });
        // The drag has been run by the time the slot returns, so the checks can follow at once
        // without waiting for events.
        copy ? scene.slotStartCopying() : scene.slotStartMoving();
        QCOMPARE(scene.pendingOperation(), CSchedulerScene::Operation::None);

        const qint64 oldStart = wall(Today.addDays(1), QTime(20, 0));
        const qint64 newStart = wall(Today.addDays(2), QTime(15, 0));
        // The expected list is built with the earlier day first, because it is compared with the
        // server's list entry by entry.
        QStringList expected;
        if (copy || outside)
            expected.append(Today.addDays(1).toString(Qt::ISODate) + QStringLiteral("T18:00 Film"));
        if (!outside)
            expected.append(Today.addDays(2).toString(Qt::ISODate) + QStringLiteral("T13:00 Film"));
        QCOMPARE(showItems(source), (copy || outside) ? QStringList {QStringLiteral("Film 20:00")} : QStringList());
        QCOMPARE(showItems(target), outside ? QStringList() : QStringList {QStringLiteral("Film 15:00")});
        // Being in the list is not enough: an original that was hidden for the drag has to be
        // visible again when it stays in place.
        for (const CShowItem *item : source->getShowItemList())
            QVERIFY(item->isVisible());
        if (outside) {
            QVERIFY(history(scene).isEmpty());
        } else {
            QCOMPARE(history(scene).size(), 1);
            // The first cast goes to the common base, which gives access to both start times. The
            // casts after it tell a copy from a move.
            auto *command = dynamic_cast<CShowCommand *>(history(scene).last());
            QVERIFY(command);
            QVERIFY(copy ? dynamic_cast<CCopyShowCommand *>(command) != nullptr
                         : dynamic_cast<CMoveShowCommand *>(command) != nullptr);
            // Moves and copies fill the command the same way: the first time is where the show
            // came from, the second is where it went.
            QCOMPARE(command->startTime(), oldStart);
            QCOMPARE(command->secondStartTime(), newStart);
        }
        // The save runs in all rows, but its result counts only when something was dropped. After
        // a release outside there is no edit to store, and only the unchanged server list matters.
        QVERIFY(save(*m_console, scene) || outside);
        QCOMPARE(serverShows(*m_console), expected);
    }

    // The dialog's start is not snapped; three days on in week view it is
    // placed at once, four days on after the seek and the load. A dialog
    // closed without a time ends the move: later loads place nothing.
    void aShowMovesThroughTheDialog_data()
    {
        // The week view reaches three days past the current one, so 3 is the last day on screen
        // and 4 is the first that needs a seek.
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("closed");
        QTest::newRow("three days on") << 3 << false;
        QTest::newRow("four days on") << 4 << false;
        QTest::newRow("closed without a time") << 3 << true;
    }
    // Moves one show through the date and time dialog, then navigates away and back. The second
    // part shows that no pending move is left to be applied again by a later load.
    void aShowMovesThroughTheDialog()
    {
        QFETCH(int, days);
        QFETCH(bool, closed);
        putShow(*m_console, "Film", utc(Today.addDays(1), QTime(18, 0)), 3600); // 20:00
        SchedulerCalendar calendar;
        CSchedulerScene &scene = calendar.scene;
        QVERIFY(load(calendar, [&] { calendar.showWeek(); }));
        scene.selectShowItem(scene.nodeAt(1)->container->getShowItemList().first());
        const QDate destination = Today.addDays(days);
        // The answerer has to exist before the slot is called, because the slot opens a modal
        // dialog that something must answer while it is open.
        ModalAnswerer answerer(closed ? QStringLiteral("Cancel") : QStringLiteral("Ok"));
        // The fields are filled in for the closed row too, so that Cancel is seen to discard a
        // complete choice. A failing check in here leaves only the lambda, though it still marks
        // the test as failed.
        answerer.setBeforePress([&](QWidget *dialog) {
            auto *timeDialog = qobject_cast<CShowTimeDialog *>(dialog);
            QVERIFY(timeDialog);
            timeDialog->calendar()->setSelectedDate(destination);
            timeDialog->hourSpinner()->setValue(10);
            // 10:52 lies on neither the 5-minute nor the 15-minute grid, so any snapping of the
            // dialog's time would show up in the comparison below.
            timeDialog->minuteSpinner()->setValue(52);
        });
        // The spy is set up before the move, as the signal may already be emitted while the slot
        // is running.
        QSignalSpy rebuilt(scene.schedulerData(), &CSchedulerData::signalUpdateScene);
        scene.slotMoveShow();
        QVERIFY(answerer.answered());
        // The count is checked first because wait() sees only signals that arrive after it is
        // called, and would time out if the scene had been rebuilt already.
        if (days > 3 && !closed)
            QVERIFY(rebuilt.count() > 0 || rebuilt.wait(15000));
        // Later navigation and loads place nothing more.
        QVERIFY(load(calendar, [&] { scene.slotSeekForward(); }));
        QVERIFY(load(calendar, [&] { scene.slotSeekBackward(); }));
        QCOMPARE(scene.pendingOperation(), CSchedulerScene::Operation::None);
        const QList<CScheduledShowInfo> all = scene.schedulerData()->getScheduledShowsInfo()->getAllShowsFromSchedule();
        // Exactly one show must exist after the seeks. None would mean that the move lost it, two
        // that the move was applied twice or left the original behind.
        QCOMPARE(all.size(), 1);
        const qint64 expected = closed ? wall(Today.addDays(1), QTime(20, 0)) : wall(destination, QTime(10, 52));
        QCOMPARE(qint64(all.first().getShowStartTime()), expected);
        if (!closed) {
            QCOMPARE(history(scene).size(), 1);
            auto *command = dynamic_cast<CMoveShowCommand *>(history(scene).last());
            QVERIFY(command);
            QCOMPARE(command->secondStartTime(), expected);
            QVERIFY(save(*m_console, scene));
        } else {
            QVERIFY(history(scene).isEmpty());
        }
        // Both outcomes leave one show on the server: moved when the dialog was accepted,
        // untouched when it was cancelled.
        QCOMPARE(serverShows(*m_console).size(), 1);
    }

    // Removal asks first; only the translated "Yes" records and removes.
    void aShowIsRemovedAfterTheQuestion_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("removed");
        QTest::newRow("Yes") << QString() << QStringLiteral("Yes") << true;
        QTest::newRow("No") << QString() << QStringLiteral("No") << false;
        // Leaving through the cross button has to count as "No".
        QTest::newRow("closed") << QString() << QStringLiteral("m_crossButton") << false;
        // The German rows matter because the answer must be recognised by its translated text. A
        // comparison with a fixed English "Yes" would pass the rows above and fail here.
        QTest::newRow("German: Ja") << QStringLiteral("de") << QStringLiteral("Ja") << true;
        QTest::newRow("German: Nein") << QStringLiteral("de") << QStringLiteral("Nein") << false;
    }
    // Answers the question in the language of the row and compares the result in the column, the
    // next day, the history and the server.
    void aShowIsRemovedAfterTheQuestion()
    {
        QFETCH(QString, language);
        QFETCH(QString, answer);
        QFETCH(bool, removed);
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(QStringLiteral(":/translations/") + language));
            QCoreApplication::installTranslator(&translator);
        }
        // The guard takes the translator out on every way out of the function, including a failed
        // check, so German texts do not leak into later tests. It is harmless in the English rows,
        // where none was installed, and it runs before the translator itself is destroyed.
        auto untranslate = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        // The show runs past midnight on purpose, so that it has an item in its own day and a
        // boundary item in the next. Removal has to take away both.
        putShow(*m_console, "Film", utc(Today.addDays(1), QTime(21, 0)), 2 * 3600); // 23:00 to 01:00
        SchedulerCalendar calendar;
        CSchedulerScene &scene = calendar.scene;
        QVERIFY(load(calendar, [&] { calendar.showWeek(); }));
        CDayScheduleContainer *column = scene.nodeAt(1)->container;
        scene.selectShowItem(column->getShowItemList().first());
        ModalAnswerer answerer(answer);
        scene.slotRemoveShow();
        QVERIFY(answerer.answered());
        if (language.isEmpty()) {
            QCOMPARE(answerer.title(), QStringLiteral("Remove show"));
            QVERIFY(answerer.texts().contains(QStringLiteral("Do you want to remove this show from the schedule?")));
            // The extra parentheses keep the commas of the list from being read as separate macro
            // arguments.
            QCOMPARE(answerer.buttons(), (QStringList {QStringLiteral("Yes"), QStringLiteral("No")}));
        } else {
            QCOMPARE(answerer.title(), QStringLiteral("Show entfernen"));
            QCOMPARE(answerer.buttons(), (QStringList {QStringLiteral("Ja"), QStringLiteral("Nein")}));
        }
        QCOMPARE(column->getShowItemList().isEmpty(), removed);
        QCOMPARE(scene.nodeAt(2)->container->getBoundaryShowItemList().isEmpty(), removed);
        QCOMPARE(history(scene).size(), removed ? 1 : 0);
        if (removed) {
            auto *command = dynamic_cast<CRemoveShowCommand *>(history(scene).last());
            QVERIFY(command);
            QCOMPARE(command->startTime(), wall(Today.addDays(1), QTime(23, 0)));
            QVERIFY(save(*m_console, scene));
        }
        // When the answer was not yes, nothing is saved and the server still has its one show.
        QCOMPARE(serverShows(*m_console).size(), removed ? 0 : 1);
    }

    // Day moves and copies by dragging the header, onto an empty day and onto
    // a day with shows (the overwrite question); the source day as
    // destination and a release outside change nothing.
    void aDayMovesOrCopies_data()
    {
        // Day 2 holds a show and day 3 is empty, so the target decides whether the overwrite
        // question is due. An empty answer means that no question is expected.
        QTest::addColumn<bool>("copy");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("applied");
        QTest::newRow("move onto an empty day") << false << 3 << QString() << true;
        QTest::newRow("copy onto an empty day") << true << 3 << QString() << true;
        QTest::newRow("move, overwrite: Yes") << false << 2 << QStringLiteral("Yes") << true;
        QTest::newRow("move, overwrite: No") << false << 2 << QStringLiteral("No") << false;
        QTest::newRow("copy, overwrite closed") << true << 2 << QStringLiteral("m_crossButton") << false;
        QTest::newRow("onto itself") << false << 1 << QString() << false;
        // 99 is no column; it marks a release outside the calendar.
        QTest::newRow("released outside") << false << 99 << QString() << false;
    }
    // Runs a day operation by drag, then undo and redo, then a seek away and back. Each stage has
    // to leave the same shows, which catches operations that work at first but are recorded
    // incompletely.
    void aDayMovesOrCopies()
    {
        QFETCH(bool, copy);
        QFETCH(int, target);
        QFETCH(QString, answer);
        QFETCH(bool, applied);
        // Two shows share one start on purpose. Code that finds shows by start time alone would
        // keep only one of them, on the way there or on undo.
        putShow(*m_console, "Twin A", utc(Today.addDays(1), QTime(18, 0)), 3600); // 20:00, twice
        putShow(*m_console, "Twin B", utc(Today.addDays(1), QTime(18, 0)), 3600);
        putShow(*m_console, "Other", utc(Today.addDays(2), QTime(10, 0)), 3600); // 12:00
        SchedulerCalendar calendar;
        CSchedulerScene &scene = calendar.scene;
        QVERIFY(load(calendar, [&] { calendar.showWeek(); }));
        CDayHeader *header = scene.nodeAt(1)->header;
        // The day slots take no argument. This call ties the scene to the header of day 1, which
        // makes it their source.
        scene.repositionDayProxyWidget(header);
        std::unique_ptr<ModalAnswerer> answerer;
        if (!answer.isEmpty())
            answerer = std::make_unique<ModalAnswerer>(answer);
        // Day 3 is the last column of the week view, so targets beyond it return without a drop
        // and before nodeAt() is asked for a column that does not exist.
        scene.setDragRunner([&](QDrag *drag) {
            if (target > 3)
                return;
            CDayScheduleContainer *column = scene.nodeAt(target)->container;
            // The height of the drop has no meaning for a whole day: it lands at 05:00, yet the
            // shows are expected to keep 20:00.
            deliverDrop(scene, drag->mimeData(), QPointF(column->xOnScene() + 100, column->yOnScene() + 300));
        });
        copy ? scene.slotStartCopyingDay() : scene.slotStartMovingDay();
        if (answerer) {
            QVERIFY(answerer->answered());
            QCOMPARE(answerer->title(), QStringLiteral("Schedule"));
            QVERIFY(answerer->texts().contains(QStringLiteral("Overwrite the day?")));
        }
        QCOMPARE(scene.pendingOperation(), CSchedulerScene::Operation::None);
        const QStringList twins {QStringLiteral("Twin A 20:00"), QStringLiteral("Twin B 20:00")};
        // The source is emptied only by a move that took place. A copy, a refused overwrite and a
        // drop onto itself all leave both shows there.
        QCOMPARE(showItems(scene.nodeAt(1)->container), (applied && !copy) ? QStringList() : twins);
        // Day 1 was checked in the line above, and a release outside has no target column to look
        // at.
        if (target <= 3 && target != 1) {
            const QStringList before = target == 2 ? QStringList {QStringLiteral("Other 12:00")} : QStringList();
            QCOMPARE(showItems(scene.nodeAt(target)->container), applied ? twins : before);
        }
        QCOMPARE(history(scene).size(), applied ? 1 : 0);
        if (applied) {
            auto *command = dynamic_cast<CDayPairCommand *>(history(scene).last());
            QVERIFY(command);
            const QDate targetDate = Today.addDays(target);
            if (copy) {
                QVERIFY(dynamic_cast<CCopyDayCommand *>(command));
                QCOMPARE(command->sourceDate(), Today.addDays(1));
                QCOMPARE(command->destinationDate(), targetDate);
                QCOMPARE(command->sourceShows().size(), 2); // both shows of one start
            } else {
                QVERIFY(dynamic_cast<CMoveDayCommand *>(command));
                QCOMPARE(command->sourceDate(), Today.addDays(1));
                QCOMPARE(command->destinationDate(), targetDate);
                // A move also keeps the shows it replaced at the destination: one for day 2, none
                // for the empty day 3.
                QCOMPARE(command->destinationShows().size(), target == 2 ? 1 : 0);
            }
            QVERIFY(save(*m_console, scene));
            // Undo brings back both shows of the one start, redo applies again.
            scene.slotUndo();
            QCOMPARE(showItems(scene.nodeAt(1)->container), twins);
            scene.slotRedo();
            // For the rows that overwrite, this also means that redo replaces the other show again
            // without asking.
            QCOMPARE(showItems(scene.nodeAt(target)->container), twins);
        }
        // A later reload changes nothing more.
        QVERIFY(load(calendar, [&] { scene.slotSeekForward(); }));
        QVERIFY(load(calendar, [&] { scene.slotSeekBackward(); }));
        // Three shows are seeded. A copy onto the empty day gives 4 + 1 = 5, a move there 2 + 1 =
        // 3, and a move onto day 2 gives 2 + 0, as the other show is overwritten. Without an
        // applied edit it stays at 3.
        const int expected = applied ? (copy ? 4 : 2) + (target == 2 ? 0 : 1) : 3;
        QCOMPARE(scene.schedulerData()->getScheduledShowsInfo()->getAllShowsFromSchedule().size(), expected);
        // The save came before undo and redo. As the two cancel out, the server's count still
        // agrees with the calendar's.
        if (applied)
            QCOMPARE(serverShows(*m_console).size(), expected);
    }

    // A move onto a day off screen with shows: the question, the seek, and
    // one command whose destination holds the shows it overwrote.
    void aDayMovesOntoAnOffScreenDay()
    {
        putShow(*m_console, "Film", utc(Today.addDays(1), QTime(18, 0)), 3600);   // 20:00
        // Ten days on lies well outside the loaded week, so the calendar has no item for this show
        // when the move begins.
        putShow(*m_console, "Far", utc(Today.addDays(10), QTime(10, 0)), 3600);   // 12:00
        SchedulerCalendar calendar;
        CSchedulerScene &scene = calendar.scene;
        QVERIFY(load(calendar, [&] { calendar.showWeek(); }));
        scene.repositionDayProxyWidget(scene.nodeAt(1)->header);
        ModalAnswerer dialog(QStringLiteral("Ok"));
        // The question comes after the dialog: its answerer waits from then on.
        std::unique_ptr<ModalAnswerer> overwrite;
        dialog.setBeforePress([&](QWidget *widget) {
            qobject_cast<CShowTimeDialog *>(widget)->calendar()->setSelectedDate(Today.addDays(10));
            overwrite = std::make_unique<ModalAnswerer>(QStringLiteral("Yes"));
        });
        scene.slotMoveDay();
        QVERIFY(dialog.answered());
        // A missing second answerer means that the date dialog never came up, so this check guards
        // the access that follows.
        QVERIFY(overwrite);
        // The question does not have to come before the slot returns, so the event loop is kept
        // running until it has been answered.
        QTRY_VERIFY_WITH_TIMEOUT(overwrite->answered(), 15000);
        QCOMPARE(overwrite->title(), QStringLiteral("Schedule"));
        QCOMPARE(scene.getCentralDayDateTime().date(), Today.addDays(10));
        // The column fills only after the destination has been loaded, which calls for another
        // wait. The pending operation and the history are read after it, when the move is
        // complete.
        QTRY_COMPARE_WITH_TIMEOUT(showItems(scene.centralNode()->container), QStringList {QStringLiteral("Film 20:00")}, 15000);
        QCOMPARE(scene.pendingOperation(), CSchedulerScene::Operation::None);
        QCOMPARE(history(scene).size(), 1);
        auto *command = dynamic_cast<CMoveDayCommand *>(history(scene).last());
        QVERIFY(command);
        // The overwritten show has to be in the command, although it was not on screen when the
        // move began, because undo can restore only what was recorded.
        QCOMPARE(command->destinationShows().size(), 1);
        QCOMPARE(command->destinationShows().first().getTitle(), QStringLiteral("Far"));
        QCOMPARE(command->sourceShows().size(), 1);
        QVERIFY(save(*m_console, scene));
        // The source day and the overwritten show must both be gone from the server, which
        // comparing the whole list proves.
        QCOMPARE(serverShows(*m_console), QStringList {Today.addDays(10).toString(Qt::ISODate) + QStringLiteral("T18:00 Film")});
    }

    // Clearing a day records its shows and removes them with the boundary
    // item in the next day.
    void aDayIsCleared()
    {
        putShow(*m_console, "Late", utc(Today.addDays(1), QTime(21, 0)), 2 * 3600); // 23:00 to 01:00
        putShow(*m_console, "Early", utc(Today.addDays(1), QTime(8, 0)), 3600);
        SchedulerCalendar calendar;
        CSchedulerScene &scene = calendar.scene;
        QVERIFY(load(calendar, [&] { calendar.showWeek(); }));
        // Checked beforehand, as the same list being empty after the clearing would otherwise
        // prove nothing.
        QCOMPARE(scene.nodeAt(2)->container->getBoundaryShowItemList().size(), 1);
        scene.repositionDayProxyWidget(scene.nodeAt(1)->header);
        // No answerer is set up here: clearing a day is expected to go through without a question.
        scene.slotClearDay();
        QVERIFY(scene.nodeAt(1)->container->getShowItemList().isEmpty());
        QVERIFY(scene.nodeAt(2)->container->getBoundaryShowItemList().isEmpty());
        QCOMPARE(history(scene).size(), 1);
        auto *command = dynamic_cast<CClearDayCommand *>(history(scene).last());
        QVERIFY(command);
        // Both shows belong to the cleared day, the late one too, since it starts there. Its part
        // after midnight is not counted again.
        QCOMPARE(command->shows().size(), 2);
        QCOMPARE(command->day().date(), Today.addDays(1));
        QVERIFY(save(*m_console, scene));
        QVERIFY(serverShows(*m_console).isEmpty());
    }

    // Code 10 (the page) and placements without a code record nothing.
    void placementsWithoutACodeRecordNothing()
    {
        SchedulerCalendar calendar;
        CSchedulerScene &scene = calendar.scene;
        QVERIFY(load(calendar, [&] { calendar.showWeek(); }));
        scene.addNewShow(makeShow(QStringLiteral("Page"), 30), wall(Today.addDays(1), QTime(15, 0)));
        // The show to be placed is handed over first; the slot call after it supplies only the
        // start time.
        scene.setShowToBeAdded(makeShow(QStringLiteral("Replay"), 30));
        scene.slotAddShowUsingStartTime(wall(Today.addDays(2), QTime(15, 0)), false);
        QCOMPARE(showItems(scene.nodeAt(1)->container), QStringList {QStringLiteral("Page 15:00")});
        QCOMPARE(showItems(scene.nodeAt(2)->container), QStringList {QStringLiteral("Replay 15:00")});
        QVERIFY(history(scene).isEmpty());
    }

    // The day menu of the day view.
    void theDayMenuOffersWhatTheDayAllows_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<bool>("withShows");
        QTest::addColumn<QString>("enabled");
        // Copying leaves a past day as it is and so stays available, while moving or clearing
        // would change it.
        QTest::newRow("past day with shows") << -1 << true << "View week,Copy day";
        QTest::newRow("empty day") << 1 << false << "View week";
        // In the day view today can be moved and cleared. The day bar of the week view is stricter
        // and offers only viewing and copying for the same day.
        QTest::newRow("today with shows") << 0 << true << "View week,Move day,Copy day,Clear day";
    }
    void theDayMenuOffersWhatTheDayAllows()
    {
        QFETCH(int, day);
        QFETCH(bool, withShows);
        QFETCH(QString, enabled);
        if (withShows)
            putShow(*m_console, "Film", utc(Today.addDays(day), QTime(18, 0)), 3600);
        SchedulerCalendar calendar;
        CSchedulerScene &scene = calendar.scene;
        QVERIFY(load(calendar, [&] { scene.showScheduleContainer(); }));
        // Today is already the central day after the first load, so only the other rows have to go
        // somewhere.
        if (day != 0)
            QVERIFY(load(calendar, [&] { scene.slotGoToDate(Today.addDays(day)); }));
        scene.handleDayHeaderClicked(scene.centralNode()->header);
        QStringList on;
        // The entries are looked up by object name, and the order of this list fixes the order of
        // the texts in the expected string.
        for (const char *name : {"contextMenuActionViewWeek", "contextMenuActionMoveDay", "contextMenuActionCopyDay",
                 "contextMenuActionClearDay"}) {
            auto *action = scene.dayContextMenu()->findChild<QWidget *>(QLatin1String(name));
            QVERIFY2(action, name);
            if (action->isEnabled())
                on.append(qobject_cast<QAbstractButton *>(action)->text());
        }
        QCOMPARE(on.join(QLatin1Char(',')), enabled);
        // The menu is closed so that it does not stay open into the next row.
        scene.dayContextMenu()->hide();
    }


    // A day moved or copied across a change of clocks keeps its shows' wall
    // clock; a move leaves the source empty.
    void aDayAcrossAChangeOfClocksKeepsTheWallClock_data()
    {
        QTest::addColumn<QDate>("source");
        QTest::addColumn<bool>("copy");
        // The clocks change two days after each source day, on March 31 and on October 27, so
        // source and destination lie at different offsets from UTC.
        QTest::newRow("move, clocks forward") << QDate(2024, 3, 29) << false;
        QTest::newRow("copy, clocks forward") << QDate(2024, 3, 29) << true;
        QTest::newRow("move, clocks back") << QDate(2024, 10, 25) << false;
    }
    void aDayAcrossAChangeOfClocksKeepsTheWallClock()
    {
        QFETCH(QDate, source);
        QFETCH(bool, copy);
        ScopedTimeZone timeZone("Europe/Berlin");
        // With the day before the source as current day, the source is column 1 and the day of the
        // change is column 3, the last one on screen.
        QVERIFY(setServerWallClock(*m_console, source.addDays(-1), QTime(11, 0)));
        putShow(*m_console, "Film", utc(source, QTime(18, 0)), 3600); // 20:00 on the server's clock
        SchedulerCalendar calendar;
        CSchedulerScene &scene = calendar.scene;
        QVERIFY(load(calendar, [&] { calendar.showWeek(); }));
        QCOMPARE(scene.nodeAt(1)->container->getDateTime().date(), source);
        scene.repositionDayProxyWidget(scene.nodeAt(1)->header);
        CDayScheduleContainer *target = scene.nodeAt(3)->container; // after the change
        scene.setDragRunner([&](QDrag *drag) {
            deliverDrop(scene, drag->mimeData(), QPointF(target->xOnScene() + 100, target->yOnScene() + 300));
        });
        copy ? scene.slotStartCopyingDay() : scene.slotStartMovingDay();
        // The shows must move by calendar days, not by 48 hours of elapsed time. Adding 48 hours
        // to 20:00 would give 21:00 in spring and 19:00 in autumn.
        QCOMPARE(showItems(target), QStringList {QStringLiteral("Film 20:00")});
        QCOMPARE(showItems(scene.nodeAt(1)->container),
            copy ? QStringList {QStringLiteral("Film 20:00")} : QStringList());
        QVERIFY(save(*m_console, scene));
        // The server's own offset stays fixed across the change, so 20:00 is stored as 18:00 UTC
        // on both days.
        QStringList expected {source.addDays(2).toString(Qt::ISODate) + QStringLiteral("T18:00 Film")};
        if (copy)
            expected.prepend(source.toString(Qt::ISODate) + QStringLiteral("T18:00 Film"));
        QCOMPARE(serverShows(*m_console), expected);
    }

    // A destination off screen changed here and not yet saved has shows the
    // server does not know of yet: the overwrite question still comes, and
    // "Yes" replaces them.
    void aDayOntoAnUnsavedDayOffScreenAsksFirst()
    {
        putShow(*m_console, "Film", utc(Today.addDays(1), QTime(18, 0)), 3600); // 20:00
        putShow(*m_console, "Other", utc(Today.addDays(2), QTime(10, 0)), 3600); // 12:00
        SchedulerCalendar calendar;
        CSchedulerScene &scene = calendar.scene;
        QVERIFY(load(calendar, [&] { calendar.showWeek(); }));
        const QDate destination = Today.addDays(10);
        // The other show is moved to the far day first. This creates the state under test: a day
        // with a show that exists only in the calendar.
        scene.selectShowItem(scene.nodeAt(2)->container->getShowItemList().first());
        {
            // The inner block ends the life of this answerer before the dialog of the day move is
            // opened, so the two do not compete for it.
            ModalAnswerer answerer(QStringLiteral("Ok"));
            answerer.setBeforePress([&](QWidget *dialog) {
                auto *timeDialog = qobject_cast<CShowTimeDialog *>(dialog);
                timeDialog->calendar()->setSelectedDate(destination);
                timeDialog->hourSpinner()->setValue(9);
                timeDialog->minuteSpinner()->setValue(0);
            });
            scene.slotMoveShow();
            // The far day has to be loaded before the show can be placed, so the recorded command
            // is the sign that the first move is complete.
            QTRY_COMPARE_WITH_TIMEOUT(history(scene).size(), 1, 15000);
        }
        // This confirms the precondition: the day is marked as changed and nothing has been saved
        // yet.
        QVERIFY(scene.schedulerData()->pendingDays().contains(destination));
        QVERIFY(load(calendar, [&] { scene.slotGoToDate(Today); }));
        QCOMPARE(scene.nodeAt(1)->container->getDateTime().date(), Today.addDays(1));
        scene.repositionDayProxyWidget(scene.nodeAt(1)->header);
        ModalAnswerer dialog(QStringLiteral("Ok"));
        std::unique_ptr<ModalAnswerer> overwrite;
        dialog.setBeforePress([&](QWidget *widget) {
            qobject_cast<CShowTimeDialog *>(widget)->calendar()->setSelectedDate(destination);
            overwrite = std::make_unique<ModalAnswerer>(QStringLiteral("Yes"));
        });
        scene.slotMoveDay();
        QVERIFY(overwrite);
        QTRY_VERIFY_WITH_TIMEOUT(overwrite->answered(), 15000);
        // The history now holds the move of the show and the move of the day. The second is
        // recorded only once the destination has loaded.
        QTRY_COMPARE_WITH_TIMEOUT(history(scene).size(), 2, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(scene.pendingOperation(), CSchedulerScene::Operation::None, 15000);
        QVERIFY(save(*m_console, scene));
        // Only the moved day's show is left. The other one had been moved to the same day and was
        // overwritten there before it ever reached the server.
        QCOMPARE(serverShows(*m_console), QStringList {destination.toString(Qt::ISODate) + QStringLiteral("T18:00 Film")});
    }

    // A destination off screen whose check fails is unknown: the question
    // comes; when its load fails as well the move ends with no change.
    void aDayOperationOntoADayThatCannotBeReadChangesNothing()
    {
        putShow(*m_console, "Film", utc(Today.addDays(1), QTime(18, 0)), 3600); // 20:00
        SchedulerCalendar calendar;
        CSchedulerScene &scene = calendar.scene;
        QVERIFY(load(calendar, [&] { calendar.showWeek(); }));
        scene.repositionDayProxyWidget(scene.nodeAt(1)->header);
        // Two requests are made to fail: the check of the destination and then the load of it. The
        // fault is added after the first load, which would otherwise use one of them up.
        QVERIFY(m_console->sim().faults().add("GetSchedule", CSimFault::soapFault(), 2));
        // The simulator is shared by all tests, so a fault left over after an early return would
        // break the loads of the tests that follow.
        auto unfault = qScopeGuard([&] { m_console->sim().faults().clear(); });
        Q_UNUSED(unfault)
        ModalAnswerer dialog(QStringLiteral("Ok"));
        std::unique_ptr<ModalAnswerer> overwrite;
        dialog.setBeforePress([&](QWidget *widget) {
            qobject_cast<CShowTimeDialog *>(widget)->calendar()->setSelectedDate(Today.addDays(10));
            overwrite = std::make_unique<ModalAnswerer>(QStringLiteral("Yes"));
        });
        // The spy must be in place before the move starts, to catch the report of the failed load
        // whenever it arrives.
        QSignalSpy failed(scene.schedulerData(), &CSchedulerData::signalUpdateUiOnRetrieve);
        scene.slotMoveDay();
        QVERIFY(overwrite);
        QTRY_VERIFY_WITH_TIMEOUT(overwrite->answered(), 15000);
        // The load of the destination fails too.
        QTRY_VERIFY_WITH_TIMEOUT(
            failed.count() >= 1 && scene.pendingOperation() == CSchedulerScene::Operation::None, 15000);
        QVERIFY(history(scene).isEmpty());
        // The faults are removed before the reload below, which has to succeed to show that the
        // source day is unchanged.
        m_console->sim().faults().clear();
        QVERIFY(load(calendar, [&] { scene.seekToDate(Today); }));
        QCOMPARE(showItems(scene.nodeAt(1)->container), QStringList {QStringLiteral("Film 20:00")});
        // The result is not checked, because no edit was made that the save would have to store.
        // It runs to show that the failed move left nothing behind that could reach the server.
        save(*m_console, scene);
        QCOMPARE(serverShows(*m_console), QStringList {Today.addDays(1).toString(Qt::ISODate) + QStringLiteral("T18:00 Film")});
    }

    // The day bar of the week view: today read-only, a later day with shows
    // fully open, an empty day closed.
    void theWeekDayBarFollowsTheDay_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<bool>("withShows");
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<bool>("dragButton");
        // Today may be copied but not moved or cleared here, and so it has no drag button either.
        QTest::newRow("today with shows") << 0 << true << "View day,Copy day" << false;
        QTest::newRow("tomorrow with shows") << 1 << true << "View day,Move day,Copy day,Clear day" << true;
        QTest::newRow("empty day") << 2 << false << "View day" << false;
    }
    void theWeekDayBarFollowsTheDay()
    {
        QFETCH(int, day);
        QFETCH(bool, withShows);
        QFETCH(QString, enabled);
        QFETCH(bool, dragButton);
        if (withShows)
            putShow(*m_console, "Film", utc(Today.addDays(day), QTime(18, 0)), 3600);
        SchedulerCalendar calendar;
        CSchedulerScene &scene = calendar.scene;
        QVERIFY(load(calendar, [&] { calendar.showWeek(); }));
        // The click on the header makes the day the selected one and attaches the bar to it; the
        // checks below confirm both.
        scene.handleDayHeaderClicked(scene.nodeAt(day)->header);
        CScheduleOptionWidget *bar = scene.dayOptionWidget();
        QVERIFY(bar->isVisible());
        // The bar is a child item of the header it belongs to. The cast gives both sides of the
        // comparison the same pointer type.
        QCOMPARE(bar->parentItem(), static_cast<QGraphicsItem *>(scene.nodeAt(day)->header));
        QCOMPARE(scene.selectedDay().date(), Today.addDays(day));
        QStringList on;
        for (const char *name : {"contextMenuActionViewDay", "contextMenuActionMoveDay", "contextMenuActionCopyDay",
                 "contextMenuActionClearDay"}) {
            auto *action = bar->contextMenu()->findChild<QAbstractButton *>(QLatin1String(name));
            QVERIFY2(action, name);
            if (action->isEnabled())
                on.append(action->text());
        }
        QCOMPARE(on.join(QLatin1Char(',')), enabled);
        // isHidden() reads the button's own setting. isVisible() would also be false when a parent
        // is not shown, and would mix up the two.
        QCOMPARE(!bar->dragButton()->isHidden(), dragButton);
    }

    // Clicks: a show item gets the option bar, its "Properties" open the
    // property page with that show; a click on the column beside it clears
    // the selection and hides the bars.
    void clicksSelectAndShowProperties()
    {
        putShow(*m_console, "Film", utc(Today.addDays(1), QTime(10, 0)), 2 * 3600); // 12:00 to 14:00
        SchedulerCalendar calendar;
        CSchedulerScene &scene = calendar.scene;
        QVERIFY(load(calendar, [&] { scene.showScheduleContainer(); }));
        QVERIFY(load(calendar, [&] { scene.slotGoToDate(Today.addDays(1)); }));
        CDayScheduleContainer *column = scene.centralNode()->container;
        QCOMPARE(column->getShowItemList().size(), 1);
        CShowItem *item = column->getShowItemList().first();
        // The item has to be scrolled into view before its position is mapped, as the mouse events
        // are sent in viewport coordinates.
        calendar.view.centerOn(item);
        QWidget *viewport = calendar.view.viewport();
        const QPoint onItem = calendar.view.mapFromScene(item->sceneBoundingRect().center());
        send(viewport, mousePress(viewport, onItem));
        send(viewport, mouseRelease(viewport, onItem));
        QCOMPARE(scene.selectedShowItem(), item);
        QVERIFY(scene.showOptionWidget()->isVisible());
        QCOMPARE(scene.showOptionWidget()->parentItem(), static_cast<QGraphicsItem *>(item));

        QSignalSpy page(&scene, &CSchedulerScene::signalSetCurrentWidget);
        scene.showOptionWidget()->slotDisplayProperties();
        QCOMPARE(page.count(), 1);
        // The signal carries the number of the page to show, and the test expects the property
        // page under 10.
        QCOMPARE(page.first().first().toInt(), 10);
        bool titled = false;
        // The show's title may be in any of the page's labels, so all of them are searched and one
        // match is enough.
        for (const QLabel *label : CPropertyWidget::instance()->findChildren<QLabel *>())
            titled = titled || label->text().contains(QStringLiteral("Film"));
        QVERIFY(titled);

        // The point is at the height of the item but only 20 units from the left edge of the
        // column, where the item does not reach. The click therefore hits the column and not the
        // show.
        const QPoint beside = calendar.view.mapFromScene(QPointF(column->xOnScene() + 20, item->sceneBoundingRect().center().y()));
        send(viewport, mousePress(viewport, beside));
        send(viewport, mouseRelease(viewport, beside));
        QVERIFY(!scene.selectedShowItem());
        QVERIFY(!scene.showOptionWidget()->isVisible());
        QVERIFY(!scene.dayOptionWidget()->isVisible());
    }

    // The day menu as the operator reads it, in German and Japanese.
    void theDayMenuReadsInOtherLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("de") << QStringLiteral("de");
        QTest::newRow("jp") << QStringLiteral("jp");
    }
    void theDayMenuReadsInOtherLanguages()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/translations/") + language));
        // The translator is installed before the calendar is built, so texts set during
        // construction are translated too.
        QCoreApplication::installTranslator(&translator);
        // Later tests compare English texts, so the translator must go even when a check fails
        // early.
        auto untranslate = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        putShow(*m_console, "Film", utc(Today, QTime(18, 0)), 3600);
        SchedulerCalendar calendar;
        CSchedulerScene &scene = calendar.scene;
        QVERIFY(load(calendar, [&] { scene.showScheduleContainer(); }));
        scene.handleDayHeaderClicked(scene.centralNode()->header);
        QWidget *menu = scene.dayContextMenu();
        QVERIFY(menu->isVisible());
        for (const QAbstractButton *entry : menu->findChildren<QAbstractButton *>()) {
            // An empty text would pass the check for an ellipsis, so it is ruled out first.
            QVERIFY(!entry->text().isEmpty());
            // The entries elide what does not fit.
            QVERIFY2(!entry->text().contains(QChar(0x2026)), qPrintable(entry->text()));
        }
        // The picture is saved under the language code, which keeps the two rows from overwriting
        // each other. An empty result means that it could not be saved.
        QVERIFY(!saveGrab(menu, QStringLiteral("day-menu-") + language).isEmpty());
        menu->hide();
        // The day bar's menu of the week view.
        for (const QAbstractButton *entry : scene.dayOptionWidget()->contextMenu()->findChildren<QAbstractButton *>())
            QVERIFY2(!entry->text().contains(QChar(0x2026)), qPrintable(entry->text()));
    }

private:
    // Built once in initTestCase() and shared by all tests, as starting the console and logging in
    // for each row would be repeated work. It is null before that and after cleanupTestCase().
    std::unique_ptr<ConsoleHarness> m_console;
};

// The class is declared in a source file and carries Q_OBJECT, so the generated moc code has to be
// included at the end, after the class is complete.
PENDREL_GUI_TEST_MAIN(TestConsoleSchedulerPlacing)
#include "tst_consoleschedulerplacing.moc"
