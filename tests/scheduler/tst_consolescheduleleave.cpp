// Leaving the console while a changed day of the scheduler is not confirmed
// by the server, in the whole console against the simulator: every road out
// (Logout, Close, the window's close event, a language change's restart, the
// re-login a notification offers) asks first, naming the days and the
// reason. "Stay" keeps the pages and the changes, "Leave without them" goes
// on at once and logs the days. Days on their way are waited for a short
// while, without a question once confirmed. A refused day is told once, not
// at every auto-save pass, and sent again whatever page is shown.
#include "CApplication.h"
#include "CCentralWidget.h"
#include "CCustomMimeData.h"
#include "CDayScheduleContainer.h"
#include "CDayViewWidget.h"
#include "CFileWriter.h"
#include "CLogoutIndicator.h"
#include "CMainWindow.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CScheduleLeaveQuestion.h"
#include "CSchedulerData.h"
#include "CSchedulerScene.h"
#include "CSchedulerWidget.h"
#include "CSettingsStore.h"
#include "CShowSchedulerWidget.h"
#include "CSimFault.h"
#include "CSimulator.h"
#include "CUtil.h"
#include "ConsoleHarness.h"
#include "GuiTestMain.h"
#include "ModalSequence.h"
#include "OddFiles.h"
#include "PageIndexes.h"
#include "SchedulerConsole.h"
#include "SettingsFile.h"
#include "SettingsPageLanguages.h"
#include "TestLog.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

using namespace PendrelTest;
using namespace SchedulerConsole;
using namespace smsConstants;

namespace {

enum class Road { Logout, Close, CloseEvent, Restart, Relogin };

const struct
{
    const char *name;
    Road road;
} Roads[] = {{"Logout", Road::Logout}, {"Close", Road::Close}, {"close event", Road::CloseEvent},
    {"restart", Road::Restart}, {"re-login", Road::Relogin}};

constexpr unsigned int Refused = 65000;

const QString Stay = QStringLiteral("Stay");
const QString LeaveWithout = QStringLiteral("Leave without them");

// The console's own wait for the days on their way, in force until the
// guard goes: for the tests where it must run out (the harness makes it as
// long as the tests' waits).
auto consolesOwnWait(int ms = CScheduleLeaveQuestion::SettleMs)
{
    CScheduleLeaveQuestion::setSettleMs(ms);
    return qScopeGuard([] { CScheduleLeaveQuestion::setSettleMs(ConsoleHarness::WaitMs); });
}

// Counts the showings of the notification pop-up without a button.
class PopupShowings : public QObject
{
public:
    PopupShowings()
    {
        CNotificationManager *manager = CNotificationManager::instance();
        manager->slotHide();
        CMainWindow::getInstance()->activateWindow();
        m_popup = manager->persistentNotification();
        m_popup->installEventFilter(this);
    }
    ~PopupShowings() override
    {
        if (m_popup)
            m_popup->removeEventFilter(this);
    }
    int shown() const { return m_shown; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++m_shown;
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QObject> m_popup;
    int m_shown = 0;
};

} // namespace

Q_DECLARE_METATYPE(Road)

class TestConsoleScheduleLeave : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { startTestLog(); }
    void init()
    {
        m_settings = readSettingsFile();
        startConsole();
    }
    void cleanup()
    {
        m_console.reset();
        CApplication::setRestartValue(false);
        CApplication::loadLanguageSettings(QStringLiteral("en"));
        writeSettingsFile(m_settings);
    }

    void eachRoadAsksAboutTheDays_data();
    void eachRoadAsksAboutTheDays();
    void daysOnTheirWayAreWaitedFor_data();
    void daysOnTheirWayAreWaitedFor();
    void theWaitForTheDaysTakesNoInput_data();
    void theWaitForTheDaysTakesNoInput();
    void aRefusedDayIsToldOnce();
    void aRefusedDayIsSavedWhateverPageIsShown_data();
    void aRefusedDayIsSavedWhateverPageIsShown();
    void leavingWithoutADayOnItsWayBreaksOffItsSave_data();
    void leavingWithoutADayOnItsWayBreaksOffItsSave();
    void aRestartWithoutItsLanguageAsksNothing();

private:
    void startConsole();
    CSchedulerWidget *page() const
    {
        return static_cast<CSchedulerWidget *>(m_console->pages()->page(scheduler_widget_index));
    }
    CSchedulerData *data() const { return page()->calendarPart()->dayView()->scene()->schedulerData(); }
    // Enters page 12 and places "Evening" at 20:00 on the day (week view).
    bool enterWithAChange(const QDate &date);
    // One auto-save pass, as its timer would run it; true once answered.
    bool autoSavePass();
    bool prepare(Road road);
    bool leave(Road road);
    bool hasLeft(Road road);
    void checkStayed(int where);

    std::unique_ptr<ConsoleHarness> m_console;
    SettingsContent m_settings;
};

void TestConsoleScheduleLeave::startConsole()
{
    m_console = std::make_unique<ConsoleHarness>();
    QVERIFY2(m_console->started(), qPrintable(m_console->error()));
    m_console->sim().state().access(
        [](CSimStateData &state) { state.mainStatus.timeZoneOffsetInMinutes = OffsetMinutes; });
    m_console->sim().clock().setManual((utc(Today, QTime(11, 0)) - OffsetMinutes * 60) * 1000);
    QVERIFY(m_console->login(QStringLiteral("admin"), QString::fromLatin1(ConsoleHarness::AdminPassword)));
    QVERIFY(setServerWallClock(*m_console, Today, QTime(11, 0)));
}

bool TestConsoleScheduleLeave::enterWithAChange(const QDate &date)
{
    CSchedulerScene *scene = page()->calendarPart()->dayView()->scene();
    QSignalSpy rebuilt(scene->schedulerData(), &CSchedulerData::signalUpdateScene);
    m_console->pages()->slotShowCurrentWidget(scheduler_widget_index);
    if (!m_console->waitForPage(scheduler_widget_index) || !(rebuilt.count() > 0 || rebuilt.wait(15000)))
        return false;
    page()->calendarPart()->slotShowWeekView();
    rebuilt.wait(15000);
    CDayScheduleContainer *column = scene->getDayScheduleContainer(date);
    if (!column)
        return false;
    scene->updateMagnetValue(6);
    CCustomMimeData payload;
    payload.setMimeType(QStringLiteral("CShowInfo"));
    payload.setShowInfo(new CShowInfo(makeShow(QStringLiteral("Evening"), 60)));
    if (!deliverDrop(*scene, &payload, QPointF(column->xOnScene() + 100, column->yOnScene() + 1200.5)))
        return false;
    return data()->hasPendingWork();
}

bool TestConsoleScheduleLeave::autoSavePass()
{
    QSignalSpy answered(data(), &CSchedulerData::signalUpdateUiOnCommit);
    QMetaObject::invokeMethod(
        const_cast<QTimer *>(page()->calendarPart()->autoSaveTimer()), "timeout", Qt::DirectConnection);
    return answered.wait(15000);
}

bool TestConsoleScheduleLeave::prepare(Road road)
{
    if (road == Road::Restart) {
        return m_console->triggerMenuEntry(QStringLiteral("contextMenuActionSettings"))
            && m_console->waitForPage(settings_widget_index);
    }
    if (road == Road::Relogin) {
        // The server gone: the notification offers the re-login.
        if (!m_console->waitForStatusAnswered())
            return false;
        m_console->sim().stop();
        return m_console->pollTick()
            && QTest::qWaitFor([] { return CNotificationManager::instance()->currentNotification(); },
                ConsoleHarness::WaitMs)
            && m_console->window()->isServerLost();
    }
    return true;
}

bool TestConsoleScheduleLeave::leave(Road road)
{
    switch (road) {
    case Road::Logout:
        return m_console->triggerMenuEntry(QStringLiteral("contextMenuActionLogout"));
    case Road::Close:
        return m_console->triggerMenuEntry(QStringLiteral("contextMenuActionClose"));
    case Road::CloseEvent:
        m_console->window()->close();
        return true;
    case Road::Restart: {
        QRadioButton *deutsch = languageButton(QStringLiteral("Deutsch"));
        if (!deutsch)
            return false;
        deutsch->click();
        return true;
    }
    case Road::Relogin: {
        CNotificationWidget *note = CNotificationManager::instance()->currentNotification();
        auto *button
            = note ? note->findChild<QAbstractButton *>(QStringLiteral("m_notificationButton")) : nullptr;
        if (!button)
            return false;
        button->click();
        return true;
    }
    }
    return false;
}

bool TestConsoleScheduleLeave::hasLeft(Road road)
{
    if (road == Road::Logout)
        return m_console->waitForRequest("Logout") && m_console->waitForLoginPage();
    if (road == Road::Relogin)
        return QTest::qWaitFor(
            [this] { return m_console->currentPage() == login_widget_index; }, ConsoleHarness::WaitMs);
    const bool quit
        = QTest::qWaitFor([this] { return m_console->window()->hasQuit(); }, ConsoleHarness::WaitMs);
    if (road != Road::Restart)
        return quit;
    return quit && CApplication::getRestartValue()
        && readSettingsFile().value(QLatin1String(CUtil::LanguageKey)) == QStringLiteral("de");
}

void TestConsoleScheduleLeave::checkStayed(int where)
{
    QVERIFY(m_console->window()->isVisible());
    QVERIFY(!m_console->window()->hasQuit());
    QCOMPARE(m_console->currentPage(), where);
    QCOMPARE(m_console->window()->loginStage(), CMainWindow::LoginStage::Working);
    QVERIFY(data()->hasPendingWork());
    QCOMPARE(data()->pendingDays(), QList<QDate> {Today.addDays(3)});
    QCOMPARE(m_console->requestCount("Logout"), std::size_t(0));
    QVERIFY(!CApplication::getRestartValue());
}

void TestConsoleScheduleLeave::eachRoadAsksAboutTheDays_data()
{
    QTest::addColumn<Road>("road");
    for (const auto &road : Roads)
        QTest::newRow(road.name) << road.road;
}

// A day the server refused (or, for the re-login, a server lost): the
// question names the day and why; Stay keeps everything, and the same road
// asked again goes on with "Leave without them", sending nothing more.
void TestConsoleScheduleLeave::eachRoadAsksAboutTheDays()
{
    QFETCH(Road, road);
    QVERIFY(m_console->sim().faults().add("UpdateSchedule", CSimFault::result(Refused), 0));
    QVERIFY(enterWithAChange(Today.addDays(3)));
    QVERIFY(autoSavePass());
    QCOMPARE(data()->failedDays().value(Today.addDays(3)), int(Refused));
    QVERIFY(prepare(road));
    const int where = m_console->currentPage();
    const QString reason = road == Road::Relogin ? QStringLiteral("the server cannot be reached")
                                                 : QStringLiteral("refused by the server (");
    const auto steps = [road](const QString &answer) {
        QList<ModalSequence::Step> all {ModalSequence::press(answer)};
        if (road == Road::Restart)
            all.prepend(ModalSequence::press(QStringLiteral("Yes")));
        return all;
    };

    {
        ModalSequence question(steps(Stay));
        QVERIFY(leave(road));
        QVERIFY(question.done());
        QCOMPARE(question.unexpected(), 0);
        QCOMPARE(question.titles().last(), QStringLiteral("Unsaved schedule"));
        const QString text = question.texts().last().join(QLatin1Char('\n'));
        QVERIFY2(text.contains(QStringLiteral("15/06: ") + reason), qPrintable(text));
        QCOMPARE(question.buttons().last(), (QStringList {Stay, LeaveWithout}));
    }
    checkStayed(where);
    if (QTest::currentTestFailed())
        return;
    if (road == Road::Restart)
        QCOMPARE(checkedLanguage(), QStringLiteral("English"));
    // Kept on the pages, the console watches the server again: the next
    // main status tells the loss again, with the re-login.
    if (road == Road::Relogin) {
        QVERIFY(m_console->pollTick());
        QTRY_VERIFY_WITH_TIMEOUT(CNotificationManager::instance()->currentNotification(), ConsoleHarness::WaitMs);
    }

    // The auto-save timer runs on whatever page is shown: stopped, and its
    // last pass (a read, then the save) answered, so that only the leave
    // could send.
    page()->calendarPart()->stopScheduleAutoSaveTimer();
    QTRY_VERIFY_WITH_TIMEOUT(data()->updatesInFlight() == 0 && !data()->loadInFlight(), ConsoleHarness::WaitMs);
    const std::size_t updates = m_console->requestCount("UpdateSchedule");
    ModalSequence question(steps(LeaveWithout));
    QVERIFY(leave(road));
    QVERIFY(question.done());
    QCOMPARE(question.unexpected(), 0);
    QVERIFY(hasLeft(road));
    QCOMPARE(m_console->requestCount("UpdateSchedule"), updates);
    const QString log = readLogFiles();
    QVERIFY(log.contains(QStringLiteral("leaving without the changes of 15/06")));
    QVERIFY(!log.contains(QStringLiteral("quitting before the server confirmed")));
    if (road != Road::Relogin)
        QVERIFY(serverShows(*m_console).isEmpty());
}

void TestConsoleScheduleLeave::daysOnTheirWayAreWaitedFor_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("answered meanwhile") << true;
    QTest::newRow("not answered") << false;
}

// The day's update held by the server: Close waits with the logout
// indicator shown and the event loop turning. Answered, the console ends
// without a question and the server holds the day; not answered within the
// wait, the operator is asked, and Stay keeps the console.
void TestConsoleScheduleLeave::daysOnTheirWayAreWaitedFor()
{
    QFETCH(bool, confirmed);
    // The console's own wait where it must run out; as long as the test's
    // waits where the answer is released within it.
    const auto wait = consolesOwnWait(confirmed ? ConsoleHarness::WaitMs : CScheduleLeaveQuestion::SettleMs);
    QVERIFY(enterWithAChange(Today.addDays(3)));
    QVERIFY(m_console->sim().faults().add("UpdateSchedule", CSimFault::hold()));
    ModalSequence question({ModalSequence::press(confirmed ? LeaveWithout : Stay)});
    QVERIFY(m_console->triggerMenuEntry(QStringLiteral("contextMenuActionClose")));
    QVERIFY(page()->isSettlingBeforeLeave());
    QVERIFY(m_console->window()->getLogoutIndicator()->isVisible());
    QVERIFY(m_console->waitForHeld("UpdateSchedule"));
    QVERIFY(!m_console->window()->hasQuit());
    if (confirmed) {
        QCOMPARE(m_console->sim().faults().release("UpdateSchedule"), std::size_t(1));
        QVERIFY(hasLeft(Road::Close));
        QCOMPARE(question.answered(), 0);
        QCOMPARE(
            serverShows(*m_console), QStringList {Today.addDays(3).toString(Qt::ISODate) + "T18:00 Evening"});
        return;
    }
    // Not confirmed within the wait: asked, and Stay keeps the console.
    QTRY_COMPARE_WITH_TIMEOUT(question.answered(), 1, ConsoleHarness::WaitMs);
    QVERIFY2(question.texts().first().join(QLatin1Char('\n')).contains(
                 QStringLiteral("15/06: no answer from the server yet")),
             qPrintable(question.texts().first().join(QLatin1Char('\n'))));
    QVERIFY(!m_console->window()->hasQuit());
    QVERIFY(m_console->window()->isVisible());
    QVERIFY(!m_console->window()->getLogoutIndicator()->isVisible());
    QVERIFY(data()->hasPendingWork());
    // Answered later: Close goes on without a question.
    QCOMPARE(m_console->sim().faults().release("UpdateSchedule"), std::size_t(1));
    QTRY_VERIFY_WITH_TIMEOUT(!data()->hasPendingWork(), ConsoleHarness::WaitMs);
    QVERIFY(m_console->triggerMenuEntry(QStringLiteral("contextMenuActionClose")));
    QVERIFY(hasLeft(Road::Close));
    QCOMPARE(question.unexpected(), 0);
}

void TestConsoleScheduleLeave::theWaitForTheDaysTakesNoInput_data()
{
    QTest::addColumn<Road>("road");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<bool>("languageSaved");
    for (const auto &road : Roads) {
        if (road.road != Road::Logout && road.road != Road::Close && road.road != Road::Restart)
            continue;
        QTest::addRow("%s, answered meanwhile", road.name) << road.road << true << true;
        QTest::addRow("%s, not answered", road.name) << road.road << false << true;
    }
    QTest::newRow("restart, answered meanwhile, the language not saved") << Road::Restart << true << false;
}

// The day's update held by the server while a road out waits for it: the
// pages take no input (an edit made meanwhile would be neither in the
// question nor waited for) and the indicator says what is waited for.
// Answered, the console leaves, the pages taking no input in between (not
// even for the turn of the event loop before the leave's step); not
// answered, Stay gives the pages back, and so does a restart whose language
// could not be saved, which stays.
void TestConsoleScheduleLeave::theWaitForTheDaysTakesNoInput()
{
    QFETCH(Road, road);
    QFETCH(bool, confirmed);
    QFETCH(bool, languageSaved);
    const auto wait = consolesOwnWait(confirmed ? ConsoleHarness::WaitMs : CScheduleLeaveQuestion::SettleMs);
    QVERIFY(enterWithAChange(Today.addDays(3)));
    // Held before the road's first step: the way to Settings leaves the
    // Scheduler page, whose pass sends the day at once.
    QVERIFY(m_console->sim().faults().add("UpdateSchedule", CSimFault::hold()));
    QVERIFY(prepare(road));
    const int where = m_console->currentPage();
    QList<ModalSequence::Step> steps;
    if (road == Road::Restart)
        steps << ModalSequence::press(QStringLiteral("Yes"));
    if (!confirmed)
        steps << ModalSequence::press(Stay);
    ModalSequence question(steps);
    QVERIFY(leave(road));
    QVERIFY(m_console->waitForHeld("UpdateSchedule"));
    QVERIFY(page()->isSettlingBeforeLeave());
    QVERIFY(!m_console->pages()->isEnabled());
    QVERIFY(!m_console->pages()->currentWidget()->isEnabled());
    CLogoutIndicator *indicator = m_console->window()->getLogoutIndicator();
    QVERIFY(indicator->isVisible());
    QCOMPARE(indicator->findChild<QLabel *>()->text(),
        QStringLiteral("Please wait: saving the schedule changes"));
    if (confirmed) {
        // Whether the pages take input in the turns of the event loop from
        // the wait's end to the leave's step.
        bool inputBeforeTheLeave = false;
        // Goes with the pages, which a logout deletes.
        const QPointer<CScheduleLeaveQuestion> waitFor = data()->findChild<CScheduleLeaveQuestion *>();
        QVERIFY(waitFor);
        const QMetaObject::Connection watch
            = connect(waitFor, &CScheduleLeaveQuestion::signalSettling, this, [&](bool settling) {
                  if (settling)
                      return;
                  QTimer::singleShot(0, this, [&] {
                      const QWidget *shown = m_console->pages()->currentWidget();
                      inputBeforeTheLeave = m_console->pages()->isEnabled() && shown && shown->isEnabled()
                          && !m_console->window()->isLeaving();
                  });
              });
        const auto unwatch = qScopeGuard([watch] { disconnect(watch); });
        std::unique_ptr<CFileWriter::InjectedFailure> fullDisk;
        if (!languageSaved)
            fullDisk = std::make_unique<CFileWriter::InjectedFailure>(CFileWriter::Step::Write);
        QCOMPARE(m_console->sim().faults().release("UpdateSchedule"), std::size_t(1));
        QTRY_VERIFY_WITH_TIMEOUT(!waitFor || !waitFor->isSettling(), ConsoleHarness::WaitMs);
        QCOMPARE(question.answered(), int(steps.size()));
        if (languageSaved) {
            QVERIFY(hasLeft(road));
            QVERIFY(!inputBeforeTheLeave);
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_console->pages()->isEnabled(), ConsoleHarness::WaitMs);
        fullDisk.reset();
        QVERIFY(m_console->window()->isVisible());
        QVERIFY(!m_console->window()->isLeaving());
        QVERIFY(m_console->pages()->currentWidget()->isEnabled());
        QCOMPARE(m_console->currentPage(), where);
        QVERIFY(!CApplication::getRestartValue());
        QVERIFY(!indicator->isVisible());
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(question.answered(), int(steps.size()), ConsoleHarness::WaitMs);
    QCOMPARE(question.unexpected(), 0);
    checkStayed(where);
    QVERIFY(m_console->pages()->isEnabled());
    QVERIFY(!indicator->isVisible());
    QCOMPARE(m_console->sim().faults().release("UpdateSchedule"), std::size_t(1));
    QTRY_VERIFY_WITH_TIMEOUT(!data()->hasPendingWork(), ConsoleHarness::WaitMs);
}

// An auto-save the server refuses at every pass: told once, not at every
// pass; told again when the reason changes.
void TestConsoleScheduleLeave::aRefusedDayIsToldOnce()
{
    QVERIFY(m_console->sim().faults().add("UpdateSchedule", CSimFault::result(Refused), 0));
    QVERIFY(enterWithAChange(Today.addDays(3)));
    PopupShowings popups;
    QVERIFY(autoSavePass());
    QCOMPARE(popups.shown(), 1);
    for (int pass = 0; pass < 3; ++pass) {
        // The operator closes the pop-up; the next passes fail alike.
        CNotificationManager::instance()->slotHide();
        QVERIFY(autoSavePass());
    }
    QCOMPARE(popups.shown(), 1);
    QVERIFY(data()->hasPendingWork());
    QVERIFY(readLogFiles().contains(QStringLiteral("failed again (65000)")));

    // Another reason: told.
    m_console->sim().faults().clear();
    QVERIFY(m_console->sim().faults().add("UpdateSchedule", CSimFault::result(Refused + 1), 0));
    QVERIFY(autoSavePass());
    QCOMPARE(popups.shown(), 2);
}

void TestConsoleScheduleLeave::aRefusedDayIsSavedWhateverPageIsShown_data()
{
    QTest::addColumn<bool>("restartAsked"); // else the Content page is opened
    QTest::newRow("another page") << false;
    QTest::newRow("stayed on Settings after a language change") << true;
}

// A day the server refused, the operator gone from the Scheduler (to another
// page, or kept on Settings by "Stay" after a language change): once the
// server takes the day again, the auto-save timer sends it from there.
void TestConsoleScheduleLeave::aRefusedDayIsSavedWhateverPageIsShown()
{
    QFETCH(bool, restartAsked);
    QVERIFY(m_console->sim().faults().add("UpdateSchedule", CSimFault::result(Refused), 0));
    QVERIFY(enterWithAChange(Today.addDays(3)));
    QVERIFY(autoSavePass());
    const std::size_t updates = m_console->requestCount("UpdateSchedule");
    if (restartAsked) {
        QVERIFY(prepare(Road::Restart));
    } else {
        m_console->pages()->slotShowCurrentWidget(content_widget_index);
        QVERIFY(m_console->waitForPage(content_widget_index));
    }
    // The pass of the leave is refused too.
    QVERIFY(m_console->waitForRequest("UpdateSchedule", updates + 1));
    QTRY_VERIFY_WITH_TIMEOUT(data()->updatesInFlight() == 0 && !data()->loadInFlight(), ConsoleHarness::WaitMs);
    if (restartAsked) {
        ModalSequence question({ModalSequence::press(QStringLiteral("Yes")), ModalSequence::press(Stay)});
        QVERIFY(leave(Road::Restart));
        QVERIFY(question.done());
        QCOMPARE(question.unexpected(), 0);
    }
    const int where = m_console->currentPage();
    QVERIFY(where != scheduler_widget_index);
    checkStayed(where);
    QCOMPARE(data()->failedDays().value(Today.addDays(3)), int(Refused));

    m_console->sim().faults().clear();
    QTRY_VERIFY_WITH_TIMEOUT(!data()->hasPendingWork(), ConsoleHarness::WaitMs);
    QCOMPARE(serverShows(*m_console), QStringList {Today.addDays(3).toString(Qt::ISODate) + "T18:00 Evening"});
    QCOMPARE(m_console->currentPage(), where);
}

void TestConsoleScheduleLeave::leavingWithoutADayOnItsWayBreaksOffItsSave_data()
{
    QTest::addColumn<Road>("road");
    QTest::newRow("Logout") << Road::Logout;
    QTest::newRow("Close") << Road::Close;
}

// The day's update held by the server past the wait: "Leave without them"
// goes on at once, breaking off the save under way; the server keeps its
// day as it was, and nothing of the broken-off save is left behind.
void TestConsoleScheduleLeave::leavingWithoutADayOnItsWayBreaksOffItsSave()
{
    QFETCH(Road, road);
    const auto wait = consolesOwnWait();
    QVERIFY(enterWithAChange(Today.addDays(3)));
    QVERIFY(m_console->sim().faults().add("UpdateSchedule", CSimFault::hold()));
    ModalSequence question({ModalSequence::press(LeaveWithout)});
    QVERIFY(leave(road));
    QVERIFY(m_console->waitForHeld("UpdateSchedule"));
    QTRY_COMPARE_WITH_TIMEOUT(question.answered(), 1, ConsoleHarness::WaitMs);
    QVERIFY2(question.texts().first().join(QLatin1Char('\n')).contains(
                 QStringLiteral("15/06: no answer from the server yet")),
             qPrintable(question.texts().first().join(QLatin1Char('\n'))));
    QVERIFY(hasLeft(road));
    QCOMPARE(question.unexpected(), 0);
    QVERIFY(readLogFiles().contains(QStringLiteral("leaving without the changes of 15/06")));
    QVERIFY(serverShows(*m_console).isEmpty());
}

// The settings file cannot be written (a folder in its place): a restart
// would come back in the old language, so the days are not asked about
// (leaving without them would be for nothing, and said so in the log):
// the operator stays with them. Once the file can be written, the restart
// asks and goes on.
void TestConsoleScheduleLeave::aRestartWithoutItsLanguageAsksNothing()
{
    QVERIFY(m_console->sim().faults().add("UpdateSchedule", CSimFault::result(Refused), 0));
    QVERIFY(enterWithAChange(Today.addDays(3)));
    QVERIFY(autoSavePass());
    QVERIFY(prepare(Road::Restart));
    const int where = m_console->currentPage();
    QVERIFY(makeOddFile(OddFile::Directory, CSettingsStore::filePath()));
    auto removeOdd = qScopeGuard([] { removeOddFile(CSettingsStore::filePath()); });
    const qsizetype logStart = readLogFiles().size();
    {
        ModalSequence question({ModalSequence::press(QStringLiteral("Yes"))});
        QVERIFY(leave(Road::Restart));
        QVERIFY(question.done());
        QCOMPARE(question.unexpected(), 0);
        QCOMPARE(question.titles(), QStringList {QStringLiteral("Restart to change language")});
    }
    checkStayed(where);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(checkedLanguage(), QStringLiteral("English"));
    QVERIFY(!readLogFiles().mid(logStart).contains(QStringLiteral("leaving without the changes")));

    removeOdd.dismiss();
    removeOddFile(CSettingsStore::filePath());
    writeSettingsFile(m_settings);
    page()->calendarPart()->stopScheduleAutoSaveTimer();
    QTRY_VERIFY_WITH_TIMEOUT(data()->updatesInFlight() == 0 && !data()->loadInFlight(), ConsoleHarness::WaitMs);
    ModalSequence question({ModalSequence::press(QStringLiteral("Yes")), ModalSequence::press(LeaveWithout)});
    QVERIFY(leave(Road::Restart));
    QVERIFY(question.done());
    QCOMPARE(question.unexpected(), 0);
    QVERIFY(hasLeft(Road::Restart));
}

PENDREL_GUI_TEST_MAIN(TestConsoleScheduleLeave)
#include "tst_consolescheduleleave.moc"
