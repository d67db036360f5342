// Two consoles on one day of the schedule: this console (the whole console,
// the administrator) has the week on screen; another console (a plain client
// of the simulator, the show manager) saves one of its days; this console
// then places a show on that day. Whether or not its main status has told
// it of the change yet, the console reads the day's server copy before
// saving and asks before its save replaces the other's work, once however
// many auto-save passes follow; each answer ends as it says; nothing is
// asked while the server's copy is the one read here, nor after this
// console's own save, answered late, was followed by the other's.
#include "CApplication.h"
#include "CCentralWidget.h"
#include "CCustomMimeData.h"
#include "CDayScheduleContainer.h"
#include "CDayViewWidget.h"
#include "CSchedulerData.h"
#include "CSchedulerScene.h"
#include "CSchedulerWidget.h"
#include "CShowSchedulerWidget.h"
#include "CSimScheduleDocument.h"
#include "CSimulator.h"
#include "CUndoRedoManager.h"
#include "CUndoRedoStack.h"
#include "ConsoleHarness.h"
#include "GuiTestMain.h"
#include "ModalAnswerer.h"
#include "ModalSequence.h"
#include "PageIndexes.h"
#include "SchedulerConsole.h"
#include "SettingsFile.h"
#include "SimTestClient.h"
#include "TestLog.h"

#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace PendrelTest;
using namespace SchedulerConsole;
using namespace smsConstants;

namespace {

// The day both consoles change: 15/06.
const QDate Day = Today.addDays(3);
const QString Overwrite = QStringLiteral("Overwrite");
const QString TakeServers = QStringLiteral("Take server's copy");
const QString Cancel = QStringLiteral("Cancel");
const QString Evening = QStringLiteral("2024-06-15T18:00 Evening");
const QString Matinee = QStringLiteral("2024-06-15T12:00 Matinee");

} // namespace

class TestConsoleScheduleConflict : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { startTestLog(); }
    void init() { m_settings = readSettingsFile(); }
    void cleanup()
    {
        m_console.reset();
        CApplication::loadLanguageSettings(QStringLiteral("en"));
        writeSettingsFile(m_settings);
    }

    void aDaySavedByAnotherConsoleIsAskedFor_data();
    void aDaySavedByAnotherConsoleIsAskedFor();
    void theQuestionReadsWhole_data();
    void theQuestionReadsWhole();
    void aDayOnItsWayIsNotSentAgain_data();
    void aDayOnItsWayIsNotSentAgain();

private:
    bool start(const QString &language);
    CSchedulerWidget *page() const
    {
        return static_cast<CSchedulerWidget *>(m_console->pages()->page(scheduler_widget_index));
    }
    CSchedulerScene *scene() const { return page()->calendarPart()->dayView()->scene(); }
    CSchedulerData *data() const { return scene()->schedulerData(); }
    // Enters page 12 in the week view, the day's week loaded.
    bool enterPage();
    // Places "Evening" at 20:00 on the day (or "Late" at 22:00).
    bool placeEvening(bool late = false);
    // The other console logs in on its own connection and saves the day
    // with "Matinee" at 14:00 (12:00 UTC), or with nothing.
    bool otherConsoleSaves(bool matinee);
    // This console's next main status tells of the other's save: the shown
    // days are read again, the day changed here keeping its change.
    bool toldOfTheChange();
    // One auto-save pass, as its timer runs it.
    void autoSavePass();

    std::unique_ptr<ConsoleHarness> m_console;
    SettingsContent m_settings;
};

bool TestConsoleScheduleConflict::start(const QString &language)
{
    if (!ConsoleHarness::restartIn(m_console, language))
        return false;
    m_console->sim().state().access(
        [](CSimStateData &state) { state.mainStatus.timeZoneOffsetInMinutes = OffsetMinutes; });
    m_console->sim().clock().setManual((utc(Today, QTime(11, 0)) - OffsetMinutes * 60) * 1000);
    return m_console->login(QStringLiteral("admin"), QString::fromLatin1(ConsoleHarness::AdminPassword))
        && setServerWallClock(*m_console, Today, QTime(11, 0));
}

bool TestConsoleScheduleConflict::enterPage()
{
    QSignalSpy rebuilt(data(), &CSchedulerData::signalUpdateScene);
    m_console->pages()->slotShowCurrentWidget(scheduler_widget_index);
    if (!m_console->waitForPage(scheduler_widget_index) || !(rebuilt.count() > 0 || rebuilt.wait(15000)))
        return false;
    page()->calendarPart()->slotShowWeekView();
    rebuilt.wait(15000);
    // Only this test's passes save.
    page()->calendarPart()->stopScheduleAutoSaveTimer();
    return scene()->getDayScheduleContainer(Day) != nullptr;
}

bool TestConsoleScheduleConflict::placeEvening(bool late)
{
    CDayScheduleContainer *column = scene()->getDayScheduleContainer(Day);
    if (!column)
        return false;
    scene()->updateMagnetValue(6);
    CCustomMimeData payload;
    payload.setMimeType(QStringLiteral("CShowInfo"));
    payload.setShowInfo(new CShowInfo(makeShow(late ? QStringLiteral("Late") : QStringLiteral("Evening"), 60)));
    return deliverDrop(
               *scene(), &payload, QPointF(column->xOnScene() + 100, column->yOnScene() + (late ? 1320.5 : 1200.5)))
        && data()->hasPendingWork();
}

bool TestConsoleScheduleConflict::otherConsoleSaves(bool matinee)
{
    SimTestClient other(m_console->port());
    if (other.login("manager", ConsoleHarness::ManagerPassword).result != 0)
        return false;
    std::vector<CSimScheduledShow> shows;
    if (matinee) {
        CSimScheduledShow show;
        show.showTitle = "Matinee";
        show.startSeconds = utc(Day, QTime(12, 0));
        show.durationInSeconds = 3600;
        shows.push_back(show);
    }
    _ns1__UpdateSchedule request;
    request.data = CSimScheduleDocument::write(
        utc(Day, QTime(0, 0)) - OffsetMinutes * 60, utc(Day, QTime(23, 59, 59)) - OffsetMinutes * 60, shows);
    _ns1__UpdateScheduleResponse response;
    const bool saved = other.call(&soap_call___ns1__UpdateSchedule, request, response) == SOAP_OK
        && response.UpdateScheduleResult == 0;
    other.logout();
    return saved;
}

bool TestConsoleScheduleConflict::toldOfTheChange()
{
    QSignalSpy rebuilt(data(), &CSchedulerData::signalUpdateScene);
    return m_console->pollTick() && m_console->waitForStatusAnswered()
        && (rebuilt.count() > 0 || rebuilt.wait(ConsoleHarness::WaitMs)) && !data()->loadInFlight();
}

void TestConsoleScheduleConflict::autoSavePass()
{
    QMetaObject::invokeMethod(
        const_cast<QTimer *>(page()->calendarPart()->autoSaveTimer()), "timeout", Qt::DirectConnection);
}

void TestConsoleScheduleConflict::aDaySavedByAnotherConsoleIsAskedFor_data()
{
    QTest::addColumn<QString>("answer"); // empty: the other console saved nothing new
    // Whether this console's main status told of the other's save before
    // this console's save (after the change here: told before it, the day
    // is read again and shows the other's save): the auto-save comes first
    // as often as not.
    QTest::addColumn<bool>("told");
    for (const bool told : {true, false}) {
        const char *when = told ? "told" : "before the main status tells";
        QTest::addRow("nothing changed elsewhere, %s", when) << QString() << told;
        QTest::addRow("overwrite, %s", when) << Overwrite << told;
        QTest::addRow("take the server's copy, %s", when) << TakeServers << told;
        QTest::addRow("cancel, %s", when) << Cancel << told;
    }
}

void TestConsoleScheduleConflict::aDaySavedByAnotherConsoleIsAskedFor()
{
    QFETCH(QString, answer);
    QFETCH(bool, told);
    QVERIFY2(start(QStringLiteral("en")), qPrintable(m_console ? m_console->error() : QString()));
    QVERIFY(enterPage());
    // Saved elsewhere after this console read the day: the same empty day,
    // or a show more.
    QVERIFY(otherConsoleSaves(!answer.isEmpty()));
    const std::size_t updates = m_console->requestCount("UpdateSchedule");

    if (answer.isEmpty()) {
        ModalSequence none({});
        QVERIFY(placeEvening());
        if (told)
            QVERIFY(toldOfTheChange());
        const std::size_t reads = m_console->requestCount("GetSchedule");
        autoSavePass();
        QTRY_VERIFY_WITH_TIMEOUT(!data()->hasPendingWork(), ConsoleHarness::WaitMs);
        QCOMPARE(m_console->requestCount("GetSchedule"), reads + 1);
        QCOMPARE(serverShows(*m_console), QStringList {Evening});
        QCOMPARE(none.answered() + none.unexpected(), 0);
        return;
    }

    std::size_t reads = 0;
    {
        ModalSequence question({ModalSequence::press(answer)});
        QVERIFY(placeEvening());
        if (told) {
            QVERIFY(toldOfTheChange());
            QCOMPARE(showItems(scene()->getDayScheduleContainer(Day)), QStringList {QStringLiteral("Evening 20:00")});
        }
        reads = m_console->requestCount("GetSchedule");
        QVERIFY(page()->calendarPart()->undoButton()->isEnabled());
        autoSavePass();
        QTRY_VERIFY_WITH_TIMEOUT(question.done(), ConsoleHarness::WaitMs);
        QCOMPARE(question.titles(), QStringList {QStringLiteral("Schedule changed on the server")});
        QCOMPARE(question.buttons().first(), (QStringList {Overwrite, TakeServers, Cancel}));
        const QString text = question.texts().first().join(QLatin1Char(' '));
        QVERIFY2(text.contains(QStringLiteral("15/06/2024")), qPrintable(text));
        // More passes after a decision that sends nothing: asked once.
        if (answer != Overwrite) {
            for (int pass = 0; pass < 3; ++pass)
                autoSavePass();
        }
        QCOMPARE(question.answered(), 1);
        QCOMPARE(question.unexpected(), 0);
    }

    if (answer == Overwrite) {
        QTRY_VERIFY_WITH_TIMEOUT(!data()->hasPendingWork(), ConsoleHarness::WaitMs);
        QCOMPARE(serverShows(*m_console), QStringList {Evening});
    } else if (answer == TakeServers) {
        QTRY_COMPARE_WITH_TIMEOUT(
            showItems(scene()->getDayScheduleContainer(Day)), QStringList {QStringLiteral("Matinee 14:00")},
            ConsoleHarness::WaitMs);
        QVERIFY(!data()->hasPendingWork());
        QCOMPARE(m_console->requestCount("UpdateSchedule"), updates);
        QCOMPARE(serverShows(*m_console), QStringList {Matinee});
        // Nothing to undo into: the dropped change is gone.
        QVERIFY(!scene()->undoRedoManager()->stack().hasUndoableCommands());
        QVERIFY(!page()->calendarPart()->undoButton()->isEnabled());
    } else {
        QVERIFY(m_console->waitForRequest("GetSchedule", reads + 1));
        QCOMPARE(data()->pendingDays(), QList<QDate> {Day});
        QCOMPARE(showItems(scene()->getDayScheduleContainer(Day)), QStringList {QStringLiteral("Evening 20:00")});
        QCOMPARE(m_console->requestCount("UpdateSchedule"), updates);
        QCOMPARE(serverShows(*m_console), QStringList {Matinee});
        // Leaving names the day and why; Stay keeps it.
        const std::size_t logouts = m_console->requestCount("Logout"); // the other console's
        ModalSequence leave({ModalSequence::press(QStringLiteral("Stay"))});
        QVERIFY(m_console->triggerMenuEntry(QStringLiteral("contextMenuActionLogout")));
        QTRY_VERIFY_WITH_TIMEOUT(leave.done(), ConsoleHarness::WaitMs);
        const QString reasons = leave.texts().first().join(QLatin1Char('\n'));
        QVERIFY2(reasons.contains(QStringLiteral("15/06: changed on the server since it was read here")),
            qPrintable(reasons));
        QCOMPARE(data()->pendingDays(), QList<QDate> {Day});
        QCOMPARE(m_console->requestCount("Logout"), logouts);
        // The passes read the day once: the held day is not read again.
        QCOMPARE(m_console->requestCount("GetSchedule"), reads + 1);
    }
    QCOMPARE(m_console->requestCount("UpdateSchedule"), updates + (answer == Overwrite ? 1 : 0));
}

void TestConsoleScheduleConflict::theQuestionReadsWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("fr") << QStringLiteral("fr");
    QTest::newRow("ru") << QStringLiteral("ru");
}

// The question in the languages whose texts run longest, at the smallest
// screen: grabbed for the eye; closed by its cross, the day stays unsaved.
void TestConsoleScheduleConflict::theQuestionReadsWhole()
{
    QFETCH(QString, language);
    QVERIFY2(start(language), qPrintable(m_console ? m_console->error() : QString()));
    QVERIFY(enterPage());
    QVERIFY(otherConsoleSaves(true));
    ModalAnswerer question(QStringLiteral("m_crossButton"));
    QStringList buttons;
    question.setBeforePress([&](QWidget *dialog) {
        m_console->grab(QStringLiteral("scheduler-day-changed-on-the-server-") + language);
        m_console->grab(QStringLiteral("scheduler-day-changed-on-the-server-dialog-") + language, dialog);
        for (const QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->isVisible() && !button->text().isEmpty())
                buttons.append(button->text());
        }
    });
    QVERIFY(placeEvening());
    autoSavePass();
    QTRY_VERIFY_WITH_TIMEOUT(question.answered(), ConsoleHarness::WaitMs);
    QCOMPARE(buttons.size(), 3);
    QVERIFY(!buttons.contains(Overwrite));
    QCOMPARE(data()->daysChangedOnServer(), QList<QDate> {Day});
    QCOMPARE(serverShows(*m_console), QStringList {Matinee});
}

void TestConsoleScheduleConflict::aDayOnItsWayIsNotSentAgain_data()
{
    QTest::addColumn<bool>("changedMeanwhile");
    QTest::newRow("nothing changed meanwhile") << false;
    QTest::newRow("changed meanwhile") << true;
}

// The day's save reaches the server, whose answer comes late; the passes
// meanwhile do not send the day again. Nothing changed here meanwhile:
// another console saves the day after this console's save, and this
// console, its change saved, asks nothing and leaves the other's save be.
// Changed here meanwhile: the change goes with the first pass after the
// answer.
void TestConsoleScheduleConflict::aDayOnItsWayIsNotSentAgain()
{
    QFETCH(bool, changedMeanwhile);
    QVERIFY2(start(QStringLiteral("en")), qPrintable(m_console ? m_console->error() : QString()));
    QVERIFY(enterPage());
    const std::size_t updates = m_console->requestCount("UpdateSchedule");
    ModalSequence none({});
    QVERIFY(placeEvening());
    QVERIFY(m_console->sim().faults().add("UpdateSchedule", CSimFault::holdAnswer()));
    autoSavePass();
    QVERIFY(m_console->waitForHeld("UpdateSchedule"));
    if (changedMeanwhile)
        QVERIFY(placeEvening(true));
    autoSavePass();
    autoSavePass();
    QCOMPARE(data()->updatesInFlight(), 1);
    if (!changedMeanwhile)
        QVERIFY(otherConsoleSaves(true));
    QCOMPARE(m_console->sim().faults().release("UpdateSchedule"), std::size_t(1));
    QTRY_COMPARE_WITH_TIMEOUT(data()->updatesInFlight(), 0, ConsoleHarness::WaitMs);
    if (changedMeanwhile) {
        QCOMPARE(data()->pendingDays(), QList<QDate> {Day});
        QCOMPARE(serverShows(*m_console), QStringList {Evening});
        autoSavePass();
    }
    QTRY_VERIFY_WITH_TIMEOUT(!data()->hasPendingWork(), ConsoleHarness::WaitMs);
    QCOMPARE(serverShows(*m_console),
        changedMeanwhile ? QStringList({Evening, QStringLiteral("2024-06-15T20:00 Late")}) : QStringList {Matinee});
    QCOMPARE(m_console->requestCount("UpdateSchedule"), updates + 2);
    QCOMPARE(none.answered() + none.unexpected(), 0);
}

PENDREL_GUI_TEST_MAIN(TestConsoleScheduleConflict)
#include "tst_consolescheduleconflict.moc"
