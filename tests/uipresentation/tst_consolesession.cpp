#include "CApplication.h"
#include "CBottomWidget.h"
#include "CCentralWidget.h"
#include "CCredentialManager.h"
#include "CDBUpdateStatusDialog.h"
#include "CFsckStatusDialog.h"
#include "CLeaveGate.h"
#include "CLogoutIndicator.h"
#include "CMainWindow.h"
#include "CModelFactory.h"
#include "CCustomShowItemModel.h"
#include "CPlayListEditorModel.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CSimCannedBody.h"
#include "CSimFault.h"
#include "CSimStateData.h"
#include "CSimulator.h"
#include "CSmsMediatorManager.h"
#include "CTopWidget.h"
#include "CWebServiceProxy.h"
#include "ConsoleHarness.h"
#include "DialogTexts.h"
#include "GuiTestMain.h"
#include "IAuthenticationMediatorInterface.h"
#include "IAuthenticationObserverInterface.h"
#include "PageIndexes.h"
#include "StdStringMetaType.h"
#include "TestLog.h"

#include <algorithm>

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>

#include <atomic>

using namespace PendrelTest;
using namespace smsConstants;

namespace {

// The console's warnings logged since `before` characters of the log (the
// offscreen platform's own notes left out).
QStringList consoleWarnings(qsizetype before)
{
    return PendrelTest::readLogFiles()
        .mid(before)
        .split(QLatin1Char('\n'))
        .filter(QStringLiteral(" WARN "))
        .filter(QRegularExpression(QStringLiteral("^(?!.*This plugin does not support)")));
}

} // namespace

namespace {

const char *const PageNames[] = {"m_loginWidget",          "m_aboutWidget",          "m_settingsWidget",
                                 "m_playerWidget",         "m_playerPlayListWidget", "m_playerClipSelectionWidget",
                                 "m_projectionWidget",     "m_contentWidget",        "m_ingestWidget",
                                 "m_monitoringWidget",     "m_propertyWidget",       "m_showEditorWidget",
                                 "m_schedulerWidget"};

QList<QPointer<QWidget>> workingPages(CCentralWidget *pages)
{
    QList<QPointer<QWidget>> list;
    for (int index = player_widget_index; index < page_count; ++index)
        list.append(pages->page(index));
    return list;
}

// The texts of the newest notification with a button.
QStringList notificationTexts()
{
    CNotificationWidget *notification = CNotificationManager::instance()->currentNotification();
    return notification ? PendrelTest::dialogTexts(notification) : QStringList();
}

// A page that still sends a request when the pages are about to go and
// waits for its answer.
// Counts the user lists answered, heard on the engine's worker.
class CUserListAnswers : public IAuthenticationObserverInterface
{
public:
    void notifyLogin(int) override { }
    void notifyLogout(int) override { }
    void notifyUserList(int, CUserInformation *) override { ++count; }

    std::atomic<int> count {0};
};

class CFinishingPage : public QObject
{
public:
    explicit CFinishingPage(bool releases) : m_releases(releases)
    {
        CMainWindow *window = CMainWindow::existingInstance();
        connect(window, &CMainWindow::signalBeforeLogout, this, &CFinishingPage::finish);
        connect(window, &CMainWindow::signalBeforeQuit, this, &CFinishingPage::finish);
    }
    void finish()
    {
        ++hooks;
        CApplication::m_smsMediator->getAuthenticationMediator()->getUserList();
        CMainWindow::existingInstance()->holdLeave();
    }
    void release() { CMainWindow::existingInstance()->releaseLeave(); }

    int hooks = 0;

private:
    bool m_releases;
};

} // namespace

class TestConsoleSession : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_console = std::make_unique<ConsoleHarness>();
        QVERIFY2(m_console->started(), qPrintable(m_console->error()));
    }
    void cleanup() { m_console.reset(); }

    void statusBeforeLoginCreatesNoPages()
    {
        QVERIFY(m_console->waitForLoginPage());
        QVERIFY(m_console->waitForRequest("GetMainStatus"));
        QTRY_VERIFY(m_console->waitForStatusAnswered());
        QCOMPARE(m_console->window()->loginStage(), CMainWindow::LoginStage::LoggedOut);
        QCOMPARE(m_console->window()->pollingInterval(), 0);
        for (int index = player_widget_index; index < page_count; ++index)
            QVERIFY(!m_console->pages()->page(index));
        QCOMPARE(m_console->currentPage(), login_widget_index);
    }

    void theDemoSeedServesToo()
    {
        m_console.reset();
        m_console = std::make_unique<ConsoleHarness>(ConsoleHarness::demoSeed());
        QVERIFY2(m_console->started(), qPrintable(m_console->error()));
        QVERIFY(m_console->login(QStringLiteral("manager"), QStringLiteral("demo-shows")));
    }

    void loginCreatesPagesOnceAndPollsOneAtATime()
    {
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
        CCentralWidget *pages = m_console->pages();
        QCOMPARE(pages->count(), page_count);
        // A page made on its first showing is made when asked for, as that
        // showing would.
        for (int index = 0; index < page_count; ++index) {
            QWidget *page = pages->page(index);
            QVERIFY2(page, PageNames[index]);
            QCOMPARE(pages->widget(index), page);
            QCOMPARE(pages->widget(index)->objectName(), QLatin1String(PageNames[index]));
        }
        QCOMPARE(m_console->window()->pollingInterval(), CMainWindow::SlowPollingMs);
        QVERIFY(m_console->window()->getBottomWidget()->isVisible());
        QVERIFY(m_console->window()->getTopWidget()->slotIsButtonContainerVisible());
        const QList<QPointer<QWidget>> created = workingPages(pages);

        // Each driven tick asks once; a second status makes no pages.
        QVERIFY(m_console->waitForStatusAnswered());
        const std::size_t before = m_console->requestCount("GetMainStatus");
        QVERIFY(m_console->pollTick());
        QVERIFY(m_console->waitForRequest("GetMainStatus", before + 1));
        QVERIFY(m_console->waitForStatusAnswered());
        QCOMPARE(workingPages(pages), created);

        // While an answer is held, ticks send nothing.
        QVERIFY(m_console->sim().faults().add("GetMainStatus", CSimFault::hold()));
        QVERIFY(m_console->pollTick());
        QVERIFY(m_console->waitForHeld("GetMainStatus"));
        QVERIFY(m_console->pollTick());
        QVERIFY(m_console->pollTick());
        QVERIFY(!m_console->window()->statusAnswered());
        // Counted while the answer is held (the log takes the held request
        // when it is answered): a tick that asked again would show here.
        // After the release the window's own timer may ask at any time.
        QCOMPARE(m_console->requestCount("GetMainStatus"), before + 1);
        m_console->sim().faults().release("GetMainStatus");
        QVERIFY(m_console->waitForStatusAnswered());
        QVERIFY(m_console->requestCount("GetMainStatus") >= before + 2);
        QVERIFY(m_console->pollTick());
        QVERIFY(m_console->waitForRequest("GetMainStatus", before + 3));
        QCOMPARE(workingPages(pages), created);
    }

    void ingestFromTopBarPollsFaster()
    {
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
        CMainWindow *window = m_console->window();
        QVERIFY(m_console->click(QStringLiteral("m_ingestButton")));
        QCOMPARE(m_console->currentPage(), ingest_widget_index);
        QCOMPARE(window->pollingInterval(), CMainWindow::FastPollingMs);
        QVERIFY(m_console->triggerMenuEntry(QStringLiteral("contextMenuActionAbout")));
        QCOMPARE(m_console->currentPage(), about_widget_index);
        QCOMPARE(window->pollingInterval(), CMainWindow::FastPollingMs);
        QVERIFY(m_console->click(QStringLiteral("m_contentBrowserButton")));
        QCOMPARE(window->pollingInterval(), CMainWindow::SlowPollingMs);
        QVERIFY(m_console->click(QStringLiteral("m_ingestButton")));
        const int starts = window->pollingTimerStarts();
        QVERIFY(m_console->click(QStringLiteral("m_ingestButton")));
        QCOMPARE(window->pollingInterval(), CMainWindow::FastPollingMs);
        QCOMPARE(window->pollingTimerStarts(), starts + 1);
        // The pages' own requests for a page leave the period alone.
        m_console->pages()->slotShowCurrentWidget(content_widget_index);
        QCOMPARE(window->pollingInterval(), CMainWindow::FastPollingMs);
    }

    void logoutThenLoginGivesNewPages()
    {
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
        QVERIFY(CCredentialManager::getInstance()->IsAllowed(QStringLiteral("ingest"), AccessLevel::Read));
        const QList<QPointer<QWidget>> first = workingPages(m_console->pages());
        QPointer<QWidget> firstLoginPage = m_console->pages()->page(login_widget_index);
        CMainWindow *window = m_console->window();
        QPointer<QAbstractItemModel> firstShows = CModelFactory::instance()->getShowModel();

        QVERIFY(m_console->triggerMenuEntry(QStringLiteral("contextMenuActionLogout")));
        QVERIFY(!window->getTopWidget()->slotIsButtonContainerVisible());
        QCOMPARE(window->pollingInterval(), 0);
        QVERIFY(!window->getBottomWidget()->isVisible());
        QVERIFY(!CCredentialManager::getInstance()->IsAllowed(QStringLiteral("ingest"), AccessLevel::Read));
        QVERIFY(firstLoginPage.isNull());
        for (const QPointer<QWidget> &page : first)
            QVERIFY(page.isNull());
        QVERIFY(firstShows.isNull());
        QVERIFY(m_console->waitForRequest("Logout"));
        QVERIFY(m_console->waitForLoginPage());
        QVERIFY(!window->getLogoutIndicator()->isVisible());

        QVERIFY(m_console->login(QStringLiteral("manager"), ConsoleHarness::ManagerPassword));
        const QList<QPointer<QWidget>> second = workingPages(m_console->pages());
        for (const QPointer<QWidget> &page : second)
            QVERIFY(!page.isNull());
        QVERIFY(CModelFactory::instance()->getShowModel());
        QCOMPARE(m_console->currentPage(), player_widget_index);
    }

    void logoutBoxShowsOverTheWindow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("German") << "de";
        QTest::newRow("Japanese") << "jp";
    }
    void logoutBoxShowsOverTheWindow()
    {
        QFETCH(QString, language);
        // The window as the start routine builds it in that language.
        m_console.reset();
        CApplication::loadLanguageSettings(language);
        m_console = std::make_unique<ConsoleHarness>();
        QVERIFY(m_console->started());
        QVERIFY(m_console->waitForLoginPage());
        m_console->grab(QStringLiteral("loginpage-") + language);
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
        m_console->pages()->slotShowCurrentWidget(content_widget_index);
        m_console->grab(QStringLiteral("mainwindow-") + language);
        // The logout box shows until the new login page starts to connect.
        CFinishingPage page(true);
        QVERIFY(m_console->triggerMenuEntry(QStringLiteral("contextMenuActionLogout")));
        CLogoutIndicator *indicator = m_console->window()->getLogoutIndicator();
        QVERIFY(indicator->isVisible());
        // Centred on the window, as high as its words need: more than its
        // least height where they wrap into two lines, as in Japanese.
        const QRect box = indicator->geometry();
        QCOMPARE(box, CLogoutIndicator::placement(m_console->window()->geometry(), box.height()));
        QVERIFY(box.height() >= CLogoutIndicator::Height);
        auto *message = indicator->findChild<QLabel *>(QStringLiteral("m_logoutMessage"));
        QVERIFY(message);
        QVERIFY2(message->heightForWidth(message->width()) <= message->height(), qPrintable(message->text()));
        m_console->grab(QStringLiteral("logoutbox-") + language, indicator);
        m_console->grab(QStringLiteral("logout-window-") + language, m_console->window());
        page.release();
        QVERIFY(m_console->waitForLoginPage());
        CApplication::loadLanguageSettings(QStringLiteral("en"));
    }

    void requestsOfTheHookPrecedeLogout()
    {
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
        QVERIFY(m_console->sim().faults().add("GetUserList", CSimFault::hold()));
        const qsizetype logBefore = m_console->requests().size();
        CFinishingPage page(true);
        QPointer<QWidget> player = m_console->pages()->page(player_widget_index);

        QVERIFY(m_console->triggerMenuEntry(QStringLiteral("contextMenuActionLogout")));
        QCOMPARE(page.hooks, 1);
        QVERIFY(m_console->waitForHeld("GetUserList"));
        // The pages wait for the hold; polling has stopped.
        QVERIFY(!player.isNull());
        QCOMPARE(m_console->window()->pollingInterval(), 0);
        m_console->sim().faults().release("GetUserList");
        QVERIFY(m_console->waitForRequest("Logout"));
        const QStringList log = m_console->requests().mid(logBefore);
        QVERIFY2(log.indexOf(QStringLiteral("GetUserList")) >= 0, qPrintable(log.join(' ')));
        QVERIFY2(log.indexOf(QStringLiteral("GetUserList")) < log.indexOf(QStringLiteral("Logout")),
                 qPrintable(log.join(' ')));
        QVERIFY(!player.isNull());
        page.release();
        QTRY_VERIFY(player.isNull());
        QVERIFY(m_console->waitForLoginPage());
    }

    void playlistFetchAnsweredAfterLogout()
    {
        QVERIFY(m_console->login(QStringLiteral("manager"), ConsoleHarness::ManagerPassword));
        QVERIFY(m_console->sim().faults().add("GetShow", CSimFault::hold()));
        QPointer<CPlayListEditorModel> playlist = CModelFactory::instance()->getPlayListEditorModel();
        playlist->getShow(QStringLiteral("any-show"));
        QVERIFY(m_console->waitForHeld("GetShow"));
        QVERIFY(m_console->triggerMenuEntry(QStringLiteral("contextMenuActionLogout")));
        QTRY_VERIFY(playlist.isNull());
        // The fetch under way is broken off by the logout: its failure
        // reaches the show mediator after the model is gone; the logout
        // follows without waiting for the held answer.
        QVERIFY(m_console->waitForRequest("Logout"));
        m_console->sim().faults().release("GetShow");
        QVERIFY(m_console->waitForLoginPage());
    }

    // The server stops answering (it still takes connections and reads the
    // requests): a poll waits for its answer, two more requests of the
    // session queue behind it. Logout shows the login page at once, not
    // after the requests' time-outs: the one under way is broken off, the
    // queued ones fail without being sent, and the login page's requests go.
    // Once the server answers again the login page connects, and the next
    // login works as soon as the server has seen the broken-off connection
    // end. (Its session ends with its connection here: a server that keeps
    // a dropped connection's session for the client's next connection keeps
    // the operator's session until it is taken over or runs out, however
    // the console leaves a server that does not answer; the logout sent on
    // another connection meanwhile finds none.)
    void logoutDoesNotWaitForAServerThatStoppedAnswering()
    {
        m_console->sim().state().access(
            [](CSimStateData &data) { data.sessions.setMode(SimSessionMode::PerConnection); });
        PendrelTest::startTestLog();
        const qsizetype logBefore = PendrelTest::readLogFiles().size();
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
        QVERIFY(m_console->waitForStatusAnswered());
        const std::size_t userLists = m_console->requestCount("GetUserList");
        // The poll is held first, so that it is what the worker waits on;
        // then the server holds whatever comes.
        QVERIFY(m_console->sim().faults().add("GetMainStatus", CSimFault::hold()));
        QVERIFY(m_console->pollTick());
        QVERIFY(m_console->waitForHeld("GetMainStatus"));
        QVERIFY(m_console->sim().faults().addForAny(CSimFault::hold(), 0));
        IAuthenticationMediatorInterface *session = CApplication::m_smsMediator->getAuthenticationMediator();
        session->getUserList();
        session->getUserList();

        CMainWindow *window = m_console->window();
        QVERIFY(m_console->triggerMenuEntry(QStringLiteral("contextMenuActionLogout")));
        // Half the receive time-out: a logout that waited for the poll's
        // answer would still show its box then.
        QTRY_VERIFY_WITH_TIMEOUT(m_console->currentPage() == login_widget_index
                && !window->getLogoutIndicator()->isVisible(),
            CWebServiceProxy::DEFAULT_TIMEOUT * 1000 / 2);
        QCOMPARE(m_console->requestCount("GetUserList"), userLists);
        QVERIFY(PendrelTest::readLogFiles().mid(logBefore).contains(QStringLiteral("GetMainStatus broken off")));

        m_console->sim().faults().clear();
        QVERIFY(m_console->waitForRequest("Logout"));
        QVERIFY(m_console->waitForLoginPage());
        QTRY_VERIFY(m_console->sim().state().access([](const CSimStateData &data) {
            const auto &sessions = data.sessions.sessions();
            return std::none_of(sessions.begin(), sessions.end(),
                [](const CSimSession &session) { return session.userName == "admin"; });
        }));
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
        QVERIFY(m_console->waitForStatusAnswered());
    }

    void boundCutsAHoldThatNeverEnds()
    {
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
        CFinishingPage page(false);
        QPointer<QWidget> player = m_console->pages()->page(player_widget_index);
        QVERIFY(m_console->triggerMenuEntry(QStringLiteral("contextMenuActionLogout")));
        CLeaveGate *gate = m_console->window()->leaveGate();
        QVERIFY(gate->isWaiting());
        QVERIFY(gate->boundTimer()->isActive());
        QCOMPARE(gate->boundTimer()->interval(), CLeaveGate::BoundMs);
        QVERIFY(!player.isNull());
        gate->runOutBound();
        QVERIFY(player.isNull());
        QVERIFY(m_console->waitForLoginPage());
        // A late release changes nothing.
        page.release();
        QVERIFY(m_console->waitForLoginPage());
    }

    void quitWaitsForTheHookAndRunsOnce_data()
    {
        QTest::addColumn<bool>("byClose");
        QTest::newRow("Close entry") << false;
        QTest::newRow("window closed") << true;
    }
    void quitWaitsForTheHookAndRunsOnce()
    {
        QFETCH(bool, byClose);
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
        const QString accessFile = CApplication::getApplicationPath() + QStringLiteral("user_accessmanagement.xml");
        QFile::remove(accessFile);
        CFinishingPage page(true);
        QSignalSpy quits(m_console->window(), &CMainWindow::signalBeforeQuit);
        QVERIFY(m_console->sim().faults().add("GetUserList", CSimFault::hold()));

        if (byClose)
            m_console->window()->close();
        else
            QVERIFY(m_console->triggerMenuEntry(QStringLiteral("contextMenuActionClose")));
        QCOMPARE(m_console->window()->pollingInterval(), 0);
        QVERIFY(m_console->waitForHeld("GetUserList"));
        // The engine still runs: the held request is answered.
        QVERIFY(CApplication::m_cmdManager);
        QVERIFY(!QFileInfo::exists(accessFile));
        CUserListAnswers answers;
        IAuthenticationMediatorInterface *authentication = CApplication::m_smsMediator->getAuthenticationMediator();
        authentication->addObserver(&answers);
        m_console->sim().faults().release("GetUserList");
        // The answer itself reaches the observers while the page still holds.
        QVERIFY(QTest::qWaitFor([&] { return answers.count.load() > 0; }, ConsoleHarness::WaitMs));
        authentication->removeObserver(&answers);
        page.release();
        QTRY_VERIFY(!m_console->window()->isVisible());
        // Written off the GUI thread.
        QTRY_VERIFY(QFileInfo::exists(accessFile));

        // Every road in again: nothing runs twice, nothing polls.
        const std::size_t statuses = m_console->requestCount("GetMainStatus");
        m_console->window()->slotQuitApplication();
        m_console->window()->close();
        QCOMPARE(quits.count(), 1);
        QCOMPARE(page.hooks, 1);
        QVERIFY(!m_console->pollTick());
        // The quit deleted the engine, and a request asked for while none
        // runs is dropped before it leaves: once the events queued by the
        // calls above have run, the count is final.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(m_console->requestCount("GetMainStatus"), statuses);
    }

    // The log an installer reads tells the loss once, and the return.
    void lostConnectionOffersReconnect()
    {
        PendrelTest::startTestLog();
        const qsizetype logBefore = PendrelTest::readLogFiles().size();
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
        QVERIFY(m_console->waitForStatusAnswered());
        QVERIFY(m_console->pollTick());
        QVERIFY(m_console->waitForStatusAnswered());
        QCOMPARE(consoleWarnings(logBefore), QStringList());
        const int port = m_console->port();
        m_console->sim().stop();
        QVERIFY(m_console->pollTick());
        QTRY_COMPARE(m_console->window()->pollingInterval(), 0);
        QTRY_VERIFY(CNotificationManager::instance()->currentNotification());
        const QStringList texts = notificationTexts();
        QVERIFY2(texts.contains(QStringLiteral("Connection failure")), qPrintable(texts.join('|')));
        QVERIFY2(texts.contains(QStringLiteral("Server has been disconnected.")), qPrintable(texts.join('|')));
        auto *reconnect = CNotificationManager::instance()->currentNotification()->findChild<QAbstractButton *>(
            QStringLiteral("m_notificationButton"));
        QVERIFY(reconnect);
        QCOMPARE(reconnect->text(), QStringLiteral("Re-connect"));
        // The pages stay until the operator acts.
        QVERIFY(m_console->pages()->page(player_widget_index));
        QStringList warnings = consoleWarnings(logBefore);
        QCOMPARE(warnings.filter(QStringLiteral("CMainWindow::slotMainStatus() the server's main status was lost")).size(), 1);
        QCOMPARE(warnings.filter(QStringLiteral("CWebServiceProxy::getMainStatus() failed - result 1")).size(), 1);

        QVERIFY(m_console->sim().resume());
        QCOMPARE(m_console->port(), port);
        QPointer<QWidget> oldLoginPage = m_console->pages()->page(login_widget_index);
        reconnect->click();
        QTRY_VERIFY(oldLoginPage.isNull());
        QVERIFY(!m_console->pages()->page(player_widget_index));
        QVERIFY(m_console->waitForLoginPage(30000));
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
        QVERIFY(m_console->waitForStatusAnswered());
        warnings = consoleWarnings(logBefore);
        QCOMPARE(warnings.filter(QStringLiteral("CMainWindow::slotMainStatus() the server's main status is read again")).size(), 1);
    }

    // A main status that says it succeeded but carries no status record, or
    // one that lacks fields the interface requires of it, is no status: the
    // console does not show it (the epoch, no user, a changed role), but
    // takes it for a failed read, as a lost server, and offers Re-connect.
    void statusWithoutItsRecordOffersReconnect_data()
    {
        QTest::addColumn<std::string>("children");
        QTest::addColumn<QString>("warning");
        QTest::newRow("a CDATA section in its place")
            << std::string("<![CDATA[no status]]>")
            << QStringLiteral("the answer holds a CDATA section directly within ns1:GetMainStatusResponse");
        QTest::newRow("only its auditorium's name")
            << CSimCannedBody::element("status", CSimCannedBody::element("AuditoriumName", "Hall 7"))
            << QStringLiteral("the answer has no whole status record (it lacks ");
        QTest::newRow("only an element the console does not know")
            << CSimCannedBody::element("status", CSimCannedBody::element("AddedLater", "x"))
            << QStringLiteral("the answer has no whole status record (it lacks ");
    }
    void statusWithoutItsRecordOffersReconnect()
    {
        QFETCH(std::string, children);
        QFETCH(QString, warning);
        PendrelTest::startTestLog();
        const qsizetype logBefore = PendrelTest::readLogFiles().size();
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
        QVERIFY(m_console->waitForStatusAnswered());
        QVERIFY(m_console->sim().faults().add(
            "GetMainStatus", CSimFault::rawBody(CSimCannedBody::response(
                                 "GetMainStatus", CSimCannedBody::resultElement("GetMainStatus", 0) + children))));
        QVERIFY(m_console->pollTick());
        QTRY_COMPARE(m_console->window()->pollingInterval(), 0);
        QTRY_VERIFY(CNotificationManager::instance()->currentNotification());
        const QStringList texts = notificationTexts();
        QVERIFY2(texts.contains(QStringLiteral("Connection failure")), qPrintable(texts.join('|')));
        QVERIFY2(!texts.contains(QStringLiteral("Session TimeOut")), qPrintable(texts.join('|')));
        auto *reconnect = CNotificationManager::instance()->currentNotification()->findChild<QAbstractButton *>(
            QStringLiteral("m_notificationButton"));
        QVERIFY(reconnect);
        QCOMPARE(reconnect->text(), QStringLiteral("Re-connect"));
        const QStringList warnings = consoleWarnings(logBefore);
        QCOMPARE(warnings.filter(warning).size(), 1);
        QCOMPARE(warnings.filter(QStringLiteral("the server's main status was lost")).size(), 1);
        m_console->sim().faults().clear();
    }

    void roleChangeAppliesTheNewRights_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("newRole"); // the server's role
        QTest::addColumn<bool>("ingestAfter");
        QTest::newRow("loses ingest") << "manager" << ConsoleHarness::ManagerPassword << int(ns1__UserRole__Projection)
                                      << false;
        QTest::newRow("gains ingest") << "projectionist" << ConsoleHarness::ProjectionistPassword
                                      << int(ns1__UserRole__ShowManager) << true;
    }
    void roleChangeAppliesTheNewRights()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(int, newRole);
        QFETCH(bool, ingestAfter);
        QVERIFY(m_console->login(user, password));
        QSignalSpy rightsChanged(m_console->pages(), &CCentralWidget::signalUserRightsChanged);
        auto *ingestButton = m_console->window()->getTopWidget()->findChild<QAbstractButton *>(
            QStringLiteral("m_ingestButton"));
        QCOMPARE(ingestButton->isEnabled(), !ingestAfter);
        if (!ingestAfter) {
            QVERIFY(m_console->click(QStringLiteral("m_ingestButton")));
            QCOMPARE(m_console->currentPage(), ingest_widget_index);
        }
        QVERIFY(m_console->waitForStatusAnswered());
        m_console->sim().state().access([&](CSimStateData &data) {
            data.changeUserRole(user.toStdString(), ns1__UserRole(newRole));
        });
        QVERIFY(m_console->pollTick());
        QTRY_VERIFY(CNotificationManager::instance()->currentNotification());
        const QStringList texts = notificationTexts();
        QVERIFY2(texts.contains(QStringLiteral("User role has been changed.")), qPrintable(texts.join('|')));
        QCOMPARE(ingestButton->isEnabled(), ingestAfter);
        QCOMPARE(rightsChanged.count(), 1);
        QCOMPARE(m_console->currentPage(), player_widget_index);
        QCOMPARE(m_console->window()->pollingInterval(), 0);
    }

    void fileSystemCheckAndDatabaseUpdateBoxes()
    {
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
        QVERIFY(m_console->waitForStatusAnswered());
        CSimulator &sim = m_console->sim();
        const std::int64_t now = sim.clock().nowMs();
        sim.state().access([now](CSimStateData &data) {
            data.mainStatus.fileSystemState = ns1__FileSystemState__FileSystemCheckRunning;
            data.system.fileSystemCheck.start(std::nullopt, now - 12000);
        });
        CFsckStatusDialog *check = m_console->window()->getFsckStatusDialog();
        QVERIFY(m_console->pollTick());
        QTRY_VERIFY(check->isVisible());
        QVERIFY2(PendrelTest::dialogTexts(check).contains(QStringLiteral("Elapsed time 12 seconds")),
                 qPrintable(PendrelTest::dialogTexts(check).join('|')));
        m_console->grab(QStringLiteral("filesystemcheck"), check);
        const auto buttons = check->findChildren<QAbstractButton *>();
        QCOMPARE(buttons.size(), 1);
        buttons.first()->click();
        QVERIFY(m_console->waitForRequest("CancelFileSystemCheck"));

        sim.state().access([](CSimStateData &data) { data.mainStatus.fileSystemState = ns1__FileSystemState__Ready; });
        QVERIFY(m_console->waitForStatusAnswered());
        QVERIFY(m_console->pollTick());
        QTRY_VERIFY(!check->isVisible());

        sim.state().access(
            [](CSimStateData &data) { data.mainStatus.fileSystemState = ns1__FileSystemState__DatabaseUpdateRunning; });
        QVERIFY(m_console->waitForStatusAnswered());
        QVERIFY(m_console->pollTick());
        QTRY_VERIFY(m_console->window()->getDBUpdateStatusDialog()->isVisible());
    }

private:
    std::unique_ptr<ConsoleHarness> m_console;
};

PENDREL_GUI_TEST_MAIN(TestConsoleSession)
#include "tst_consolesession.moc"
