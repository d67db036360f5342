// A notification's button pressed while a road out of the pages waits for
// its receivers (Logout, Close, the window's close request, a language
// change's restart, a re-login, and the stop signals): the server was lost,
// so "Connection failure" offers "Re-connect", and the show editor holds an
// unsaved show (kept for the next login when the road asked). The press
// starts no other road and asks nothing; the road that waits ends as it
// would have, and nothing it deletes is used afterwards.
#include "CApplication.h"
#include "CCentralWidget.h"
#include "CKeptShowFile.h"
#include "CLeaveGate.h"
#include "CMainWindow.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CPlayListEditorModel.h"
#include "CPlayListEditorWidget.h"
#include "CPlayListWidget.h"
#include "CShowEditorWidget.h"
#include "CSimulator.h"
#include "CSmsMediatorManager.h"
#include "CStopBounds.h"
#include "CStopSignals.h"
#include "CUtil.h"
#include "ConsoleHarness.h"
#include "GuiTestMain.h"
#include "IMainStatusMediatorInterface.h"
#include "ModalSequence.h"
#include "PageIndexes.h"
#include "SettingsFile.h"
#include "SettingsPageLanguages.h"
#include "ShowEditorConsole.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <functional>

using namespace PendrelTest;
using namespace PendrelTest::ShowEditorConsole;
using namespace smsConstants;

namespace {

enum class Road { Logout, Close, CloseRequest, Restart, Relogin, Signal };

const QString Keep = QStringLiteral("Keep for next login");

QString keptFile()
{
    return CKeptShowFile::filePath(CKeptShowFile::currentServer());
}

// The button of a notification pop-up.
QAbstractButton *buttonOf(CNotificationWidget *notification)
{
    return notification ? notification->findChild<QAbstractButton *>(QStringLiteral("m_notificationButton"))
                        : nullptr;
}

// A receiver of the leave signals that still waits for something: it holds
// the leave until released.
class LeaveHold : public QObject
{
public:
    LeaveHold()
    {
        CMainWindow *window = CMainWindow::existingInstance();
        connect(window, &CMainWindow::signalBeforeLogout, this, &LeaveHold::take);
        connect(window, &CMainWindow::signalBeforeQuit, this, &LeaveHold::take);
    }
    void release()
    {
        if (!m_held)
            return;
        m_held = false;
        if (CMainWindow *window = CMainWindow::existingInstance())
            window->releaseLeave();
    }
    bool held() const { return m_held; }

private:
    void take()
    {
        m_held = true;
        CMainWindow::existingInstance()->holdLeave();
    }

    bool m_held = false;
};

// A question that opens counts. The hold is released under it and the
// road is let end (as the wait may end while an operator reads a
// question); the question is closed then, as by its cross.
class QuestionWatch : public QObject
{
public:
    QuestionWatch(std::function<void()> release, std::function<bool()> ended)
        : m_release(std::move(release))
        , m_ended(std::move(ended))
    {
        connect(&m_timer, &QTimer::timeout, this, &QuestionWatch::look);
        m_timer.start(10);
    }
    int questions() const { return m_questions; }
    // The road ended while the last question stood.
    bool endedUnderAQuestion() const { return m_endedUnder; }

private:
    void look()
    {
        QPointer<QWidget> question = QApplication::activeModalWidget();
        if (!question || m_busy)
            return;
        m_busy = true;
        ++m_questions;
        m_release();
        m_endedUnder = QTest::qWaitFor(m_ended, ConsoleHarness::WaitMs);
        if (question)
            question->close();
        m_busy = false;
    }

    QTimer m_timer;
    std::function<void()> m_release;
    std::function<bool()> m_ended;
    int m_questions = 0;
    bool m_busy = false;
    bool m_endedUnder = false;
};

} // namespace

Q_DECLARE_METATYPE(Road)

class TestConsoleLeaveWaitNotification : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aPressDuringTheWaitStartsNoOtherRoad_data();
    void aPressDuringTheWaitStartsNoOtherRoad();

private:
    // The server lost twice (two "Connection failure" pop-ups), then back.
    bool loseTheServer();
    // Takes the road; its questions answered (Keep for the show).
    bool takeRoad(Road road, int signalNumber);
    bool hasEnded(Road road) const;

    std::unique_ptr<ConsoleHarness> m_console;
    std::unique_ptr<CStopSignals> m_stopSignals;
    QPointer<CShowEditorWidget> m_page;
    QPointer<CPlayListEditorWidget> m_tab;
    QPointer<QWidget> m_player;
    QPointer<CNotificationWidget> m_older;
};

void TestConsoleLeaveWaitNotification::init()
{
    writeSettingsFile({});
    m_console = std::make_unique<ConsoleHarness>();
    QVERIFY2(m_console->started(), qPrintable(m_console->error()));
    QVERIFY(seedEvening(*m_console));
    m_page = open(*m_console, QStringLiteral("manager"), QString::fromLatin1(ConsoleHarness::ManagerPassword));
    QVERIFY(m_page);
    m_tab = m_page->getCPlayListEditorWidget();
    m_player = m_console->pages()->page(player_widget_index);
    QVERIFY(m_player);
    QVERIFY(selectListedShow(m_page, QStringLiteral("show-evening")) && editSelectedShow(m_page));
    QSignalSpy loaded(m_tab->getCPlayListWidget(), &CPlayListWidget::signalShowDroppedOnTab);
    QVERIFY(loaded.wait(ConsoleHarness::WaitMs));
    QVERIFY(dragComposition(m_page, QStringLiteral("cpl-trailer")));
    QVERIFY(m_tab->isModified());
}

void TestConsoleLeaveWaitNotification::cleanup()
{
    m_stopSignals.reset();
    const QString kept = m_console ? keptFile() : QString();
    m_console.reset();
    if (!kept.isEmpty())
        QFile::remove(kept);
    CApplication::setRestartValue(false);
    CApplication::loadLanguageSettings(QStringLiteral("en"));
}

bool TestConsoleLeaveWaitNotification::loseTheServer()
{
    CNotificationManager *notifications = CNotificationManager::instance();
    if (!m_console->waitForStatusAnswered())
        return false;
    m_console->sim().stop();
    if (!m_console->pollTick()
        || !QTest::qWaitFor([&] { return notifications->currentNotification(); }, ConsoleHarness::WaitMs))
        return false;
    m_older = notifications->currentNotification();
    // Polling stopped at the loss: the next status is asked as a re-login
    // cancelled would ask it.
    IMainStatusMediatorInterface *mediator = CApplication::m_smsMediator->getMainStatusMediator();
    mediator->addObserver(m_console->window());
    mediator->getMainStatus();
    if (!QTest::qWaitFor([&] { return notifications->currentNotification() != m_older; }, ConsoleHarness::WaitMs))
        return false;
    return m_older && m_console->window()->isServerLost() && m_console->sim().resume();
}

bool TestConsoleLeaveWaitNotification::takeRoad(Road road, int signalNumber)
{
    CMainWindow *window = m_console->window();
    if (road == Road::Signal) {
        // The wait is held and looked at here, not the stop's bounds.
        window->stopBounds()->setBounds(ConsoleHarness::WaitMs, ConsoleHarness::WaitMs);
        m_stopSignals = std::make_unique<CStopSignals>();
        connect(m_stopSignals.get(), &CStopSignals::stopAsked, window,
            [window](int number) { window->stopOnSignal(CStopSignals::name(number)); });
        return ::raise(signalNumber) == 0
            && QTest::qWaitFor([window] { return window->leaveGate()->isWaiting(); }, ConsoleHarness::WaitMs);
    }
    QList<ModalSequence::Step> steps {ModalSequence::press(Keep)};
    if (road == Road::Restart) {
        if (!m_console->triggerMenuEntry(QStringLiteral("contextMenuActionSettings"))
            || !m_console->waitForPage(settings_widget_index))
            return false;
        steps.prepend(ModalSequence::press(QStringLiteral("Yes")));
    }
    ModalSequence questions(steps);
    switch (road) {
    case Road::Logout:
        if (!m_console->triggerMenuEntry(QStringLiteral("contextMenuActionLogout")))
            return false;
        break;
    case Road::Close:
        if (!m_console->triggerMenuEntry(QStringLiteral("contextMenuActionClose")))
            return false;
        break;
    case Road::CloseRequest:
        window->close();
        break;
    case Road::Restart: {
        QRadioButton *deutsch = languageButton(QStringLiteral("Deutsch"));
        if (!deutsch)
            return false;
        deutsch->click();
        break;
    }
    case Road::Relogin:
        if (!buttonOf(m_older))
            return false;
        buttonOf(m_older)->click();
        break;
    case Road::Signal:
        break;
    }
    // The leave's wait begins once the show's file is written.
    return questions.done() && questions.unexpected() == 0
        && QTest::qWaitFor([window] { return window->leaveGate()->isWaiting(); }, ConsoleHarness::WaitMs);
}

bool TestConsoleLeaveWaitNotification::hasEnded(Road road) const
{
    if (road == Road::Logout || road == Road::Relogin)
        return !m_player;
    return m_console->window()->hasQuit();
}

void TestConsoleLeaveWaitNotification::aPressDuringTheWaitStartsNoOtherRoad_data()
{
    QTest::addColumn<Road>("road");
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("Logout") << Road::Logout << 0;
    QTest::newRow("Close") << Road::Close << 0;
    QTest::newRow("close request") << Road::CloseRequest << 0;
    QTest::newRow("language restart") << Road::Restart << 0;
    QTest::newRow("re-login") << Road::Relogin << 0;
    QTest::newRow("SIGTERM") << Road::Signal << SIGTERM;
    QTest::newRow("SIGINT") << Road::Signal << SIGINT;
    QTest::newRow("SIGHUP") << Road::Signal << SIGHUP;
}

void TestConsoleLeaveWaitNotification::aPressDuringTheWaitStartsNoOtherRoad()
{
    QFETCH(Road, road);
    QFETCH(int, signalNumber);
    QVERIFY(loseTheServer());
    CMainWindow *window = m_console->window();
    LeaveHold hold;
    QVERIFY(takeRoad(road, signalNumber));
    QVERIFY(hold.held());
    // The show is kept (a stop's keep is written while the leave waits)
    // and still unsaved in the editor: a road that asked would ask about
    // it again.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(keptFile()).isFile(), ConsoleHarness::WaitMs);
    QVERIFY(m_tab && m_tab->isModified());

    QPointer<CNotificationWidget> lost = CNotificationManager::instance()->currentNotification();
    QVERIFY(lost && lost != m_older);
    QAbstractButton *reconnect = buttonOf(lost);
    QVERIFY(reconnect && reconnect->isVisible());
    QCOMPARE(reconnect->text(), QStringLiteral("Re-connect"));
    QuestionWatch watch([&hold] { hold.release(); }, [this, road] { return hasEnded(road); });
    reconnect->click();
    QTRY_VERIFY(!lost);
    QVERIFY2(watch.questions() == 0,
        watch.endedUnderAQuestion() ? "a question opened, and the road ended under it" : "a question opened");
    // Still the one road, waiting; nothing polls again.
    QVERIFY(window->leaveGate()->isWaiting());
    QVERIFY(!hasEnded(road));
    QCOMPARE(window->pollingInterval(), 0);

    hold.release();
    QTRY_VERIFY_WITH_TIMEOUT(hasEnded(road), ConsoleHarness::WaitMs);
    QCOMPARE(watch.questions(), 0);
    QCOMPARE(m_console->requestCount("AddShow"), std::size_t(0));
    switch (road) {
    case Road::Logout:
    case Road::Relogin:
        QVERIFY(m_console->waitForLoginPage());
        QCOMPARE(window->loginStage(), CMainWindow::LoginStage::LoggedOut);
        break;
    case Road::Restart:
        QVERIFY(CApplication::getRestartValue());
        QCOMPARE(readSettingsFile().value(QLatin1String(CUtil::LanguageKey)), QStringLiteral("de"));
        break;
    default:
        QVERIFY(!window->isVisible());
        QVERIFY(!CApplication::getRestartValue());
        break;
    }
}

PENDREL_GUI_TEST_MAIN(TestConsoleLeaveWaitNotification)
#include "tst_consoleleavewaitnotification.moc"
