// The roads out of the console (Logout, Close, the window's close request,
// a language change's restart, a stop signal) in the states that meet them
// least often, with a show unsaved in the show editor or a changed
// scheduler day: a server restarting under the road, another console's
// save of the show asked about during the road, another console's save of
// the day found by the road's own save, a server restarting under the
// road's save, a stop signal while the road waits for its save, a full
// settings folder, and a second click while the first road waits.
// Whatever the road, the work is saved, asked about or kept, never sent
// over what the server holds without a read first, and the GUI goes on.
#include "CApplication.h"
#include "CCentralWidget.h"
#include "CCustomMimeData.h"
#include "CDayScheduleContainer.h"
#include "CDayViewWidget.h"
#include "CKeptShowFile.h"
#include "CKeptShowWriter.h"
#include "CLeaveGate.h"
#include "CMainWindow.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CPlayListEditorModel.h"
#include "CPlayListEditorWidget.h"
#include "CPlayListWidget.h"
#include "CScheduleLeaveQuestion.h"
#include "CSchedulerData.h"
#include "CSchedulerScene.h"
#include "CSchedulerWidget.h"
#include "CShowEditorWidget.h"
#include "CShowInfo.h"
#include "CShowSchedulerWidget.h"
#include "CSimFault.h"
#include "CSimStateData.h"
#include "CSimulator.h"
#include "CStopBounds.h"
#include "CStopSignals.h"
#include "CUtil.h"
#include "ConsoleHarness.h"
#include "GuiTestMain.h"
#include "ModalSequence.h"
#include "PageIndexes.h"
#include "SchedulerConsole.h"
#include "SettingsFile.h"
#include "SettingsPageLanguages.h"
#include "ShowEditorConsole.h"
#include "TestLog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <csignal>

using namespace PendrelTest;
using namespace PendrelTest::ShowEditorConsole;
using namespace SchedulerConsole;
using namespace smsConstants;

namespace {

enum class Road { Logout, Close, CloseEvent, Restart, Stop };
// What is left unsaved when the road is taken.
enum class Work { Show, Days };
// Where the server is when the road is taken: gone (the console found it
// lost), back on its port after the console found it lost (which asks for
// no main status until the operator re-connects), or back without the
// sessions it had before the console missed it (its next main status has
// no user).
enum class Server { Down, BackWhileLost, BackWithoutTheSession };
// How the server answers a day's save: refused by an auto-save pass before
// the road and at every sending after, or held and then refused or saved.
enum class DayAnswer { RefusedBefore, Refused, Saved };

constexpr unsigned int Refused = 65000;

const QString Keep = QStringLiteral("Keep for next login");
const QString Stay = QStringLiteral("Stay");
const QString LeaveWithout = QStringLiteral("Leave without them");

const char *roadName(Road road)
{
    const char *names[] = {"Logout", "Close", "close event", "restart", "stop signal"};
    return names[int(road)];
}

QString keptFile()
{
    return CKeptShowFile::filePath(CKeptShowFile::currentServer());
}

} // namespace

Q_DECLARE_METATYPE(Road)
Q_DECLARE_METATYPE(Work)
Q_DECLARE_METATYPE(Server)
Q_DECLARE_METATYPE(DayAnswer)

class TestConsoleRoadsOut : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { startTestLog(); }
    void init();
    void cleanup();

    void aRestartWhileTheServerRestarts_data();
    void aRestartWhileTheServerRestarts();
    void theShowsConflictAskedOnTheRoad_data();
    void theShowsConflictAskedOnTheRoad();
    void aStopWhileTheServersCopyIsRead_data();
    void aStopWhileTheServersCopyIsRead();
    void aFullSettingsFolder_data();
    void aFullSettingsFolder();
    void aSecondClickWhileTheFirstRoadWaits_data();
    void aSecondClickWhileTheFirstRoadWaits();
    void aSaveOnTheRoadMeetsARestartedServer_data();
    void aSaveOnTheRoadMeetsARestartedServer();
    void aStopWhileTheRoadWaitsForItsSave_data();
    void aStopWhileTheRoadWaitsForItsSave();
    void aDayChangedElsewhereIsFoundOnTheRoad_data();
    void aDayChangedElsewhereIsFoundOnTheRoad();

private:
    // A console on a fresh simulator with "Evening", the user on the show
    // editor, the server's clock at 11:00 on Today.
    void startConsole(const QString &user, const QString &password);
    // The show manager's console: another console saves "Evening" as the
    // administrator.
    void startManagersConsole()
    {
        startConsole(QStringLiteral("manager"), QString::fromLatin1(ConsoleHarness::ManagerPassword));
    }
    // "Evening" loaded with Edit and the trailer added: "*Evening".
    bool editEvening();
    // Page 12 in week view with "Evening" placed at 20:00 on the day.
    bool changeDay(const QDate &date);
    bool restartServer(Server where);
    bool prepare(Road road);
    bool leave(Road road);
    bool hasLeft(Road road);
    // Each question the road asks, its answer; the restart's own first.
    static QList<ModalSequence::Step> answers(Road road, const QStringList &buttons);
    int storedClips();
    CSchedulerWidget *scheduler() const
    {
        return static_cast<CSchedulerWidget *>(m_console->pages()->page(scheduler_widget_index));
    }

    std::unique_ptr<ConsoleHarness> m_console;
    std::unique_ptr<CStopSignals> m_watcher;
    QPointer<CShowEditorWidget> m_page;
    QPointer<CPlayListEditorWidget> m_tab;
    SettingsContent m_settings;
};

void TestConsoleRoadsOut::init()
{
    m_settings = readSettingsFile();
    writeSettingsFile({});
    startConsole(QStringLiteral("admin"), QString::fromLatin1(ConsoleHarness::AdminPassword));
}

void TestConsoleRoadsOut::startConsole(const QString &user, const QString &password)
{
    m_console.reset();
    CApplication::loadLanguageSettings(QStringLiteral("English"));
    m_console = std::make_unique<ConsoleHarness>();
    QVERIFY2(m_console->started(), qPrintable(m_console->error()));
    m_console->sim().state().access(
        [](CSimStateData &data) { data.mainStatus.timeZoneOffsetInMinutes = OffsetMinutes; });
    m_console->sim().clock().setManual((utc(Today, QTime(11, 0)) - OffsetMinutes * 60) * 1000);
    QVERIFY(seedEvening(*m_console));
    m_page = open(*m_console, user, password);
    QVERIFY(m_page);
    m_tab = m_page->getCPlayListEditorWidget();
    QVERIFY(setServerWallClock(*m_console, Today, QTime(11, 0)));
    m_console->window()->stopBounds()->setBounds(ConsoleHarness::WaitMs, ConsoleHarness::WaitMs);
}

void TestConsoleRoadsOut::cleanup()
{
    m_watcher.reset();
    const QString kept = m_console ? keptFile() : QString();
    QTRY_VERIFY_WITH_TIMEOUT(!CKeptShowWriter::instance()->isWriting(), ConsoleHarness::WaitMs);
    m_console.reset();
    if (!kept.isEmpty())
        QFile::remove(kept);
    CApplication::setRestartValue(false);
    CApplication::loadLanguageSettings(QStringLiteral("en"));
    writeSettingsFile(m_settings);
}

bool TestConsoleRoadsOut::editEvening()
{
    if (!editListedShow(m_page, QStringLiteral("show-evening")))
        return false;
    return dragComposition(m_page, QStringLiteral("cpl-trailer")) && m_tab->isModified();
}

bool TestConsoleRoadsOut::changeDay(const QDate &date)
{
    CSchedulerScene *scene = scheduler()->calendarPart()->dayView()->scene();
    QSignalSpy rebuilt(scene->schedulerData(), &CSchedulerData::signalUpdateScene);
    m_console->pages()->slotShowCurrentWidget(scheduler_widget_index);
    if (!m_console->waitForPage(scheduler_widget_index) || !(rebuilt.count() > 0 || rebuilt.wait(15000)))
        return false;
    scheduler()->calendarPart()->slotShowWeekView();
    rebuilt.wait(15000);
    CDayScheduleContainer *column = scene->getDayScheduleContainer(date);
    if (!column)
        return false;
    scene->updateMagnetValue(6);
    CCustomMimeData payload;
    payload.setMimeType(QStringLiteral("CShowInfo"));
    payload.setShowInfo(new CShowInfo(makeShow(QStringLiteral("Evening"), 60)));
    const QPointF at(column->xOnScene() + 100, column->yOnScene() + 1200 + 0.5);
    return deliverDrop(*scene, &payload, at) && scheduler()->pendingDays() == QList<QDate> {date};
}

bool TestConsoleRoadsOut::restartServer(Server where)
{
    if (!m_console->waitForStatusAnswered())
        return false;
    m_console->sim().stop();
    if (where != Server::BackWithoutTheSession) {
        // Found lost, the main status is not asked for again.
        if (!m_console->pollTick()
            || !QTest::qWaitFor([this] { return m_console->window()->isServerLost(); }, ConsoleHarness::WaitMs))
            return false;
        if (where == Server::Down)
            return true;
    }
    m_console->sim().reboot();
    if (!m_console->sim().resume())
        return false;
    if (where == Server::BackWhileLost)
        return m_console->window()->isServerLost();
    return m_console->pollTick() && m_console->waitForStatusAnswered() && !m_console->window()->isServerLost()
        && QTest::qWaitFor([] { return CNotificationManager::instance()->currentNotification() != nullptr; },
            ConsoleHarness::WaitMs);
}

bool TestConsoleRoadsOut::prepare(Road road)
{
    if (road != Road::Restart)
        return true;
    return m_console->triggerMenuEntry(QStringLiteral("contextMenuActionSettings"))
        && m_console->waitForPage(settings_widget_index);
}

bool TestConsoleRoadsOut::leave(Road road)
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
    case Road::Stop: {
        m_watcher = std::make_unique<CStopSignals>();
        CMainWindow *window = m_console->window();
        connect(m_watcher.get(), &CStopSignals::stopAsked, window,
            [window](int number) { window->stopOnSignal(CStopSignals::name(number)); });
        return ::raise(SIGTERM) == 0;
    }
    }
    return false;
}

bool TestConsoleRoadsOut::hasLeft(Road road)
{
    // Another console's Logout is counted too: the session is left once
    // logged out.
    if (road == Road::Logout) {
        return QTest::qWaitFor(
                   [this] { return m_console->window()->loginStage() == CMainWindow::LoginStage::LoggedOut; },
                   ConsoleHarness::WaitMs)
            && m_console->waitForLoginPage();
    }
    const bool quit
        = QTest::qWaitFor([this] { return m_console->window()->hasQuit(); }, ConsoleHarness::WaitMs);
    if (road != Road::Restart)
        return quit;
    return quit && CApplication::getRestartValue()
        && readSettingsFile().value(QLatin1String(CUtil::LanguageKey)) == QStringLiteral("de");
}

QList<ModalSequence::Step> TestConsoleRoadsOut::answers(Road road, const QStringList &buttons)
{
    QList<ModalSequence::Step> steps;
    if (road == Road::Restart)
        steps.append(ModalSequence::press(QStringLiteral("Yes")));
    for (const QString &button : buttons)
        steps.append(ModalSequence::press(button));
    return steps;
}

void TestConsoleRoadsOut::aRestartWhileTheServerRestarts_data()
{
    QTest::addColumn<Work>("work");
    QTest::addColumn<Server>("server");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("says");
    const struct
    {
        const char *name;
        Server server;
        const char *showSays;
        const char *daysSay;
    } states[] = {
        {"server down", Server::Down, "cannot be reached", "15/06: the server cannot be reached"},
        {"server back while lost", Server::BackWhileLost, "cannot be reached", "15/06: the server cannot be reached"},
        {"server back without the session", Server::BackWithoutTheSession, "can be saved only after a new login",
            "15/06: refused by the server"}};
    for (const auto &state : states) {
        QTest::addRow("show, %s", state.name) << Work::Show << state.server << Keep << QStringLiteral("Unsaved show")
                                              << QString::fromLatin1(state.showSays);
        QTest::addRow("days, %s", state.name) << Work::Days << state.server << LeaveWithout
                                              << QStringLiteral("Unsaved schedule") << QString::fromLatin1(state.daysSay);
    }
}

// The server stops while the operator has unsaved work and changes the
// language; it may have started again meanwhile without the session. The
// question says the work cannot be saved now; the show is kept for the
// next login, the days left as the operator says, and the restart goes on
// without sending anything to the restarted server.
void TestConsoleRoadsOut::aRestartWhileTheServerRestarts()
{
    QFETCH(Work, work);
    QFETCH(Server, server);
    QFETCH(QString, answer);
    QFETCH(QString, asked);
    QFETCH(QString, says);
    const QDate day = Today.addDays(3);
    if (work == Work::Show)
        QVERIFY(editEvening());
    else
        QVERIFY(changeDay(day));
    scheduler()->calendarPart()->stopScheduleAutoSaveTimer();
    QVERIFY(prepare(Road::Restart));
    QVERIFY(restartServer(server));
    const std::size_t shows = m_console->requestCount("AddShow");
    const std::size_t days = m_console->requestCount("UpdateSchedule");
    const qsizetype logStart = readLogFiles().size();

    // The days' question comes with the server's answer, however long the
    // wait for days on their way would be.
    CScheduleLeaveQuestion::setSettleMs(10 * ConsoleHarness::WaitMs);
    const auto settle = qScopeGuard([] { CScheduleLeaveQuestion::setSettleMs(ConsoleHarness::WaitMs); });
    ModalSequence question(answers(Road::Restart, {answer}));
    QVERIFY(leave(Road::Restart));
    QTRY_VERIFY_WITH_TIMEOUT(question.done(), ConsoleHarness::WaitMs);
    QCOMPARE(question.unexpected(), 0);
    QCOMPARE(question.titles().last(), asked);
    const QString text = question.texts().last().join(QLatin1Char('\n'));
    QVERIFY2(text.contains(says), qPrintable(text));
    QVERIFY(hasLeft(Road::Restart));
    QCOMPARE(m_console->requestCount("AddShow"), shows);
    QCOMPARE(m_console->requestCount("UpdateSchedule"), days);
    const QString log = readLogFiles().mid(logStart);
    if (work == Work::Show) {
        QVERIFY(QFileInfo(keptFile()).isFile());
    } else {
        QVERIFY2(log.contains(QStringLiteral("leaving without the changes of 15/06")), qPrintable(log));
        QVERIFY(serverShows(*m_console).isEmpty());
    }
}

int TestConsoleRoadsOut::storedClips()
{
    return m_console->sim().state().access([](CSimStateData &data) {
        const CSimShow *show = data.content.shows().find("show-evening");
        return show ? int(show->summary.clips.size()) : -1;
    });
}

void TestConsoleRoadsOut::theShowsConflictAskedOnTheRoad_data()
{
    QTest::addColumn<Road>("road");
    QTest::addColumn<QString>("answer"); // empty: a stop signal while it is open
    QTest::addColumn<bool>("leaves");
    QTest::newRow("Logout, Overwrite") << Road::Logout << QStringLiteral("Overwrite") << true;
    QTest::newRow("Logout, Take server's copy") << Road::Logout << QStringLiteral("Take server's copy") << true;
    QTest::newRow("Logout, Cancel") << Road::Logout << QStringLiteral("Cancel") << false;
    QTest::newRow("Close, Overwrite") << Road::Close << QStringLiteral("Overwrite") << true;
    QTest::newRow("Close, Cancel") << Road::Close << QStringLiteral("Cancel") << false;
    QTest::newRow("close event, Take server's copy") << Road::CloseEvent << QStringLiteral("Take server's copy")
                                                     << true;
    QTest::newRow("restart, Overwrite") << Road::Restart << QStringLiteral("Overwrite") << true;
    QTest::newRow("restart, Cancel") << Road::Restart << QStringLiteral("Cancel") << false;
    QTest::newRow("Close, then a stop signal") << Road::Close << QString() << true;
    QTest::newRow("Logout, then a stop signal") << Road::Logout << QString() << true;
}

// Another console saved "Evening" since it was read here; the operator
// takes a road out and answers Save: the save reads the server's copy and
// asks about the other console's save on the road. The answer decides as
// it does without a road; a stop signal while it is open closes it
// unanswered, sends nothing and keeps the show.
void TestConsoleRoadsOut::theShowsConflictAskedOnTheRoad()
{
    QFETCH(Road, road);
    QFETCH(QString, answer);
    QFETCH(bool, leaves);
    startManagersConsole();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(editEvening());
    QVERIFY(otherConsoleSavesEvening(*m_console, {QStringLiteral("cpl-feature")}));
    QVERIFY(prepare(road));
    const int where = m_console->currentPage();
    const std::size_t sent = m_console->requestCount("AddShow");
    const std::size_t logouts = m_console->requestCount("Logout");
    const qsizetype logStart = readLogFiles().size();
    // The stop is sent once the question about the other console's save
    // is open: the first modal box after the road's own.
    bool armed = false;
    bool stopped = false;
    QTimer atTheQuestion;
    if (answer.isEmpty()) {
        connect(&atTheQuestion, &QTimer::timeout, this, [&] {
            if (!armed || stopped || !QApplication::activeModalWidget())
                return;
            stopped = true;
            leave(Road::Stop);
        });
        atTheQuestion.start(20);
    }
    QList<ModalSequence::Step> steps = answers(road, {QStringLiteral("Save")});
    if (!answer.isEmpty())
        steps.append(ModalSequence::press(answer));
    {
        ModalSequence questions(steps);
        QVERIFY(leave(road));
        QTRY_VERIFY_WITH_TIMEOUT(questions.done(), ConsoleHarness::WaitMs);
        if (!answer.isEmpty())
            QCOMPARE(questions.titles().last(), QStringLiteral("Show changed on the server"));
        QCOMPARE(questions.unexpected(), 0);
    }
    armed = true;
    if (answer.isEmpty()) {
        QTRY_VERIFY_WITH_TIMEOUT(stopped, ConsoleHarness::WaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_console->window()->hasQuit(), ConsoleHarness::WaitMs);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(m_console->requestCount("AddShow"), sent);
        QCOMPARE(storedClips(), 3);
        QVERIFY(QFileInfo(keptFile()).isFile());
        const QString log = readLogFiles().mid(logStart);
        QVERIFY2(log.contains(QStringLiteral(
                     "SIGTERM received: the console quits - the unsaved show \"Evening\" kept for the next login")),
            qPrintable(log));
        return;
    }
    if (!leaves) {
        QTRY_VERIFY_WITH_TIMEOUT(!m_tab->isCheckingServerCopy(), ConsoleHarness::WaitMs);
        QVERIFY(m_console->window()->isVisible());
        QVERIFY(!m_console->window()->isLeaving());
        QCOMPARE(m_console->currentPage(), where);
        QVERIFY(m_tab->isModified());
        QVERIFY(m_console->pages()->isEnabled());
        QCOMPARE(m_console->requestCount("AddShow"), sent);
        QCOMPARE(m_console->requestCount("Logout"), logouts);
        QVERIFY(!CApplication::getRestartValue());
        if (road == Road::Restart)
            QCOMPARE(checkedLanguage(), QStringLiteral("English"));
        return;
    }
    QVERIFY(hasLeft(road));
    if (answer == QStringLiteral("Overwrite")) {
        QCOMPARE(m_console->requestCount("AddShow"), sent + 1);
        QCOMPARE(m_console->sim().state().access([](CSimStateData &data) {
            const CSimShow *show = data.content.shows().find("show-evening");
            return show ? show->summary.clips.back().id : std::string();
        }), std::string("cpl-trailer"));
    } else {
        QCOMPARE(m_console->requestCount("AddShow"), sent);
    }
    QCOMPARE(storedClips(), 3);
}

void TestConsoleRoadsOut::aStopWhileTheServersCopyIsRead_data()
{
    QTest::addColumn<bool>("dayChanged");
    // The read is broken off by the quit.
    QTest::newRow("nothing else to wait for") << false;
    // The read is answered while the quit waits for the day's save.
    QTest::newRow("the day's save waited for") << true;
}

// The stop comes while Close's save waits for the server's copy of the
// show, which another console changed: the copy's answer, whenever it
// comes, opens no question (nobody may be there to answer it) and sends
// nothing; the show is kept, as the stop's line says.
void TestConsoleRoadsOut::aStopWhileTheServersCopyIsRead()
{
    QFETCH(bool, dayChanged);
    startManagersConsole();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(editEvening());
    const QDate day = Today.addDays(3);
    if (dayChanged) {
        QVERIFY(changeDay(day));
        // Sent by the stop, not before.
        scheduler()->calendarPart()->stopScheduleAutoSaveTimer();
        m_console->pages()->slotShowCurrentWidget(show_editor_widget_index);
        QVERIFY(m_console->waitForPage(show_editor_widget_index));
    }
    QVERIFY(otherConsoleSavesEvening(*m_console, {QStringLiteral("cpl-feature")}));
    const std::size_t sent = m_console->requestCount("AddShow");
    QVERIFY(m_console->sim().faults().add("GetShow", CSimFault::hold()));
    const qsizetype logStart = readLogFiles().size();
    {
        ModalSequence save({ModalSequence::press(QStringLiteral("Save"))});
        QVERIFY(leave(Road::Close));
        QVERIFY(save.done());
    }
    QVERIFY(m_console->waitForHeld("GetShow", 1));
    const std::size_t updates = m_console->requestCount("UpdateSchedule");
    if (dayChanged) {
        QCOMPARE(scheduler()->pendingDays(), QList<QDate> {day});
        QVERIFY(m_console->sim().faults().add("UpdateSchedule", CSimFault::hold()));
    }
    ModalSequence none({});
    QVERIFY(leave(Road::Stop));
    QTRY_VERIFY_WITH_TIMEOUT(m_console->window()->isLeaving(), ConsoleHarness::WaitMs);
    // The day's save queues behind the read: the quit waits for it.
    if (dayChanged)
        QVERIFY(m_console->window()->leaveGate()->isWaiting());
    QCOMPARE(m_console->sim().faults().release("GetShow"), std::size_t(1));
    if (dayChanged) {
        // The copy read, the quit still waits for the day.
        QTRY_VERIFY_WITH_TIMEOUT(!m_tab->isCheckingServerCopy(), ConsoleHarness::WaitMs);
        QVERIFY(m_console->waitForHeld("UpdateSchedule", 1));
        QVERIFY(!m_console->window()->hasQuit());
        QCOMPARE(none.unexpected(), 0);
        QCOMPARE(m_console->sim().faults().release("UpdateSchedule"), std::size_t(1));
    }
    QTRY_VERIFY_WITH_TIMEOUT(m_console->window()->hasQuit(), ConsoleHarness::WaitMs);
    QCOMPARE(none.unexpected(), 0);
    QCOMPARE(m_console->requestCount("AddShow"), sent);
    QCOMPARE(storedClips(), 3);
    QVERIFY(QFileInfo(keptFile()).isFile());
    const QString log = readLogFiles().mid(logStart);
    const QString line = dayChanged
        ? QStringLiteral("SIGTERM received: the console quits - scheduler changes of 15/06 saved; the unsaved show "
                         "\"Evening\" kept for the next login")
        : QStringLiteral("SIGTERM received: the console quits - the unsaved show \"Evening\" kept for the next login");
    QVERIFY2(log.contains(line), qPrintable(log));
    if (dayChanged) {
        QVERIFY(m_console->requestCount("UpdateSchedule") > updates);
        QCOMPARE(serverShows(*m_console), QStringList {day.toString(Qt::ISODate) + QStringLiteral("T18:00 Evening")});
    }
}

void TestConsoleRoadsOut::aFullSettingsFolder_data()
{
    QTest::addColumn<Road>("road");
    QTest::addColumn<bool>("showUnsaved");
    QTest::newRow("Close, a setting changed") << Road::Close << false;
    QTest::newRow("close event, a setting changed") << Road::CloseEvent << false;
    QTest::newRow("restart, a setting changed") << Road::Restart << false;
    QTest::newRow("Close, a show to keep") << Road::Close << true;
    QTest::newRow("close event, a show to keep") << Road::CloseEvent << true;
    QTest::newRow("restart, a show to keep") << Road::Restart << true;
}

// The settings folder is full and a setting was changed (told at once as
// not saved), or a show is to be kept there (the server lost): Close and the
// close request quit with the setting told already, or, with the show,
// keep the operator with it once its file could not be written; a restart
// asks nothing, as its language cannot be saved. Nothing freezes.
void TestConsoleRoadsOut::aFullSettingsFolder()
{
    QFETCH(Road, road);
    QFETCH(bool, showUnsaved);
    FullSettingsFolder fullDisk;
    if (!fullDisk.isReady())
        QSKIP(qPrintable(QStringLiteral("no small file system for the settings folder: %1").arg(fullDisk.error())));
    if (showUnsaved) {
        QVERIFY(editEvening());
        QVERIFY(restartServer(Server::Down));
    }
    QVERIFY(m_console->triggerMenuEntry(QStringLiteral("contextMenuActionSettings")));
    QVERIFY(m_console->waitForPage(settings_widget_index));
    if (!showUnsaved) {
        auto *depth = m_console->pages()->findChild<QSpinBox *>(QStringLiteral("m_folderDepth"));
        QVERIFY(depth);
        const SettingsContent before = readSettingsFile();
        depth->setValue(depth->value() == 1 ? 2 : 1);
        QCOMPARE(readSettingsFile(), before);
    }
    const int where = m_console->currentPage();
    QStringList buttons;
    if (showUnsaved && road != Road::Restart)
        buttons << Keep;
    {
        ModalSequence questions(answers(road, buttons));
        QVERIFY(leave(road));
        QTRY_VERIFY_WITH_TIMEOUT(questions.done(), ConsoleHarness::WaitMs);
        QCOMPARE(questions.unexpected(), 0);
    }
    if (!showUnsaved && road != Road::Restart) {
        QVERIFY(hasLeft(road));
        return;
    }
    // Told (once a run for each reason), and left where the operator was,
    // with the show once its keep has failed.
    if (showUnsaved)
        QTRY_VERIFY_WITH_TIMEOUT(m_tab->isEnabled(), ConsoleHarness::WaitMs);
    QVERIFY(m_console->window()->isVisible());
    QVERIFY(!m_console->window()->isLeaving());
    QVERIFY(!m_console->window()->hasQuit());
    QCOMPARE(m_console->currentPage(), where);
    QVERIFY(m_console->pages()->isEnabled());
    if (showUnsaved)
        QVERIFY(m_tab->isModified());
    QVERIFY(!CApplication::getRestartValue());
    if (road == Road::Restart)
        QCOMPARE(checkedLanguage(), QStringLiteral("English"));
    // With room again the same road goes on.
    QVERIFY(fullDisk.makeRoom());
    ModalSequence again(answers(road, buttons.isEmpty() && showUnsaved ? QStringList {Keep} : buttons));
    QVERIFY(leave(road));
    QVERIFY(hasLeft(road));
    QCOMPARE(again.unexpected(), 0);
}

void TestConsoleRoadsOut::aSecondClickWhileTheFirstRoadWaits_data()
{
    QTest::addColumn<Road>("first");
    QTest::addColumn<Road>("second");
    QTest::addColumn<Work>("work");
    for (const Road first : {Road::Logout, Road::Close}) {
        for (const Road second : {Road::Logout, Road::Close, Road::CloseEvent}) {
            QTest::addRow("%s then %s, the show's save held", roadName(first), roadName(second))
                << first << second << Work::Show;
            QTest::addRow("%s then %s, the day's save held", roadName(first), roadName(second))
                << first << second << Work::Days;
        }
    }
}

// The first road waits for the server's answer to the show's save or the
// day's; the operator clicks Logout, Close or the window's cross again:
// nothing more is asked or sent, and once answered the first road ends as
// it began.
void TestConsoleRoadsOut::aSecondClickWhileTheFirstRoadWaits()
{
    QFETCH(Road, first);
    QFETCH(Road, second);
    QFETCH(Work, work);
    if (work == Work::Show) {
        QVERIFY(editEvening());
        QVERIFY(m_console->sim().faults().add("AddShow", CSimFault::hold()));
    } else {
        QVERIFY(changeDay(Today.addDays(3)));
        QVERIFY(m_console->sim().faults().add("UpdateSchedule", CSimFault::hold()));
    }
    const char *held = work == Work::Show ? "AddShow" : "UpdateSchedule";
    const std::size_t sent = m_console->requestCount(held);
    {
        ModalSequence questions(work == Work::Show ? QList<ModalSequence::Step> {ModalSequence::press(
                                                         QStringLiteral("Save"))}
                                                   : QList<ModalSequence::Step> {});
        QVERIFY(leave(first));
        QVERIFY(m_console->waitForHeld(held, 1));
        QVERIFY(questions.done());
        QCOMPARE(questions.unexpected(), 0);
    }
    ModalSequence none({});
    QVERIFY(leave(second));
    QVERIFY(m_console->window()->isVisible());
    QCOMPARE(none.unexpected(), 0);
    QCOMPARE(m_console->sim().faults().release(held), std::size_t(1));
    QVERIFY(hasLeft(first));
    QCOMPARE(none.unexpected(), 0);
    QCOMPARE(m_console->requestCount(held), sent + 1);
    if (work == Work::Show)
        QCOMPARE(storedClips(), 3);
    else
        QCOMPARE(serverShows(*m_console), QStringList {Today.addDays(3).toString(Qt::ISODate) + "T18:00 Evening"});
}

void TestConsoleRoadsOut::aSaveOnTheRoadMeetsARestartedServer_data()
{
    QTest::addColumn<Road>("road");
    QTest::addColumn<Work>("work");
    for (const Road road : {Road::Logout, Road::Close, Road::CloseEvent, Road::Restart}) {
        QTest::addRow("%s, the show's save", roadName(road)) << road << Work::Show;
        QTest::addRow("%s, the day's save", roadName(road)) << road << Work::Days;
    }
}

// The road waits for the answer to the save it sent (the show the operator
// chose to save, the day sent before leaving) and the server restarts
// meanwhile: the request's connection goes unanswered. The road does not
// go on: the operator stays where they were with the work unsaved (the
// day's question naming the server that cannot be reached), the language
// in use stays, and the same road then keeps the show for the next login
// or leaves the day as the operator says.
void TestConsoleRoadsOut::aSaveOnTheRoadMeetsARestartedServer()
{
    QFETCH(Road, road);
    QFETCH(Work, work);
    const QDate day = Today.addDays(3);
    const char *held = work == Work::Show ? "AddShow" : "UpdateSchedule";
    if (work == Work::Show)
        QVERIFY(editEvening());
    else
        QVERIFY(changeDay(day));
    scheduler()->calendarPart()->stopScheduleAutoSaveTimer();
    QVERIFY(m_console->sim().faults().add(held, CSimFault::hold()));
    QVERIFY(prepare(road));
    const int where = m_console->currentPage();
    {
        ModalSequence save(answers(road, work == Work::Show ? QStringList {QStringLiteral("Save")} : QStringList()));
        QVERIFY(leave(road));
        QVERIFY(m_console->waitForHeld(held, 1));
        QVERIFY(save.done());
        QCOMPARE(save.unexpected(), 0);
    }
    {
        ModalSequence question(work == Work::Show ? QList<ModalSequence::Step>()
                                                  : QList<ModalSequence::Step> {ModalSequence::press(Stay)});
        m_console->sim().reboot();
        if (work == Work::Show) {
            QTRY_VERIFY_WITH_TIMEOUT(!m_tab->isActionHeld(), ConsoleHarness::WaitMs);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(question.done(), ConsoleHarness::WaitMs);
            QCOMPARE(question.titles().last(), QStringLiteral("Unsaved schedule"));
            const QString text = question.texts().last().join(QLatin1Char('\n'));
            QVERIFY2(text.contains(QStringLiteral("15/06: the server cannot be reached")), qPrintable(text));
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_console->pages()->isEnabled(), ConsoleHarness::WaitMs);
        QCOMPARE(question.unexpected(), 0);
    }
    CMainWindow *window = m_console->window();
    QVERIFY(window->isVisible());
    QVERIFY(!window->isLeaving());
    QVERIFY(!window->hasQuit());
    QCOMPARE(window->loginStage(), CMainWindow::LoginStage::Working);
    QCOMPARE(m_console->currentPage(), where);
    QVERIFY(!CApplication::getRestartValue());
    if (road == Road::Restart)
        QCOMPARE(checkedLanguage(), QStringLiteral("English"));
    if (work == Work::Show) {
        QVERIFY(m_tab->isModified());
        QVERIFY(m_tab->isEnabled());
        QCOMPARE(storedClips(), 2);
    } else {
        QCOMPARE(scheduler()->pendingDays(), QList<QDate> {day});
        QVERIFY(serverShows(*m_console).isEmpty());
    }

    // The console learns of the restart at its next main status; the same
    // road then keeps the show, or leaves without the day.
    QVERIFY(m_console->pollTick());
    QVERIFY(m_console->waitForStatusAnswered());
    ModalSequence again(answers(road, {work == Work::Show ? Keep : LeaveWithout}));
    QVERIFY(leave(road));
    QTRY_VERIFY_WITH_TIMEOUT(again.done(), ConsoleHarness::WaitMs);
    QCOMPARE(again.unexpected(), 0);
    QVERIFY(hasLeft(road));
    if (work == Work::Show) {
        QVERIFY(QFileInfo(keptFile()).isFile());
        QCOMPARE(storedClips(), 2);
    } else {
        QVERIFY(serverShows(*m_console).isEmpty());
    }
}

void TestConsoleRoadsOut::aStopWhileTheRoadWaitsForItsSave_data()
{
    QTest::addColumn<Road>("road");
    QTest::addColumn<bool>("showSaved"); // else only the day is unsaved
    QTest::addColumn<DayAnswer>("dayAnswer");
    QTest::addColumn<QString>("line");
    const QString dayLost = QStringLiteral("scheduler changes of 15/06 lost: the server did not confirm them");
    const QString daySaved = QStringLiteral("scheduler changes of 15/06 saved");
    const QString showKept = QStringLiteral("; the unsaved show \"Evening\" kept for the next login");
    for (const Road road : {Road::Logout, Road::Close, Road::CloseEvent, Road::Restart}) {
        QTest::addRow("%s, the day's save held", roadName(road)) << road << false << DayAnswer::Refused << dayLost;
        QTest::addRow("%s, the show's save held, the day's refused", roadName(road))
            << road << true << DayAnswer::Refused << dayLost + showKept;
    }
    QTest::newRow("Logout, the show's save held, the day's saved") << Road::Logout << true << DayAnswer::Saved
                                                                   << daySaved + showKept;
    QTest::newRow("restart, the show's save held, the day's saved") << Road::Restart << true << DayAnswer::Saved
                                                                    << daySaved + showKept;
    QTest::newRow("Close, the show's save held, the day refused before") << Road::Close << true
                                                                         << DayAnswer::RefusedBefore
                                                                         << dayLost + showKept;
    QTest::newRow("restart, the show's save held, the day refused before") << Road::Restart << true
                                                                           << DayAnswer::RefusedBefore
                                                                           << dayLost + showKept;
}

// A road out waits for a save (the show's the operator chose, then the
// day's; or the day's alone) when a stop signal comes. The stop ends the
// console as it does from the pages: no question (nobody may be there to
// answer it), the show kept, the day sent within the stop's bounds. The
// road it broke into does not go on once the answers come: it asks
// nothing, sends no logout and writes no language, and the stop's line
// says what became of the work.
void TestConsoleRoadsOut::aStopWhileTheRoadWaitsForItsSave()
{
    QFETCH(Road, road);
    QFETCH(bool, showSaved);
    QFETCH(DayAnswer, dayAnswer);
    QFETCH(QString, line);
    const QDate day = Today.addDays(3);
    if (showSaved)
        QVERIFY(editEvening());
    QVERIFY(changeDay(day));
    if (dayAnswer == DayAnswer::RefusedBefore) {
        // Refused by a pass of the auto-save, and at every sending after.
        QVERIFY(m_console->sim().faults().add("UpdateSchedule", CSimFault::result(Refused), 0));
        QMetaObject::invokeMethod(const_cast<QTimer *>(scheduler()->calendarPart()->autoSaveTimer()), "timeout",
            Qt::DirectConnection);
        const CSchedulerData *data = scheduler()->calendarPart()->dayView()->scene()->schedulerData();
        QTRY_VERIFY_WITH_TIMEOUT(data->failedDays().contains(day), ConsoleHarness::WaitMs);
    }
    // Sent by the road, not before.
    scheduler()->calendarPart()->stopScheduleAutoSaveTimer();
    // Bounds no run reaches: what ends the waits is the answers.
    m_console->window()->stopBounds()->setBounds(10 * ConsoleHarness::WaitMs, 10 * ConsoleHarness::WaitMs);
    m_console->window()->leaveGate()->setBoundMs(10 * ConsoleHarness::WaitMs);
    if (showSaved)
        QVERIFY(m_console->sim().faults().add("AddShow", CSimFault::hold()));
    if (dayAnswer != DayAnswer::RefusedBefore)
        QVERIFY(m_console->sim().faults().add("UpdateSchedule", CSimFault::hold()));
    QVERIFY(prepare(road));
    {
        ModalSequence save(answers(road, showSaved ? QStringList {QStringLiteral("Save")} : QStringList()));
        QVERIFY(leave(road));
        QVERIFY(m_console->waitForHeld(showSaved ? "AddShow" : "UpdateSchedule", 1));
        QVERIFY(save.done());
        QCOMPARE(save.unexpected(), 0);
    }
    if (!showSaved)
        QVERIFY(scheduler()->isSettlingBeforeLeave());
    const std::size_t logouts = m_console->requestCount("Logout");
    const std::size_t updates = m_console->requestCount("UpdateSchedule");
    const qsizetype logStart = readLogFiles().size();
    ModalSequence none({});
    QVERIFY(leave(Road::Stop));
    QTRY_VERIFY_WITH_TIMEOUT(m_console->window()->isLeaving(), ConsoleHarness::WaitMs);
    if (showSaved) {
        // The server takes the show; the day's save follows it.
        QCOMPARE(m_console->sim().faults().release("AddShow"), std::size_t(1));
        QTRY_VERIFY_WITH_TIMEOUT(!m_tab->isActionHeld(), ConsoleHarness::WaitMs);
        if (dayAnswer == DayAnswer::RefusedBefore)
            QVERIFY(m_console->waitForRequest("UpdateSchedule", updates + 1));
        else
            QVERIFY(m_console->waitForHeld("UpdateSchedule", 1));
    }
    // The day's answer holds the quit (a day refused before is answered
    // at once).
    if (dayAnswer != DayAnswer::RefusedBefore)
        QVERIFY(!m_console->window()->hasQuit());
    if (dayAnswer == DayAnswer::Saved)
        QCOMPARE(m_console->sim().faults().release("UpdateSchedule"), std::size_t(1));
    else if (dayAnswer == DayAnswer::Refused)
        QCOMPARE(m_console->sim().faults().release("UpdateSchedule", Refused), std::size_t(1));
    // A refused day is not sent again during the stop: once the server has
    // answered it, the quit goes on, however far its bounds are.
    QTRY_VERIFY_WITH_TIMEOUT(m_console->window()->hasQuit(), ConsoleHarness::WaitMs);
    QVERIFY(!m_console->window()->stopBounds()->hasRunOut());
    // The turns in which the road's own steps would have come.
    QTRY_VERIFY_WITH_TIMEOUT(!scheduler()->isSettlingBeforeLeave(), ConsoleHarness::WaitMs);
    QCoreApplication::processEvents();
    QCOMPARE(none.unexpected(), 0);
    QCOMPARE(m_console->requestCount("Logout"), logouts);
    QVERIFY(!CApplication::getRestartValue());
    QVERIFY(readSettingsFile().value(QLatin1String(CUtil::LanguageKey)) != QStringLiteral("de"));
    const QString log = readLogFiles().mid(logStart);
    QVERIFY2(log.contains(QStringLiteral("SIGTERM received: the console quits - ") + line + QLatin1Char('\n')),
        qPrintable(log));
    QCOMPARE(log.count(QStringLiteral("received: the console quits")), 1);
    QCOMPARE(serverShows(*m_console),
        dayAnswer == DayAnswer::Saved ? QStringList {day.toString(Qt::ISODate) + QStringLiteral("T18:00 Evening")}
                                      : QStringList());
}

void TestConsoleRoadsOut::aDayChangedElsewhereIsFoundOnTheRoad_data()
{
    QTest::addColumn<Road>("road");
    QTest::addColumn<QString>("answer");
    for (const Road road : {Road::Logout, Road::Close, Road::CloseEvent, Road::Restart})
        QTest::addRow("%s, %s", roadName(road), "leave without them") << road << LeaveWithout;
    QTest::newRow("Logout, Stay") << Road::Logout << Stay;
    QTest::newRow("restart, Stay") << Road::Restart << Stay;
}

// A day changed here and not yet sent when the road is taken, which
// another console saved meanwhile: the road's save reads the server's copy
// first and asks, naming the day changed on the server. Leaving without it
// sends nothing over the other console's day; Stay keeps the change and
// asks at once what to do with the other console's save.
void TestConsoleRoadsOut::aDayChangedElsewhereIsFoundOnTheRoad()
{
    QFETCH(Road, road);
    QFETCH(QString, answer);
    const QDate day = Today.addDays(3);
    const QStringList others {day.toString(Qt::ISODate) + QStringLiteral("T12:00 Matinee")};
    QVERIFY(changeDay(day));
    scheduler()->calendarPart()->stopScheduleAutoSaveTimer();
    QVERIFY(otherConsoleSavesDay(*m_console, day, "Matinee"));
    QVERIFY(prepare(road));
    const int where = m_console->currentPage();
    const std::size_t updates = m_console->requestCount("UpdateSchedule");
    const qsizetype logStart = readLogFiles().size();
    QStringList buttons {answer};
    if (answer == Stay)
        buttons << QStringLiteral("Cancel");
    ModalSequence questions(answers(road, buttons));
    QVERIFY(leave(road));
    QTRY_VERIFY_WITH_TIMEOUT(questions.done(), ConsoleHarness::WaitMs);
    QCOMPARE(questions.unexpected(), 0);
    const int asked = road == Road::Restart ? 1 : 0;
    QCOMPARE(questions.titles().at(asked), QStringLiteral("Unsaved schedule"));
    const QString text = questions.texts().at(asked).join(QLatin1Char('\n'));
    QVERIFY2(text.contains(QStringLiteral("15/06: changed on the server since it was read here")), qPrintable(text));
    if (answer == LeaveWithout) {
        QVERIFY(hasLeft(road));
        QVERIFY2(readLogFiles().mid(logStart).contains(QStringLiteral("leaving without the changes of 15/06")),
            qPrintable(readLogFiles().mid(logStart)));
    } else {
        QCOMPARE(questions.titles().last(), QStringLiteral("Schedule changed on the server"));
        QTRY_VERIFY_WITH_TIMEOUT(m_console->pages()->isEnabled(), ConsoleHarness::WaitMs);
        QVERIFY(m_console->window()->isVisible());
        QVERIFY(!m_console->window()->isLeaving());
        QCOMPARE(m_console->currentPage(), where);
        QCOMPARE(scheduler()->pendingDays(), QList<QDate> {day});
        QVERIFY(!CApplication::getRestartValue());
    }
    QCOMPARE(m_console->requestCount("UpdateSchedule"), updates);
    QCOMPARE(serverShows(*m_console), others);
}

PENDREL_GUI_TEST_MAIN(TestConsoleRoadsOut)
#include "tst_consoleroadsout.moc"
