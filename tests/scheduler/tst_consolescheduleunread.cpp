// Days of the scheduler whose read failed, in the whole console against the
// simulator: the server refuses the read, drops the connection, does not
// answer in time, or answers what the console's intake refuses. Whatever
// edit the page offers on such a day and whichever road saves (the timed
// save, Close, Logout, a stop signal), nothing the server holds of the day
// changes, the page names the day that could not be read, and the stop's
// log line says nothing was unsaved only when nothing was. And a day shown follows what
// another console saves, a day with unsaved changes here keeping them.
#include "CApplication.h"
#include "CCentralWidget.h"
#include "CCustomMimeData.h"
#include "CDayScheduleContainer.h"
#include "CDayViewWidget.h"
#include "CMainWindow.h"
#include "CSchedulerData.h"
#include "CSchedulerScene.h"
#include "CSchedulerWidget.h"
#include "CShowItem.h"
#include "CShowSchedulerWidget.h"
#include "CStopSignals.h"
#include "CSimCannedBody.h"
#include "CSimFault.h"
#include "CSimulator.h"
#include "ConsoleHarness.h"
#include "ReadFailures.h"
#include "GuiTestMain.h"
#include "ModalAnswerer.h"
#include "ModalSequence.h"
#include "PageIndexes.h"
#include "SchedulerConsole.h"
#include "SettingsFile.h"
#include "TestLog.h"

#include <QDrag>
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include <csignal>

using namespace PendrelTest;
using namespace SchedulerConsole;
using namespace smsConstants;

namespace {

// The day whose read fails: 15/06, with three shows on the server.
const QDate Day = Today.addDays(3);
// The same day of the week after, never read before its read fails.
const QDate LaterDay = Day.addDays(7);

enum class Edit { DropOnADayNeverRead, Drop, Remove, Move };
enum class Road { TimedSave, Close, Logout, Stop };

} // namespace

Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(Road)

class TestConsoleScheduleUnread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { startTestLog(); }
    void init() { m_settings = readSettingsFile(); }
    void cleanup()
    {
        m_watcher.reset();
        m_console.reset();
        CApplication::loadLanguageSettings(QStringLiteral("en"));
        writeSettingsFile(m_settings);
    }

    void aDayNotReadIsNeverSaved_data();
    void aDayNotReadIsNeverSaved();
    void theShownDaysFollowAnotherConsole();
    void aDayNotReadReadsWhole_data();
    void aDayNotReadReadsWhole();

private:
    bool start(const QString &language);
    CSchedulerWidget *page() const
    {
        return static_cast<CSchedulerWidget *>(m_console->pages()->page(scheduler_widget_index));
    }
    CSchedulerScene *scene() const { return page()->calendarPart()->dayView()->scene(); }
    CSchedulerData *data() const { return scene()->schedulerData(); }
    // Enters page 12 in the week view, the week of Day loaded.
    bool enterPage();
    // Runs the action, which asks for a load, and waits for its answer;
    // true when that answer was a failure.
    template <typename Action> bool readFails(Action action);
    // The text naming the days not read, when it shows.
    QString notReadText() const;
    void tryEdit(Edit edit);
    bool saveBy(Road road);
    // Another console saves the day with one show of that title at 14:00.
    bool otherConsoleSaves(const QDate &day, const char *title);

    std::unique_ptr<ConsoleHarness> m_console;
    std::unique_ptr<CStopSignals> m_watcher;
    SettingsContent m_settings;
    // What the log gained while a stop signal was handled.
    QString m_stopLog;
};

bool TestConsoleScheduleUnread::start(const QString &language)
{
    if (!ConsoleHarness::restartIn(m_console, language))
        return false;
    m_console->sim().state().access(
        [](CSimStateData &state) { state.mainStatus.timeZoneOffsetInMinutes = OffsetMinutes; });
    m_console->sim().clock().setManual((utc(Today, QTime(11, 0)) - OffsetMinutes * 60) * 1000);
    for (const QDate &day : {Day, LaterDay}) {
        putShow(*m_console, "Matinee", utc(day, QTime(12, 0)), 3600);
        putShow(*m_console, "Afternoon", utc(day, QTime(13, 30)), 3600);
        putShow(*m_console, "Evening", utc(day, QTime(18, 0)), 3600);
    }
    return m_console->login(QStringLiteral("admin"), QString::fromLatin1(ConsoleHarness::AdminPassword))
        && setServerWallClock(*m_console, Today, QTime(11, 0));
}

bool TestConsoleScheduleUnread::enterPage()
{
    QSignalSpy rebuilt(data(), &CSchedulerData::signalUpdateScene);
    m_console->pages()->slotShowCurrentWidget(scheduler_widget_index);
    if (!m_console->waitForPage(scheduler_widget_index) || !(rebuilt.count() > 0 || rebuilt.wait(15000)))
        return false;
    page()->calendarPart()->slotShowWeekView();
    rebuilt.wait(15000);
    // Only this test's passes save.
    page()->calendarPart()->stopScheduleAutoSaveTimer();
    scene()->updateMagnetValue(6);
    return scene()->getDayScheduleContainer(Day) != nullptr
        && showItems(scene()->getDayScheduleContainer(Day)).size() == 3;
}

template <typename Action> bool TestConsoleScheduleUnread::readFails(Action action)
{
    QSignalSpy answered(data(), &CSchedulerData::signalUpdateUiOnRetrieve);
    action();
    // Recorded on the engine's thread; taken by the data on the GUI thread,
    // which rebuilds the scene, if at all, in the same turn.
    if (!QTest::qWaitFor([&] { return !answered.isEmpty() && !data()->loadInFlight(); }, ConsoleHarness::WaitMs))
        return false;
    return answered.first().first().toInt() != 0;
}

QString TestConsoleScheduleUnread::notReadText() const
{
    const auto *text = page()->findChild<QLabel *>(QStringLiteral("m_readFailureText"));
    return text && text->isVisible() ? text->text() : QString();
}

void TestConsoleScheduleUnread::tryEdit(Edit edit)
{
    CCustomMimeData payload;
    payload.setMimeType(QStringLiteral("CShowInfo"));
    payload.setShowInfo(new CShowInfo(makeShow(QStringLiteral("Late"), 60)));
    switch (edit) {
    case Edit::DropOnADayNeverRead:
    case Edit::Drop: {
        CDayScheduleContainer *column
            = scene()->getDayScheduleContainer(edit == Edit::Drop ? Day : LaterDay);
        QVERIFY(column);
        deliverDrop(*scene(), &payload, QPointF(column->xOnScene() + 100, column->yOnScene() + 1320.5));
        return;
    }
    case Edit::Remove: {
        // Only a show the page draws can be removed.
        CShowItem *item = scene()->getShowItem(QStringLiteral("Matinee"), wall(Day, QTime(14, 0)));
        if (!item)
            return;
        scene()->selectShowItem(item);
        ModalAnswerer yes(QStringLiteral("Yes"));
        scene()->slotRemoveShow();
        return;
    }
    case Edit::Move: {
        CShowItem *item = scene()->getShowItem(QStringLiteral("Matinee"), wall(Day, QTime(14, 0)));
        if (!item)
            return;
        scene()->selectShowItem(item);
        CDayScheduleContainer *column = scene()->getDayScheduleContainer(Day);
        scene()->setDragRunner([&](QDrag *drag) {
            deliverDrop(*scene(), drag->mimeData(), QPointF(column->xOnScene() + 100, column->yOnScene() + 1020.5));
        });
        scene()->slotStartMoving();
        scene()->setDragRunner({});
        return;
    }
    }
}

bool TestConsoleScheduleUnread::saveBy(Road road)
{
    if (road == Road::TimedSave) {
        QMetaObject::invokeMethod(
            const_cast<QTimer *>(page()->calendarPart()->autoSaveTimer()), "timeout", Qt::DirectConnection);
        return QTest::qWaitFor([&] { return data()->updatesInFlight() == 0; }, ConsoleHarness::WaitMs);
    }
    if (road == Road::Stop) {
        // A watcher as the start routine has it, and the signal sent to this process.
        m_watcher = std::make_unique<CStopSignals>();
        CMainWindow *window = m_console->window();
        connect(m_watcher.get(), &CStopSignals::stopAsked, window,
            [window](int number) { window->stopOnSignal(CStopSignals::name(number)); });
        const qsizetype logStart = readLogFiles().size();
        if (::raise(SIGTERM) != 0
            || !QTest::qWaitFor([&] { return m_console->window()->hasQuit(); }, ConsoleHarness::WaitMs))
            return false;
        m_stopLog = readLogFiles().mid(logStart);
        return true;
    }
    ModalSequence none({});
    if (road == Road::Logout) {
        return m_console->triggerMenuEntry(QStringLiteral("contextMenuActionLogout"))
            && m_console->waitForLoginPage() && none.unexpected() == 0;
    }
    if (!m_console->triggerMenuEntry(QStringLiteral("contextMenuActionClose")))
        return false;
    return QTest::qWaitFor([this] { return m_console->window()->hasQuit(); }, ConsoleHarness::WaitMs)
        && none.unexpected() == 0;
}

bool TestConsoleScheduleUnread::otherConsoleSaves(const QDate &day, const char *title)
{
    return otherConsoleSavesDay(*m_console, day, title);
}

void TestConsoleScheduleUnread::aDayNotReadIsNeverSaved_data()
{
    QTest::addColumn<CSimFault>("fault");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<Road>("road");
    QTest::addColumn<bool>("timedOut");
    const std::string unreadable = CSimCannedBody::response("GetSchedule",
        CSimCannedBody::resultElement("GetSchedule", 0)
            + CSimCannedBody::element("data", "&lt;SmsSchedule&gt;&lt;ScheduledShows&gt;"));
    const struct
    {
        const char *name;
        CSimFault fault;
        const char *reason;
        bool timedOut;
    } failures[] = {{"refused", CSimFault::result(65000), "error 65000", false},
        {"dropped", CSimFault::closeBeforeAnswer(), "no usable answer", false},
        {"timed out", CSimFault::noAnswer(), "no usable answer", true},
        {"refused by the intake", CSimFault::rawBody(unreadable), "no usable answer", false}};
    const struct
    {
        const char *name;
        Edit edit;
    } edits[] = {{"drop on a day never read", Edit::DropOnADayNeverRead}, {"drop", Edit::Drop},
        {"remove", Edit::Remove}, {"move", Edit::Move}};
    for (const auto &failure : failures) {
        for (const auto &change : edits) {
            const std::pair<Road, const char *> roads[]
                = {{Road::TimedSave, "timed save"}, {Road::Close, "Close"}, {Road::Logout, "Logout"},
                    {Road::Stop, "SIGTERM"}};
            for (const auto &[road, roadName] : roads) {
                QTest::addRow("%s, %s, %s", failure.name, change.name, roadName)
                    << failure.fault << QString::fromLatin1(failure.reason) << change.edit << road
                    << failure.timedOut;
            }
        }
    }
}

// The week read, then read again (or the week after read for the first
// time) while the server fails; the fault lifted before the save, as a
// passing fault is: nothing of the day changes on the server.
void TestConsoleScheduleUnread::aDayNotReadIsNeverSaved()
{
    QFETCH(CSimFault, fault);
    QFETCH(QString, reason);
    QFETCH(Edit, edit);
    QFETCH(Road, road);
    QFETCH(bool, timedOut);
    QVERIFY2(start(QStringLiteral("en")), qPrintable(m_console ? m_console->error() : QString()));
    QVERIFY(enterPage());
    const QStringList before = serverShows(*m_console);
    const std::size_t updates = m_console->requestCount("UpdateSchedule");
    const QDate shown = edit == Edit::DropOnADayNeverRead ? LaterDay : Day;

    ReadFailures::ShortTimeOut shortWait(timedOut);
    QVERIFY(m_console->sim().faults().add("GetSchedule", fault, 0));
    QVERIFY(readFails([&] {
        if (edit == Edit::DropOnADayNeverRead)
            scene()->slotGoToDate(LaterDay);
        else
            scene()->showScheduleContainer();
    }));
    // Told on the page: which day, and why (checked once the server is).
    const QString told = notReadText();
    // Nothing of an earlier read is drawn as the server's.
    const QStringList drawn = showItems(scene()->getDayScheduleContainer(shown));

    tryEdit(edit);
    const bool changed = data()->hasPendingWork();
    m_console->sim().faults().clear();
    shortWait.end();
    QVERIFY(saveBy(road));
    QCOMPARE(serverShows(*m_console), before);
    QCOMPARE(m_console->requestCount("UpdateSchedule"), updates);
    if (road == Road::Stop) {
        QVERIFY2(m_stopLog.contains(QStringLiteral("SIGTERM received: the console quits - ")), qPrintable(m_stopLog));
        QVERIFY2(m_stopLog.contains(QStringLiteral("nothing was unsaved")) == !changed, qPrintable(m_stopLog));
    }
    QVERIFY(!changed);
    QVERIFY2(told.contains(shown.toString(QStringLiteral("dd/MM"))), qPrintable(told));
    QVERIFY2(told.contains(reason), qPrintable(told));
    QCOMPARE(drawn, QStringList());
}

// Another console saves a day this console shows: drawn once the main
// status tells of it. A day changed here and not saved keeps its changes,
// and its save asks as before.
void TestConsoleScheduleUnread::theShownDaysFollowAnotherConsole()
{
    QVERIFY2(start(QStringLiteral("en")), qPrintable(m_console ? m_console->error() : QString()));
    QVERIFY(enterPage());
    const QDate changedHere = Day.addDays(-1);
    CDayScheduleContainer *column = scene()->getDayScheduleContainer(changedHere);
    QVERIFY(column);
    CCustomMimeData payload;
    payload.setMimeType(QStringLiteral("CShowInfo"));
    payload.setShowInfo(new CShowInfo(makeShow(QStringLiteral("Late"), 60)));
    QVERIFY(deliverDrop(*scene(), &payload, QPointF(column->xOnScene() + 100, column->yOnScene() + 1320.5)));
    QCOMPARE(data()->pendingDays(), QList<QDate> {changedHere});

    QVERIFY(otherConsoleSaves(Day, "Premiere"));
    QVERIFY(otherConsoleSaves(changedHere, "Premiere"));
    QSignalSpy rebuilt(data(), &CSchedulerData::signalUpdateScene);
    QVERIFY(m_console->pollTick());
    QVERIFY(m_console->waitForStatusAnswered());
    QTRY_COMPARE_WITH_TIMEOUT(showItems(scene()->getDayScheduleContainer(Day)),
        QStringList {QStringLiteral("Premiere 14:00")}, ConsoleHarness::WaitMs);
    QCOMPARE(showItems(scene()->getDayScheduleContainer(changedHere)), QStringList {QStringLiteral("Late 22:00")});
    QCOMPARE(data()->pendingDays(), QList<QDate> {changedHere});

    // Its save finds the other's show and asks.
    ModalSequence question({ModalSequence::press(QStringLiteral("Cancel"))});
    QMetaObject::invokeMethod(
        const_cast<QTimer *>(page()->calendarPart()->autoSaveTimer()), "timeout", Qt::DirectConnection);
    QTRY_VERIFY_WITH_TIMEOUT(question.done(), ConsoleHarness::WaitMs);
    QCOMPARE(question.titles(), QStringList {QStringLiteral("Schedule changed on the server")});
    QCOMPARE(showItems(scene()->getDayScheduleContainer(changedHere)), QStringList {QStringLiteral("Late 22:00")});
}

void TestConsoleScheduleUnread::aDayNotReadReadsWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    QTest::newRow("fr") << QStringLiteral("fr");
    QTest::newRow("ru") << QStringLiteral("ru");
}

// The week whose read failed at the smallest screen, grabbed for the eye;
// Retry reads it again, and the days show the server's shows.
void TestConsoleScheduleUnread::aDayNotReadReadsWhole()
{
    QFETCH(QString, language);
    QVERIFY2(start(language), qPrintable(m_console ? m_console->error() : QString()));
    QVERIFY(enterPage());
    QVERIFY(m_console->sim().faults().add("GetSchedule", CSimFault::result(65000), 0));
    QVERIFY(readFails([&] { scene()->showScheduleContainer(); }));
    auto *retry = page()->findChild<QPushButton *>(QStringLiteral("m_readFailureRetry"));
    QVERIFY(retry);
    QTRY_VERIFY_WITH_TIMEOUT(retry->isVisible(), ConsoleHarness::WaitMs);
    QVERIFY(retry->isEnabled());
    // The whole text and button within the page.
    const auto *text = page()->findChild<QLabel *>(QStringLiteral("m_readFailureText"));
    QVERIFY(text->heightForWidth(text->width()) <= text->height());
    QVERIFY(retry->width() >= retry->sizeHint().width());
    m_console->grab(QStringLiteral("scheduler-day-not-read-") + language);

    m_console->sim().faults().clear();
    QSignalSpy rebuilt(data(), &CSchedulerData::signalUpdateScene);
    retry->click();
    QTRY_COMPARE_WITH_TIMEOUT(showItems(scene()->getDayScheduleContainer(Day)).size(), 3, ConsoleHarness::WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!retry->isVisible(), ConsoleHarness::WaitMs);
}

PENDREL_GUI_TEST_MAIN(TestConsoleScheduleUnread)
#include "tst_consolescheduleunread.moc"
