// The calendar in the whole console against the simulator: the day ring
// around the server's date, the days each view asks for, seeking and the
// arrows, the way back to the week, and the simulator's shows drawn in
// their columns with boundary items and overlap warnings.
#include "CBoundaryShowItem.h"
#include "CDayHeader.h"
#include "CDayScheduleContainer.h"
#include "COverlapWarningItem.h"
#include "CProgressIndicator.h"
#include "CSchedulerData.h"
#include "CShowItem.h"
#include "CSimFault.h"
#include "CSimResultCodes.h"
#include "CSimulator.h"
#include "ConsoleHarness.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"
#include "SchedulerCalendar.h"
#include "SchedulerConsole.h"
#include "ScopedTimeZone.h"

#include <QRegularExpression>
#include <QSignalSpy>

using namespace PendrelTest;
using SchedulerConsole::OffsetMinutes;
using SchedulerConsole::Today;
using SchedulerConsole::utc;

namespace {

// "title y height" of each show item of a column, and "title height" of
// each boundary item, in drawing order.
QStringList showItems(const CDayScheduleContainer *container)
{
    // One scene unit stands for one minute, so y is the minutes since the server's midnight and
    // the height is the length in minutes. A show from 22:00 to 01:00 reads "1320 180": it keeps
    // its full length in the column of its starting day, even past midnight.
    QStringList items;
    for (const CShowItem *item : container->getShowItemList())
        items.append(QStringLiteral("%1 %2 %3").arg(item->getShowTitle()).arg(item->yPos()).arg(item->height()));
    return items;
}

// A boundary item stands for the part of a show that runs on from the day before. Late, 23:00 to
// 01:00, gives "Late 60" in the next day's column, next to its full item of 120 in its own column.
QStringList boundaryItems(const CDayScheduleContainer *container)
{
    QStringList items;
    for (const CBoundaryShowItem *item : container->getBoundaryShowItemList())
        items.append(QStringLiteral("%1 %2").arg(item->getShowTitle()).arg(item->rect().height()));
    return items;
}

} // namespace

// All tests share one logged-in console and its simulator, while each builds its own
// SchedulerCalendar and fills the schedule through putShow. What the scene asks for is read back
// from the simulator's request log, and what it draws from the items of its columns. As Q_OBJECT
// stands in a source file, the moc include at the end is needed for the test slots to be found.
class TestConsoleSchedulerScene : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_console = std::make_unique<ConsoleHarness>();
        QVERIFY2(m_console->started(), qPrintable(m_console->error()));
        // The manual clock takes milliseconds while utc gives seconds. Clock and offset are set
        // before the login and the status poll, so that the status the console reads carries them.
        // 09:00 UTC with the two hours of offset gives the 11:00 server time the first test
        // expects.
        m_console->sim().clock().setManual(utc(Today, QTime(9, 0)) * 1000);
        m_console->sim().state().access(
            [](CSimStateData &data) { data.mainStatus.timeZoneOffsetInMinutes = OffsetMinutes; });
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
        QVERIFY(m_console->pollTick());
        QVERIFY(m_console->waitForStatusAnswered());
    }
    void cleanupTestCase() { m_console.reset(); }
    void init()
    {
        // Only the schedule is reset between tests. Clock, login and injected faults carry over,
        // so a test that changes one of those has to undo it itself.
        m_console->sim().state().access([](CSimStateData &data) { data.schedule = CSimSchedule(); });
    }

    void theRingIsSetUpAroundTheServersDate()
    {
        SchedulerCalendar calendar;
        CSchedulerScene &scene = calendar.scene;
        // No load has run yet: the dates come from the server's clock and offset alone.
        QCOMPARE(scene.setUpDateTime().date(), Today);
        QCOMPARE(scene.setUpDateTime().time(), QTime(11, 0));
        // Step 0 is the central column at x 1080 and each step is 360 wide, so the ring reaches
        // from x 0 at step -3 to x 2160 at step 3.
        for (int step = -3; step <= 3; ++step) {
            CSchedulerScene::DayScheduleNode *node = scene.nodeAt(step);
            QCOMPARE(node->container->xOnScene(), 1080.0 + step * 360);
            QCOMPARE(node->container->getDateTime().date(), Today.addDays(step));
            QCOMPARE(node->header->getDateTime().date(), Today.addDays(step));
        }

        // Day view: only today shows; seven days are asked for.
        QVERIFY(load(calendar, [&] { scene.showScheduleContainer(); }));
        // The request covers the whole ring, although the day view shows just the central column.
        QCOMPARE(lastBounds(), bounds(Today.addDays(-3), Today.addDays(3)));
        for (int step = -3; step <= 3; ++step) {
            QCOMPARE(scene.nodeAt(step)->container->isVisible(), step == 0);
            QCOMPARE(scene.nodeAt(step)->header->isVisible(), step == 0);
        }
        QVERIFY(!scene.progressIndicator()->isVisible());

        // Week view: all seven show; nine days are asked for. The busy
        // indicator spins, centred on the viewport, until the answer.
        QSignalSpy weekView(&scene, &CSchedulerScene::signalShowWeekView);
        // The checks inside the action run before load waits on the event loop, so the indicator
        // has to be up as soon as showWeek returns. A QVERIFY failing in here leaves only the
        // lambda; load still goes on to wait. The centre may be off by two pixels in all, which
        // leaves room for rounding.
        QVERIFY(load(calendar, [&] {
            calendar.showWeek();
            QVERIFY(scene.progressIndicator()->isVisible());
            QVERIFY(scene.progressIndicator()->isAnimated());
            const QPoint centre = calendar.view.viewport()->geometry().center();
            QVERIFY((scene.progressIndicator()->geometry().center() - centre).manhattanLength() <= 2);
        }));
        QCOMPARE(weekView.count(), 1);
        QCOMPARE(weekView.first().at(0).toBool(), true);
        // The week view asks for one day beyond the ring on either side. The earlier one matters
        // for a show that starts the evening before the leftmost day and runs into it.
        QCOMPARE(lastBounds(), bounds(Today.addDays(-4), Today.addDays(4)));
        for (int step = -3; step <= 3; ++step)
            QVERIFY(scene.nodeAt(step)->container->isVisible());
        QVERIFY(!scene.progressIndicator()->isVisible());
        QVERIFY(!scene.progressIndicator()->isAnimated());
    }

    void seekingMovesAndReDatesTheColumns()
    {
        SchedulerCalendar calendar;
        CSchedulerScene &scene = calendar.scene;
        QVERIFY(load(calendar, [&] { calendar.showWeek(); }));
        // The container pointers are kept from before the seek, to prove that the same objects are
        // moved and re-dated rather than replaced.
        CDayScheduleContainer *rightmost = scene.nodeAt(3)->container;
        QList<CDayScheduleContainer *> left;
        for (int step = -3; step < 0; ++step)
            left.append(scene.nodeAt(step)->container);

        // The rightmost column becomes the central one; the three on the
        // left wrap to the right with the following days.
        QVERIFY(load(calendar, [&] { scene.seekToDate(Today.addDays(3)); }));
        QCOMPARE(scene.centralNode()->container, rightmost);
        QCOMPARE(rightmost->xOnScene(), 1080.0);
        // The ring has turned by three: the old steps -3, -2 and -1 are now 1, 2 and 3, at x 1440,
        // 1800 and 2160, with the days 4, 5 and 6 after Today.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(left.at(i)->xOnScene(), 1440.0 + i * 360);
            QCOMPARE(left.at(i)->getDateTime().date(), Today.addDays(4 + i));
        }
        // Nine days around the new centre, Today plus 3: from 3 - 4 = -1 to 3 + 4 = 7.
        QCOMPARE(lastBounds(), bounds(Today.addDays(-1), Today.addDays(7)));

        // A date not shown: the central column stays, all seven re-dated.
        QVERIFY(load(calendar, [&] { scene.seekToDate(Today.addDays(30)); }));
        QCOMPARE(scene.centralNode()->container, rightmost);
        for (int step = -3; step <= 3; ++step) {
            QCOMPARE(scene.nodeAt(step)->container->xOnScene(), 1080.0 + step * 360);
            QCOMPARE(scene.nodeAt(step)->container->getDateTime().date(), Today.addDays(30 + step));
            QCOMPARE(scene.nodeAt(step)->header->getDateTime().date(), Today.addDays(30 + step));
        }
    }

    // The column that wraps over is emptied at once, before its new day's
    // shows arrive.
    void aStepEmptiesTheWrappedColumnAtOnce_data()
    {
        QTest::addColumn<bool>("forward");
        QTest::newRow("forward: the new rightmost") << true;
        QTest::newRow("back: the new leftmost") << false;
    }
    void aStepEmptiesTheWrappedColumnAtOnce()
    {
        QFETCH(bool, forward);
        // Nine daily shows, so that the ring is full both before the step and after it, when the
        // new edge column shows day 4 or day -4. Each one also crosses midnight, which puts a
        // boundary item in the following column.
        for (int day = -4; day <= 4; ++day)
            putShow("Daily", utc(Today.addDays(day), QTime(20, 0)), 3 * 3600); // 22:00 to 01:00
        SchedulerCalendar calendar;
        CSchedulerScene &scene = calendar.scene;
        QVERIFY(load(calendar, [&] { calendar.showWeek(); }));
        for (int step = -3; step <= 3; ++step)
            QCOMPARE(scene.nodeAt(step)->container->getShowItemList().size(), 1);

        // The spy is set up before the step so that the rebuild cannot be missed. The step is not
        // run through load, because load would wait for the answer and the emptied column could no
        // longer be seen.
        QSignalSpy rebuilt(scene.schedulerData(), &CSchedulerData::signalUpdateScene);
        forward ? scene.slotSeekForward() : scene.slotSeekBackward();
        CDayScheduleContainer *wrapped = scene.nodeAt(forward ? 3 : -3)->container;
        QCOMPARE(wrapped->getDateTime().date(), Today.addDays(forward ? 4 : -4));
        QVERIFY(wrapped->getShowItemList().isEmpty());
        QVERIFY(wrapped->getBoundaryShowItemList().isEmpty());
        // Just the wrapped column is emptied. The new central one was already showing its day and
        // keeps its show while the answer is under way.
        QCOMPARE(scene.nodeAt(0)->container->getShowItemList().size(), 1);
        QVERIFY(rebuilt.wait(15000));
        QCOMPARE(showItems(wrapped), QStringList {QStringLiteral("Daily 1320 180")});
    }

    void theWeekViewReturnsToTheWeekItWasLeftFrom_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("weekCentre");
        QTest::newRow("three days on") << 3 << 0;
        QTest::newRow("three days back") << -3 << 0;
        // The week left covers the days -3 to 3. Three steps stay inside it, so the week view
        // returns to Today as its centre; the fourth leaves it, and the week is then centred on
        // the day reached.
        QTest::newRow("four days on") << 4 << 4;
    }
    void theWeekViewReturnsToTheWeekItWasLeftFrom()
    {
        QFETCH(int, steps);
        QFETCH(int, weekCentre);
        SchedulerCalendar calendar;
        CSchedulerScene &scene = calendar.scene;
        QVERIFY(load(calendar, [&] { calendar.showWeek(); }));
        QVERIFY(load(calendar, [&] { calendar.showDay(); }));
        QVERIFY(scene.showingSingleDay());
        QCOMPARE(lastBounds(), bounds(Today.addDays(-3), Today.addDays(3)));
        for (int i = 0; i < qAbs(steps); ++i)
            QVERIFY(load(calendar, [&] { steps > 0 ? scene.slotSeekForward() : scene.slotSeekBackward(); }));
        QCOMPARE(scene.getCentralDayDateTime().date(), Today.addDays(steps));
        // Counted just before the switch: returning to the week may change both the centre and the
        // view, yet must cost a single request.
        const std::size_t before = m_console->requestCount("GetSchedule");
        QVERIFY(load(calendar, [&] { calendar.showWeek(); }));
        QVERIFY(!scene.showingSingleDay());
        QCOMPARE(scene.getCentralDayDateTime().date(), Today.addDays(weekCentre));
        QCOMPARE(lastBounds(), bounds(Today.addDays(weekCentre - 4), Today.addDays(weekCentre + 4)));
        QCOMPARE(m_console->requestCount("GetSchedule"), before + 1);
    }

    void showsAreDrawnInTheirColumns_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("UTC") << QByteArray("UTC");
        QTest::newRow("Europe/Berlin") << QByteArray("Europe/Berlin");
    }
    void showsAreDrawnInTheirColumns()
    {
        QFETCH(QByteArray, zone);
        // The zone of the process is changed before the calendar is built. The expected positions
        // are the same for both rows, as columns follow the server's offset and not the local
        // zone.
        ScopedTimeZone timeZone(zone);
        // Server wall clock = UTC + 2 h.
        putShow("Evening", utc(Today, QTime(18, 0)), 90 * 60);                  // 20:00
        putShow("Late", utc(Today, QTime(21, 0)), 2 * 3600);                    // 23:00 to 01:00
        putShow("Night before", utc(Today.addDays(-4), QTime(21, 0)), 2 * 3600); // before the leftmost
        putShow("Overlapped", utc(Today.addDays(1), QTime(8, 0)), 2 * 3600);    // 10:00 to 12:00
        putShow("Overlapping", utc(Today.addDays(1), QTime(9, 0)), 3600);       // 11:00 to 12:00
        putShow("First", utc(Today.addDays(2), QTime(12, 0)), 3600);            // 14:00 to 15:00
        putShow("Next", utc(Today.addDays(2), QTime(13, 0)), 3600);             // 15:00: when First ends
        putShow("Alone", utc(Today.addDays(3), QTime(7, 0)), 3600);             // 09:00

        SchedulerCalendar calendar(QSize(760, 470));
        CSchedulerScene &scene = calendar.scene;
        QVERIFY(load(calendar, [&] { scene.showScheduleContainer(); }));
        // 20 * 60 is the offset of 20:00 within the column, and 150 more centres the picture on
        // 22:30, between Evening and Late.
        calendar.view.centerOn(1261.5, scene.nodeAt(0)->container->yOnScene() + 20 * 60 + 150);
        // The slash in Europe/Berlin would otherwise act as a directory separator in the file
        // name.
        saveGrab(&calendar.view, QStringLiteral("day-view-") + QString::fromLatin1(zone).replace('/', '-'));
        QVERIFY(load(calendar, [&] { calendar.showWeek(); }));
        saveGrab(&calendar.view, QStringLiteral("week-view-") + QString::fromLatin1(zone).replace('/', '-'));

        auto column = [&](int step) { return scene.nodeAt(step)->container; };
        QCOMPARE(showItems(column(0)), (QStringList {QStringLiteral("Evening 1200 90"), QStringLiteral("Late 1380 120")}));
        QCOMPARE(boundaryItems(column(1)), QStringList {QStringLiteral("Late 60")});
        // Night before starts on day -4, which has no column. It is known only through the extra
        // day the week view asks for, and appears just as its hour after midnight.
        QCOMPARE(boundaryItems(column(-3)), QStringList {QStringLiteral("Night before 60")});
        for (int step = -3; step <= 3; ++step) {
            for (const QString &item : showItems(column(step)))
                QVERIFY2(!item.startsWith(QStringLiteral("Night before")), qPrintable(item));
        }
        QCOMPARE(showItems(column(1)),
            (QStringList {QStringLiteral("Overlapped 600 120"), QStringLiteral("Overlapping 660 60")}));
        QCOMPARE(showItems(column(3)), QStringList {QStringLiteral("Alone 540 60")});
        // A warning sits at the start of the later show: Overlapping begins at 11:00, which is 11
        // * 60 = 660.
        QCOMPARE(column(1)->warningItem()->warningItemList(), QList<int> {660});
        // Next starts at 15:00, the very minute First ends, and still gets a warning at 900: shows
        // that merely touch count as overlapping.
        QCOMPARE(column(2)->warningItem()->warningItemList(), QList<int> {900});
        for (int step : {-3, -2, -1, 0, 3})
            QVERIFY(column(step)->warningItem()->warningItemList().isEmpty());

        // A reload replaces every item and leaves no warning behind.
        m_console->sim().state().access([](CSimStateData &data) { data.schedule = CSimSchedule(); });
        putShow("Evening", utc(Today, QTime(18, 0)), 90 * 60);
        QVERIFY(load(calendar, [&] { scene.showScheduleContainer(); }));
        QCOMPARE(showItems(column(0)), QStringList {QStringLiteral("Evening 1200 90")});
        for (int step = -3; step <= 3; ++step) {
            if (step != 0)
                QVERIFY(column(step)->getShowItemList().isEmpty());
            QVERIFY(column(step)->getBoundaryShowItemList().isEmpty());
            QVERIFY(column(step)->warningItem()->warningItemList().isEmpty());
        }
    }

    // A load the server refuses: the busy indicator stops, and the days it
    // failed for show none of the items of the last load, as not read.
    void aRefusedLoadStopsTheBusyIndicator()
    {
        putShow("Evening", utc(Today, QTime(18, 0)), 90 * 60);
        SchedulerCalendar calendar;
        CSchedulerScene &scene = calendar.scene;
        QVERIFY(load(calendar, [&] { scene.showScheduleContainer(); }));
        QVERIFY(m_console->sim().faults().add(
            "GetSchedule", CSimFault::result(CSimResultCodes::value(SimResult::WrongState))));
        // Today moves from step 0 to step 1 but stays on the ring, so its column would still hold
        // Evening if the refused load did not empty it.
        scene.slotGoToDate(Today.addDays(-1));
        QVERIFY(scene.progressIndicator()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!scene.progressIndicator()->isVisible(), 15000);
        QVERIFY(!scene.progressIndicator()->isAnimated());
        QCOMPARE(showItems(scene.nodeAt(1)->container), QStringList());
        QVERIFY(scene.nodeAt(1)->container->isNotRead());
        // Needed because the simulator is shared and init does not clear faults.
        m_console->sim().faults().clear();
    }

private:
    // Runs the action and waits for the rebuild its load brings.
    template <typename Action> bool load(SchedulerCalendar &calendar, Action action)
    {
        // The spy exists before the action runs, as the rebuild may come while the action is still
        // running. That case shows in the count; wait alone would miss it, since it reports only
        // signals arriving after it is called.
        QSignalSpy rebuilt(calendar.scene.schedulerData(), &CSchedulerData::signalUpdateScene);
        action();
        return rebuilt.count() > 0 || rebuilt.wait(15000);
    }

    // Start and duration are in seconds, the start in UTC. The show only enters the simulator's
    // state; the scene learns of it with its next load.
    void putShow(const char *title, qint64 utcStart, quint32 duration)
    {
        CSimScheduledShow show;
        show.showTitle = title;
        show.startSeconds = utcStart;
        show.durationInSeconds = duration;
        m_console->sim().state().access([&](CSimStateData &data) { data.schedule.add(show); });
    }

    // The server readings a request for these days of the server carries.
    static QString bounds(const QDate &first, const QDate &last)
    {
        // A server day begins at its own midnight, so the offset is taken off to get UTC. With two
        // hours, the first day starts at 22:00 UTC the evening before and the last ends at
        // 21:59:59 UTC.
        const qint64 offset = qint64(OffsetMinutes) * 60;
        return QDateTime::fromSecsSinceEpoch(utc(first, QTime(0, 0)) - offset, Qt::UTC).toString(Qt::ISODate)
            + QLatin1Char(' ')
            + QDateTime::fromSecsSinceEpoch(utc(last, QTime(23, 59, 59)) - offset, Qt::UTC).toString(Qt::ISODate);
    }

    QString lastBounds() const
    {
        const auto entries = m_console->sim().requestLog().entriesFor("GetSchedule");
        // With no request logged the result is empty, which never equals a bounds string, so the
        // comparison fails instead of reading a missing entry.
        if (entries.empty())
            return QString();
        const QString body = QString::fromStdString(entries.back().body);
        // The pattern starts at the element's name, so a namespace prefix does not matter. The
        // first match is the opening tag, and the capture runs up to the next tag.
        static const QRegularExpression start(QStringLiteral("startDate>([^<]*)<"));
        static const QRegularExpression end(QStringLiteral("endDate>([^<]*)<"));
        return start.match(body).captured(1) + QLatin1Char(' ') + end.match(body).captured(1);
    }

    std::unique_ptr<ConsoleHarness> m_console;
};

PENDREL_GUI_TEST_MAIN(TestConsoleSchedulerScene)
#include "tst_consoleschedulerscene.moc"
