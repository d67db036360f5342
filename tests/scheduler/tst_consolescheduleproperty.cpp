// Random sequences of scheduler edits on the page of the whole console
// against the simulator (drops, dialog and drag moves and copies, removal,
// day operations, undo and redo, navigation, auto-save ticks with refused
// and held answers): after each sequence, once every day is saved, the server
// holds exactly the shows a reference model of the operator's intent
// expects: none lost, none duplicated.
//
// The zone comes from PENDREL_TEST_TZ (default UTC), the number of
// sequences from PENDREL_PROPERTY_COUNT (default 60) and one sequence is
// replayed with PENDREL_PROPERTY_SEED; PENDREL_PROPERTY_FIRST_SEED starts
// the run at another seed.
#include "CCustomMimeData.h"
#include "CCustomSpinBox.h"
#include "CCustomView.h"
#include "CCentralWidget.h"
#include "CDayHeader.h"
#include "CDayScheduleContainer.h"
#include "CDayViewWidget.h"
#include "CMainWindow.h"
#include "CSchedulerData.h"
#include "CSchedulerScene.h"
#include "CSchedulerShowWidget.h"
#include "CSchedulerTimeBase.h"
#include "CSchedulerWidget.h"
#include "CShowInfo.h"
#include "CShowItem.h"
#include "CShowSchedulerWidget.h"
#include "CShowTimeDialog.h"
#include "CSimFault.h"
#include "CSimulator.h"
#include "CUndoRedoManager.h"
#include "CUndoRedoStack.h"
#include "ConsoleHarness.h"
#include "GuiTestMain.h"
#include "ModalAnswerer.h"
#include "PageIndexes.h"
#include "ScheduleModel.h"
#include "SchedulerConsole.h"
#include "ScopedTimeZone.h"
#include "TestLog.h"

#include <QCalendarWidget>
#include <QDeadlineTimer>
#include <QDrag>
#include <QGraphicsSceneDragDropEvent>
#include <QRandomGenerator>
#include <QTimer>

using namespace PendrelTest;
using namespace smsConstants;

namespace {

qint64 utc(const QDate &day, const QTime &time)
{
    return QDateTime(day, time, Qt::UTC).toSecsSinceEpoch();
}

int envNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// The listed shows: title and minutes.
struct ListedShow
{
    const char *title;
    int minutes;
};
const ListedShow Listed[] = {{"Matinee", 30}, {"Feature", 90}, {"Late", 150}};

// Runs the event loop until `done` holds or the time is up; between two
// looks it waits for the next event while `busy` holds, else it only runs
// what is queued. Answers from the engine's thread arrive as events, so no
// fixed sleep lies between an answer and the look after it; a timer wakes
// the loop now and then for the deadline and for state kept off the GUI
// thread (the simulator's).
template <typename Done, typename Busy> bool runEventsUntil(Done done, Busy busy, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QTimer wake;
    wake.start(20);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(busy() ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

template <typename Condition> bool waitUntil(Condition condition, int timeoutMs)
{
    return runEventsUntil(condition, [] { return true; }, timeoutMs);
}

// A change of the console's clocks: the day whose wall clock it changes and
// the minute of that day in the middle of the change.
struct ClockChange
{
    QDate day;
    int minute = 0;
};

// The changes of the console's zone in a year; the European ones of 2024
// for a zone without changes, so that every zone's sequences work around
// the same kind of day.
QList<ClockChange> clockChanges(int year)
{
    const auto offsetAt = [](qint64 t) { return QDateTime::fromSecsSinceEpoch(t, Qt::LocalTime).offsetFromUtc(); };
    const auto minuteOn = [](const QDate &day, qint64 t) {
        const QDateTime wall = ScheduleModel::wallOf(t);
        return int(day.daysTo(wall.date())) * 1440 + wall.time().hour() * 60 + wall.time().minute();
    };
    QList<ClockChange> changes;
    const qint64 end = QDateTime(QDate(year + 1, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    for (qint64 t = QDateTime(QDate(year, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch(); t < end; t += 3600) {
        if (offsetAt(t) == offsetAt(t + 3600))
            continue;
        qint64 before = t;
        qint64 after = t + 3600;
        while (after - before > 1) {
            const qint64 middle = before + (after - before) / 2;
            (offsetAt(middle) == offsetAt(t) ? before : after) = middle;
        }
        const QDate day = ScheduleModel::wallOf(after).date();
        changes.append({day, (minuteOn(day, after - 60) + minuteOn(day, after)) / 2});
    }
    if (changes.isEmpty())
        changes = {{QDate(2024, 3, 31), 150}, {QDate(2024, 10, 27), 150}};
    return changes;
}

} // namespace

class TestConsoleScheduleProperty : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        startTestLog();
        m_zone = qEnvironmentVariableIsEmpty("PENDREL_TEST_TZ") ? QByteArray("UTC")
                                                                : qgetenv("PENDREL_TEST_TZ");
        // Before any scheduler object exists.
        m_timeZone = std::make_unique<ScopedTimeZone>(m_zone);
        m_changes = clockChanges(2024);
    }
    void cleanupTestCase()
    {
        m_console.reset();
        m_timeZone.reset();
    }

    // One row a sequence: each has its own time-out under QtTest's watchdog.
    void noShowIsLostOrDuplicated_data()
    {
        QTest::addColumn<quint32>("seed");
        if (qEnvironmentVariableIsSet("PENDREL_PROPERTY_SEED")) {
            const quint32 seed = qgetenv("PENDREL_PROPERTY_SEED").toUInt();
            QTest::addRow("seed %u", seed) << seed;
            return;
        }
        // A fixed first seed keeps the default run the same on every
        // machine; PENDREL_PROPERTY_FIRST_SEED draws other sequences.
        const quint32 first = qEnvironmentVariableIsSet("PENDREL_PROPERTY_FIRST_SEED")
            ? qgetenv("PENDREL_PROPERTY_FIRST_SEED").toUInt()
            : 1;
        const int count = envNumber("PENDREL_PROPERTY_COUNT", 60);
        for (int k = 0; k < count; ++k)
            QTest::addRow("seed %u", first + quint32(k)) << first + quint32(k);
    }

    void noShowIsLostOrDuplicated()
    {
        QFETCH(quint32, seed);
        if (m_failed)
            QSKIP("an earlier sequence failed");
        runSequence(seed);
        if (qEnvironmentVariableIsSet("PENDREL_PROPERTY_SEED"))
            qInfo().noquote() << report();
        if (QTest::currentTestFailed()) {
            m_failed = true;
            qWarning().noquote() << report();
        }
    }

private:
    // One sequence: a fresh console, its steps, then the oracle.
    void runSequence(quint32 seed)
    {
        m_seed = seed;
        m_random.seed(seed);
        m_steps.clear();
        qInfo("seed %u in %s", seed, m_zone.constData());
        static const int Offsets[] = {60, 120, -300};
        m_offset = Offsets[m_random.bounded(3)];
        const ClockChange &change = m_changes.at(m_random.bounded(2) % m_changes.size());
        m_changeDay = change.day;
        m_changeMinute = change.minute;
        m_today = m_changeDay.addDays(-1 - m_random.bounded(4));
        m_now = QTime(9 + m_random.bounded(6), 5 * m_random.bounded(12));
        m_model = ScheduleModel(m_offset);

        m_console.reset();
        m_console = std::make_unique<ConsoleHarness>();
        QVERIFY2(m_console->started(), qPrintable(m_console->error()));
        seedServer();
        // The pages are built at the first status after the login: the
        // calendar's today is the server's date then.
        m_console->sim().clock().setManual((utc(m_today, m_now) - m_offset * 60) * 1000);
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword, false));
        QVERIFY(waitUntil([&] { return m_console->window() && m_console->window()->pollingTimerId() != 0; }, 30000));
        QVERIFY(m_console->pollTick());
        QVERIFY(m_console->waitForStatusAnswered());
        QVERIFY(waitUntil(
            [&] { return CSchedulerTimeBase::serverNow() == QDateTime(m_today, m_now, Qt::LocalTime).toSecsSinceEpoch(); },
            10000));
        QVERIFY(page());
        scene()->setDragRunner([this](QDrag *drag) {
            m_dropTaken = SchedulerConsole::deliverDrop(*scene(), drag->mimeData(), m_dropPoint);
        });
        QVERIFY(enterPage());
        QVERIFY(!part()->autoSaveTimer()->isSingleShot());
        QCOMPARE(part()->autoSaveTimer()->interval(), 3000);
        part()->slotShowWeekView();
        QVERIFY(idle());
        m_week = true;
        QVERIFY(waitUntil([&] { return page()->showList()->view()->model()->rowCount() == 3; }, 15000));

        const int steps = 20 + m_random.bounded(21);
        for (int k = 0; k < steps && !QTest::currentTestFailed(); ++k)
            step();
        if (QTest::currentTestFailed())
            return;
        // Everything saved: tick until no day is pending.
        m_console->sim().faults().clear();
        for (int k = 0; k < 5 && scene()->schedulerData()->hasPendingWork(); ++k) {
            part()->slotUpdateSchedule();
            QVERIFY(idle());
        }
        QStringList unsaved;
        for (const QDate &date : scene()->schedulerData()->pendingDays())
            unsaved.append(date.toString(Qt::ISODate));
        if (!unsaved.isEmpty())
            qWarning().noquote() << m_console->requests().mid(qMax(0, m_console->requests().size() - 12)).join(QLatin1Char('\n'))
                                 << readLogFiles().right(3000);
        QVERIFY2(!scene()->schedulerData()->hasPendingWork(),
            qPrintable(QStringLiteral("days still unsaved: ") + unsaved.join(QStringLiteral(", "))));
        compareWithServer();
        if (!QTest::currentTestFailed())
            compareScreenWithServer();
    }

    // A few shows on the days after today, before the console logs in.
    void seedServer()
    {
        m_console->sim().state().access([&](CSimStateData &data) {
            data.mainStatus.timeZoneOffsetInMinutes = m_offset;
            data.schedule = CSimSchedule();
            for (const ListedShow &listed : Listed) {
                CSimShow show;
                show.summary.id = std::string("id-") + listed.title;
                show.summary.title = listed.title;
                show.summary.clips.push_back({"Black", "", "Black", "", std::uint64_t(listed.minutes) * 60000});
                show.playlist = "<ShowPlaylist/>";
                data.content.putShow(show);
            }
        });
        const int shows = 2 + m_random.bounded(4);
        for (int k = 0; k < shows; ++k) {
            const ListedShow &listed = Listed[m_random.bounded(3)];
            const bool change = m_random.bounded(3) == 0;
            const QDateTime wall(change ? m_changeDay : m_today.addDays(1 + m_random.bounded(6)),
                QTime(change ? qBound(0, m_changeMinute / 60 - 1 + 2 * m_random.bounded(2), 23) : m_random.bounded(24),
                    5 * m_random.bounded(12)),
                Qt::UTC);
            // A wall-clock time the console's clock skips is the server
            // conversion's own case, tested on its own; none seeded here.
            if (ScheduleModel::wallOf(ScheduleModel::instantOf(wall)) != wall)
                continue;
            if (!m_model.isFree(wall, listed.minutes * 60))
                continue;
            m_model.seed({QString::fromLatin1(listed.title), wall, listed.minutes * 60});
            CSimScheduledShow show;
            show.showTitle = listed.title;
            show.startSeconds = wall.toSecsSinceEpoch() - m_offset * 60;
            show.durationInSeconds = quint32(listed.minutes * 60);
            m_console->sim().state().access([&](CSimStateData &data) { data.schedule.add(show); });
        }
    }

    void step()
    {
        // From the seed: a refusal of the next update.
        if (m_random.bounded(10) == 0)
            QVERIFY(m_console->sim().faults().add("UpdateSchedule", CSimFault::result(205), 1));
        const int kind = m_random.bounded(100);
        if (kind < 18)
            dropFromList();
        else if (kind < 30)
            showThroughDialog(m_random.bounded(2) == 0);
        else if (kind < 38)
            showByDrag(m_random.bounded(2) == 0);
        else if (kind < 44)
            removeShow();
        else if (kind < 50)
            dayOperation();
        else if (kind < 59)
            undoOrRedo(true);
        else if (kind < 65)
            undoOrRedo(false);
        else if (kind < 72)
            tick();
        else if (kind < 79)
            heldTicks();
        else if (kind < 93)
            navigate();
        else
            leaveAndComeBack();
        QVERIFY2(idle(), qPrintable(QStringLiteral("not idle after ") + m_steps.last()));
    }

    // An auto-save tick whose first update answer the server holds; up to
    // two more ticks and a few edits on the shown days go on meanwhile
    // (the one worker holds every request behind it), then the answer goes.
    void heldTicks()
    {
        if (!scene()->schedulerData()->hasPendingWork() || m_console->sim().faults().pending() != 0)
            return tick();
        QVERIFY(m_console->sim().faults().add("UpdateSchedule", CSimFault::hold(), 1));
        part()->slotUpdateSchedule();
        QVERIFY(m_console->waitForHeld("UpdateSchedule", 1, 15000));
        m_held = 1;
        note(QStringLiteral("tick, its answer held"));
        const int more = m_random.bounded(3);
        for (int k = 0; k < more && !QTest::currentTestFailed(); ++k) {
            switch (m_random.bounded(3)) {
            case 0:
                dropFromList();
                break;
            case 1:
                removeShow();
                break;
            default:
                tick();
                break;
            }
            QVERIFY2(idle(), qPrintable(QStringLiteral("not idle after ") + m_steps.last()));
        }
        m_console->sim().faults().release("UpdateSchedule");
        m_held = 0;
        note(QStringLiteral("held answer released"));
    }

    // A listed show dropped on a future time of a shown day: away from the
    // shows there, or now and then inside one of them.
    void dropFromList()
    {
        const QList<CDayScheduleContainer *> days = shownFutureDays();
        if (days.isEmpty())
            return note(QStringLiteral("drop: no future day shown"));
        CDayScheduleContainer *column = days.at(m_random.bounded(days.size()));
        for (CDayScheduleContainer *shown : days)
            if (shown->getDateTime().date() == m_changeDay && m_random.bounded(2) == 0)
                column = shown;
        CCustomView *list = page()->showList()->view();
        list->setCurrentIndex(list->model()->index(m_random.bounded(list->model()->rowCount()), 0));
        std::unique_ptr<QDrag> drag(list->prepareDrag());
        QVERIFY(drag);
        const CShowInfo *show = static_cast<const CCustomMimeData *>(drag->mimeData())->getShowInfo();
        QVERIFY(show);
        const int duration = int(show->getDurationInMilliseconds() / 1000);
        const QDate date = column->getDateTime().date();
        if (m_random.bounded(4) == 0 && overlappingDrop(*column, drag.get(), *show))
            return;
        for (int attempt = 0; attempt < 8; ++attempt) {
            const int minute = m_random.bounded(3) == 0 ? nearChange() : m_random.bounded(1440);
            const QDateTime expected = m_model.dropStart(date, minute, 5);
            if (!m_model.isFree(expected, duration))
                continue;
            const bool taken = SchedulerConsole::deliverDrop(
                *scene(), drag->mimeData(), QPointF(column->xOnScene() + 100, column->yOnScene() + minute + 0.5));
            QVERIFY2(taken, qPrintable(QStringLiteral("drop of %1 at minute %2 of %3 refused")
                                           .arg(show->getTitle())
                                           .arg(minute)
                                           .arg(date.toString(Qt::ISODate))));
            ScheduleModel::Show placed {show->getTitle(), expected, duration};
            m_model.record({}, {placed});
            return note(QStringLiteral("drop %1 at minute %2 of %3: expects %4")
                            .arg(show->getTitle())
                            .arg(minute)
                            .arg(date.toString(Qt::ISODate), ScheduleModel::text(placed)));
        }
        note(QStringLiteral("drop: no free time found"));
    }

    // A listed show dropped inside a show of the column: the start moves
    // past that show's end (automatic resolution). Only on days whose
    // clocks do not change, nor those of the day before.
    bool overlappingDrop(CDayScheduleContainer &column, QDrag *drag, const CShowInfo &show)
    {
        const QDate date = column.getDateTime().date();
        if (ScheduleModel::clocksChange(date) || ScheduleModel::clocksChange(date.addDays(-1)))
            return false;
        const QList<ScheduleModel::Show> shows = m_model.showsOn(date);
        if (shows.isEmpty())
            return false;
        const ScheduleModel::Show &hit = shows.at(m_random.bounded(shows.size()));
        const int first = hit.start.time().hour() * 60 + hit.start.time().minute();
        const int last = qMin(1439, first + hit.duration / 60 - 1);
        const int minute = m_random.bounded(first, last + 1);
        const QDateTime position = m_model.dropStart(date, minute, 5);
        const qint64 from = hit.start.toSecsSinceEpoch();
        if (position.toSecsSinceEpoch() < from || position.toSecsSinceEpoch() >= from + hit.duration)
            return false;
        const int duration = int(show.getDurationInMilliseconds() / 1000);
        const QDateTime expected = m_model.resolved(show.getTitle(), duration, position);
        const bool taken = SchedulerConsole::deliverDrop(
            *scene(), drag->mimeData(), QPointF(column.xOnScene() + 100, column.yOnScene() + minute + 0.5));
        if (!taken) {
            QTest::qFail(qPrintable(QStringLiteral("overlapping drop at minute %1 of %2 refused")
                                        .arg(minute)
                                        .arg(date.toString(Qt::ISODate))),
                __FILE__, __LINE__);
            return true;
        }
        ScheduleModel::Show placed {show.getTitle(), expected, duration};
        m_model.record({}, {placed});
        note(QStringLiteral("drop %1 at minute %2 of %3 inside %4: expects %5")
                 .arg(show.getTitle())
                 .arg(minute)
                 .arg(date.toString(Qt::ISODate), ScheduleModel::text(hit), ScheduleModel::text(placed)));
        return true;
    }

    // A show of a shown future day moved or copied by dragging it onto a
    // free time of a shown future day.
    void showByDrag(bool copy)
    {
        CShowItem *item = pickShowItem();
        if (!item)
            return note(QStringLiteral("drag: no show on a shown future day"));
        const ScheduleModel::Show source = modelShowOf(item);
        const QList<CDayScheduleContainer *> days = shownFutureDays();
        CDayScheduleContainer *column = days.at(m_random.bounded(days.size()));
        const QDate date = column->getDateTime().date();
        for (int attempt = 0; attempt < 8; ++attempt) {
            const int minute = m_random.bounded(3) == 0 ? nearChange() : m_random.bounded(1440);
            const QDateTime expected = m_model.dropStart(date, minute, 5);
            if (!m_model.isFree(expected, source.duration))
                continue;
            scene()->selectShowItem(item);
            m_dropPoint = QPointF(column->xOnScene() + 100, column->yOnScene() + minute + 0.5);
            m_dropTaken = false;
            copy ? scene()->slotStartCopying() : scene()->slotStartMoving();
            QVERIFY2(m_dropTaken, qPrintable(QStringLiteral("drag of %1 to minute %2 of %3 refused")
                                                 .arg(ScheduleModel::text(source))
                                                 .arg(minute)
                                                 .arg(date.toString(Qt::ISODate))));
            ScheduleModel::Show placed {source.title, expected, source.duration};
            m_model.record(copy ? QList<ScheduleModel::Show>() : QList<ScheduleModel::Show> {source}, {placed});
            return note(QStringLiteral("%1 %2 by drag to minute %3 of %4: expects %5")
                            .arg(copy ? QStringLiteral("copy") : QStringLiteral("move"), ScheduleModel::text(source))
                            .arg(minute)
                            .arg(date.toString(Qt::ISODate), ScheduleModel::text(placed)));
        }
        note(QStringLiteral("drag: no free time found"));
    }

    // A show of a shown future day moved or copied through the dialog to the
    // same day, another shown day or a day not shown.
    void showThroughDialog(bool copy)
    {
        CShowItem *item = pickShowItem();
        if (!item)
            return note(QStringLiteral("move/copy: no show on a shown future day"));
        const ScheduleModel::Show source = modelShowOf(item);
        QDate target;
        const int where = m_random.bounded(3);
        if (where == 0) {
            target = source.start.date();
        } else if (where == 1) {
            const QList<CDayScheduleContainer *> days = shownFutureDays();
            target = days.at(m_random.bounded(days.size()))->getDateTime().date();
        } else {
            target = m_today.addDays(8 + m_random.bounded(6));
        }
        if (m_random.bounded(3) == 0)
            target = m_changeDay;
        int hour = 0;
        int minute = 0;
        QDateTime expected;
        bool found = false;
        for (int attempt = 0; attempt < 8 && !found; ++attempt) {
            hour = m_random.bounded(3) == 0 ? nearChange() / 60 : m_random.bounded(24);
            minute = m_random.bounded(60);
            expected = m_model.dialogStart(target, hour, minute);
            found = m_model.isFree(expected, source.duration, copy ? nullptr : &source);
        }
        if (!found)
            return note(QStringLiteral("move/copy: no free time found"));
        scene()->selectShowItem(item);
        ModalAnswerer answerer(QStringLiteral("Ok"));
        answerer.setBeforePress([&](QWidget *dialog) {
            auto *timeDialog = qobject_cast<CShowTimeDialog *>(dialog);
            timeDialog->calendar()->setSelectedDate(target);
            timeDialog->hourSpinner()->setValue(hour);
            timeDialog->minuteSpinner()->setValue(minute);
        });
        copy ? scene()->slotCopyShow() : scene()->slotMoveShow();
        QVERIFY(waitUntil([&] { return answerer.answered(); }, 15000));
        ScheduleModel::Show placed {source.title, expected, source.duration};
        m_model.record(copy ? QList<ScheduleModel::Show>() : QList<ScheduleModel::Show> {source}, {placed});
        note(QStringLiteral("%1 %2 by dialog to %3 %4:%5: expects %6")
                 .arg(copy ? QStringLiteral("copy") : QStringLiteral("move"), ScheduleModel::text(source),
                     target.toString(Qt::ISODate))
                 .arg(hour)
                 .arg(minute)
                 .arg(ScheduleModel::text(placed)));
    }

    void removeShow()
    {
        CShowItem *item = pickShowItem();
        if (!item)
            return note(QStringLiteral("remove: no show on a shown future day"));
        const ScheduleModel::Show source = modelShowOf(item);
        scene()->selectShowItem(item);
        ModalAnswerer answerer(QStringLiteral("Yes"));
        scene()->slotRemoveShow();
        QVERIFY(answerer.answered());
        m_model.record({source}, {});
        note(QStringLiteral("remove %1").arg(ScheduleModel::text(source)));
    }

    // A shown future day with shows moved, copied or cleared; moves and
    // copies through the dialog, onto a shown or a hidden day, with the
    // overwrite question answered "Yes", "No" or closed.
    void dayOperation()
    {
        QList<CSchedulerScene::DayScheduleNode *> nodes;
        for (int k = 0; k < (m_week ? 7 : 1); ++k) {
            CSchedulerScene::DayScheduleNode *node = scene()->nodeAt(k);
            if (node && node->container && node->container->getDateTime().date() > m_today
                && !node->container->getShowItemList().isEmpty())
                nodes.append(node);
        }
        if (nodes.isEmpty())
            return note(QStringLiteral("day: no shown future day with shows"));
        CSchedulerScene::DayScheduleNode *node = nodes.at(m_random.bounded(nodes.size()));
        const QDate source = node->container->getDateTime().date();
        const QList<ScheduleModel::Show> sourceShows = m_model.showsOn(source);
        scene()->repositionDayProxyWidget(node->header);
        const int what = m_random.bounded(3);
        if (what == 2) {
            scene()->slotClearDay();
            m_model.record(sourceShows, {});
            return note(QStringLiteral("clear ") + source.toString(Qt::ISODate));
        }
        const bool copy = what == 1;
        QDate target;
        do {
            target = m_random.bounded(2) == 0 ? m_today.addDays(1 + m_random.bounded(6))
                                              : m_today.addDays(8 + m_random.bounded(6));
        } while (target == source);
        if (m_random.bounded(3) == 0 && source != m_changeDay)
            target = m_changeDay;
        static const char *const Answers[] = {"Yes", "No", "m_crossButton"};
        const QString answer = QLatin1String(Answers[m_random.bounded(3)]);
        ModalAnswerer dialog(QStringLiteral("Ok"));
        std::unique_ptr<ModalAnswerer> overwrite;
        dialog.setBeforePress([&](QWidget *widget) {
            qobject_cast<CShowTimeDialog *>(widget)->calendar()->setSelectedDate(target);
            overwrite = std::make_unique<ModalAnswerer>(answer);
        });
        copy ? scene()->slotCopyDay() : scene()->slotMoveDay();
        QVERIFY(dialog.answered());
        QVERIFY(idle());
        QVERIFY(overwrite);
        const QList<ScheduleModel::Show> targetShows = m_model.showsOn(target);
        const bool asked = overwrite->answered();
        QVERIFY2(asked || targetShows.isEmpty(),
            qPrintable(QStringLiteral("no overwrite question for %1 with shows").arg(target.toString(Qt::ISODate))));
        QString text = QStringLiteral("%1 %2 to %3")
                           .arg(copy ? QStringLiteral("copy day") : QStringLiteral("move day"),
                               source.toString(Qt::ISODate), target.toString(Qt::ISODate));
        if (asked && answer != QLatin1String("Yes"))
            return note(text + QStringLiteral(", overwrite: ") + answer + QStringLiteral(", nothing changes"));
        QList<ScheduleModel::Show> removed = asked ? targetShows : QList<ScheduleModel::Show>();
        if (!copy)
            removed.append(sourceShows);
        QList<ScheduleModel::Show> added;
        for (const ScheduleModel::Show &show : sourceShows)
            added.append({show.title, ScheduleModel::sameTimeOn(target, show.start.time()), show.duration});
        m_model.record(removed, added);
        QStringList expected;
        for (const ScheduleModel::Show &show : added)
            expected.append(ScheduleModel::text(show));
        note(text + (asked ? QStringLiteral(", overwrite: Yes") : QString()) + QStringLiteral(": expects ")
            + expected.join(QStringLiteral(", ")));
    }

    void undoOrRedo(bool undo)
    {
        QPushButton *button = undo ? part()->undoButton() : part()->redoButton();
        const bool possible = undo ? m_model.canUndo() : m_model.canRedo();
        QVERIFY2(button->isEnabled() == possible,
            qPrintable(QStringLiteral("%1 button %2 while the model %3")
                           .arg(undo ? "undo" : "redo", button->isEnabled() ? "enabled" : "disabled",
                               possible ? "can" : "cannot")));
        if (!possible)
            return note(undo ? QStringLiteral("undo: nothing to undo") : QStringLiteral("redo: nothing to redo"));
        button->click();
        undo ? m_model.undo() : m_model.redo();
        note(undo ? QStringLiteral("undo") : QStringLiteral("redo"));
    }

    void tick()
    {
        part()->slotUpdateSchedule();
        note(QStringLiteral("tick"));
    }

    void navigate()
    {
        switch (m_random.bounded(6)) {
        case 0:
            scene()->slotSeekForward();
            return note(QStringLiteral("forward"));
        case 1:
            scene()->slotSeekBackward();
            return note(QStringLiteral("back"));
        case 2: {
            const QDate date = m_today.addDays(m_random.bounded(-3, 14));
            ModalAnswerer answerer(QStringLiteral("Ok"));
            answerer.setBeforePress([&](QWidget *dialog) {
                qobject_cast<CShowTimeDialog *>(dialog)->calendar()->setSelectedDate(date);
            });
            page()->findChild<QPushButton *>(QStringLiteral("m_goToButton"))->click();
            QVERIFY(answerer.answered());
            return note(QStringLiteral("go to ") + date.toString(Qt::ISODate));
        }
        case 3:
            part()->dayView()->slotSetTodayView();
            return note(QStringLiteral("today"));
        case 4:
            part()->slotShowDayView();
            m_week = false;
            return note(QStringLiteral("day view"));
        default:
            part()->slotShowWeekView();
            m_week = true;
            return note(QStringLiteral("week view"));
        }
    }

    void leaveAndComeBack()
    {
        // Leaving saves once when the timer runs: it runs for that moment
        // only. The page keeps it running on the other page; stopped again
        // here, so that only the test's own ticks save.
        autoSaveTimer()->start();
        m_console->pages()->slotShowCurrentWidget(show_editor_widget_index);
        QVERIFY(autoSaveTimer()->isActive());
        autoSaveTimer()->stop();
        QVERIFY(m_console->waitForPage(show_editor_widget_index));
        QVERIFY(idle());
        QVERIFY(enterPage());
        note(QStringLiteral("page 7 and back"));
    }

    // The page starts its auto-save timer when shown; the test stops it
    // before it fires and ticks itself.
    bool enterPage()
    {
        m_console->pages()->slotShowCurrentWidget(scheduler_widget_index);
        const bool started = autoSaveTimer()->isActive();
        autoSaveTimer()->stop();
        return started && m_console->waitForPage(scheduler_widget_index) && idle();
    }

    QTimer *autoSaveTimer() const { return const_cast<QTimer *>(part()->autoSaveTimer()); }

    // No request outstanding (the held ones aside), no edit waiting, the
    // event queue run empty: the same three times in a row. While busy it
    // waits for the next event (an answer from the engine's thread wakes it
    // at once); once quiet it only runs what is queued, without waiting.
    bool idle()
    {
        int quiet = 0;
        const CSchedulerData *data = scene()->schedulerData();
        const auto quietNow = [&] {
            return scene()->pendingOperation() == CSchedulerScene::Operation::None
                && scene()->undoRedoManager()->stack().cache().isEmpty() && !data->loadInFlight()
                && (m_held > 0 || data->updatesInFlight() == 0);
        };
        return runEventsUntil(
                   [&] {
                       quiet = quietNow() ? quiet + 1 : 0;
                       return quiet >= 3;
                   },
                   [&] { return quiet == 0; }, 30000)
            || (qWarning("busy: operation %d, undo cache %d, load %d, updates %d, %d held",
                    int(scene()->pendingOperation()), int(scene()->undoRedoManager()->stack().cache().size()),
                    int(data->loadInFlight()), data->updatesInFlight(), int(m_held)),
                false);
    }

    // A show item of a shown day after today.
    CShowItem *pickShowItem()
    {
        QList<CShowItem *> items;
        for (CDayScheduleContainer *column : shownFutureDays())
            items.append(column->getShowItemList());
        return items.isEmpty() ? nullptr : items.at(m_random.bounded(items.size()));
    }

    // The model's show for an item: the one the model holds at the item's
    // wall clock (the console's start is read only to find it).
    ScheduleModel::Show modelShowOf(CShowItem *item)
    {
        const QDateTime wall = ScheduleModel::wallOf(item->getShowStartTimeValue());
        const auto found = m_model.find(item->getShowTitle(), wall);
        if (!found) {
            QTest::qFail(qPrintable(QStringLiteral("the console shows %1 at %2, the model has no such show")
                                        .arg(item->getShowTitle(), wall.toString(Qt::ISODate))),
                __FILE__, __LINE__);
            return {item->getShowTitle(), wall, 0};
        }
        return *found;
    }

    QList<CDayScheduleContainer *> shownFutureDays() const
    {
        QList<CDayScheduleContainer *> days;
        for (int k = 0; k < (m_week ? 7 : 1); ++k) {
            CSchedulerScene::DayScheduleNode *node = scene()->nodeAt(k);
            if (node && node->container && node->container->getDateTime().date() > m_today)
                days.append(node->container);
        }
        return days;
    }

    void compareWithServer()
    {
        const QList<ScheduleModel::Show> server = m_console->sim().state().access([&](const CSimStateData &data) {
            QList<ScheduleModel::Show> shows;
            for (const CSimScheduledShow &show : data.schedule.within(0, std::numeric_limits<std::int64_t>::max()))
                shows.append({QString::fromStdString(show.showTitle),
                    QDateTime::fromSecsSinceEpoch(show.startSeconds + m_offset * 60, Qt::UTC),
                    int(show.durationInSeconds)});
            return shows;
        });
        const QString difference = m_model.firstDifference(server);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // What the console has loaded and draws for the days on screen is the
    // server's content (the model equals it by now).
    void compareScreenWithServer()
    {
        for (int k = 0; k < (m_week ? 7 : 1); ++k) {
            CSchedulerScene::DayScheduleNode *node = scene()->nodeAt(k);
            if (!node || !node->container)
                continue;
            const QDate date = node->container->getDateTime().date();
            QStringList drawn;
            for (const CShowItem *item : node->container->getShowItemList())
                drawn.append(item->getShowTitle() + QLatin1Char(' ')
                    + ScheduleModel::wallOf(item->getShowStartTimeValue()).toString(Qt::ISODate));
            drawn.sort();
            const QStringList expected = m_model.day(date);
            QVERIFY2(drawn == expected, qPrintable(QStringLiteral("%1 drawn: %2; expected: %3")
                                                       .arg(date.toString(Qt::ISODate), drawn.join(QStringLiteral(", ")),
                                                           expected.join(QStringLiteral(", ")))));
            QStringList loaded;
            const qint64 first = date.startOfDay(Qt::LocalTime).toSecsSinceEpoch();
            const qint64 last = QDateTime(date, QTime(23, 59, 59), Qt::LocalTime).toSecsSinceEpoch();
            for (const CScheduledShowInfo &show :
                scene()->schedulerData()->getScheduledShowsInfo()->getShowsWithinRange(quint32(first), quint32(last)))
                loaded.append(show.getShowTitle() + QLatin1Char(' ')
                    + ScheduleModel::wallOf(show.getShowStartTime()).toString(Qt::ISODate));
            loaded.sort();
            QVERIFY2(loaded == expected, qPrintable(QStringLiteral("%1 loaded: %2; expected: %3")
                                                         .arg(date.toString(Qt::ISODate), loaded.join(QStringLiteral(", ")),
                                                             expected.join(QStringLiteral(", ")))));
        }
    }

    void note(const QString &text) { m_steps.append(text); }

    QString report() const
    {
        QStringList lines {QStringLiteral("seed %1 zone %2 offset %3 now %4 %5")
                               .arg(m_seed)
                               .arg(QString::fromLatin1(m_zone))
                               .arg(m_offset)
                               .arg(m_today.toString(Qt::ISODate), m_now.toString())};
        for (int k = 0; k < m_steps.size(); ++k)
            lines.append(QStringLiteral("%1. %2").arg(k + 1).arg(m_steps.at(k)));
        lines.append(QStringLiteral("replay: PENDREL_TEST_TZ=%1 PENDREL_PROPERTY_SEED=%2")
                         .arg(QString::fromLatin1(m_zone))
                         .arg(m_seed));
        return lines.join(QLatin1Char('\n'));
    }

    CSchedulerWidget *page() const
    {
        return static_cast<CSchedulerWidget *>(m_console->pages()->page(scheduler_widget_index));
    }
    CShowSchedulerWidget *part() const { return page()->calendarPart(); }

    // A minute of a day within an hour and a half of the change's.
    int nearChange()
    {
        return m_random.bounded(qMax(0, m_changeMinute - 90), qMin(1440, m_changeMinute + 90));
    }
    CSchedulerScene *scene() const { return part()->dayView()->scene(); }

    QByteArray m_zone;
    std::unique_ptr<ScopedTimeZone> m_timeZone;
    std::unique_ptr<ConsoleHarness> m_console;
    QRandomGenerator m_random;
    quint32 m_seed = 0;
    int m_offset = 0;
    QDate m_today;
    // The console zone's changes of clocks, and the one a sequence works
    // around, a few days after today.
    QList<ClockChange> m_changes;
    QDate m_changeDay;
    int m_changeMinute = 0;
    // Where the drag runner drops, and whether the scene took it.
    QPointF m_dropPoint;
    bool m_dropTaken = false;
    bool m_failed = false;
    // Update answers the server holds now.
    std::size_t m_held = 0;
    QTime m_now;
    bool m_week = true;
    ScheduleModel m_model {0};
    QStringList m_steps;
};

PENDREL_GUI_TEST_MAIN(TestConsoleScheduleProperty)
#include "tst_consolescheduleproperty.moc"
