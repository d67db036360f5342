// The pages made on their first showing (clip selection, content browser,
// show editor): an empty placeholder holds their index until the operator
// opens them; then the page is made with the rights the user has now and in
// the console's language, hears the page change that shows it, and its
// signals reach the player and the page stack. Meanwhile the main status is
// read for them: a list whose change time moves is fetched as the page would
// have fetched it, and the page made later does not fetch it again. A logout
// takes them, made or not, and the next login starts over. Making them moves
// no part of the window. The other pages but the player's are made in the
// turns after the login, each polished in a turn of its own.
#include "CApplication.h"
#include "CCentralWidget.h"
#include "CClipSelectionWidget.h"
#include "CContentBrowserWidget.h"
#include "CCredentialManager.h"
#include "CMainWindow.h"
#include "CSchedulerWidget.h"
#include "CShowEditorWidget.h"
#include "CSimStateData.h"
#include "CSimulator.h"
#include "CSmsMediatorManager.h"
#include "ConsoleHarness.h"
#include "GuiTestMain.h"
#include "IMainStatusMediatorInterface.h"
#include "PageIndexes.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTabWidget>

#include <algorithm>

using namespace smsConstants;
using PendrelTest::ConsoleHarness;

namespace {

const QList<int> LazyPages = {player_ClipSelection_widget_index, content_widget_index, show_editor_widget_index};

// The roles of the simulator, in ns1__UserRole order.
enum Role { Anonymous = 0, Monitoring = 1, Projection = 2, ShowManager = 3, Administrator = 4 };

bool readWrite(const QStringList &groups)
{
    for (const QString &group : groups)
        if (!CCredentialManager::getInstance()->IsAllowed(group, AccessLevel::ReadWrite))
            return false;
    return true;
}

// The page's "go to this page" and "open in player" signals, as the page
// sends them.
void sendToPlayer(QWidget *page, int index, const QString &showId)
{
    switch (index) {
    case player_ClipSelection_widget_index:
        emit static_cast<CClipSelectionWidget *>(page)->signalItemSelect(showId, ItemType::Show);
        break;
    case content_widget_index:
        emit static_cast<CContentBrowserWidget *>(page)->signalItemSelect(showId, ItemType::Show);
        break;
    case show_editor_widget_index:
        emit static_cast<CShowEditorWidget *>(page)->signalItemSelect(showId, ItemType::Show);
        break;
    default:
        QFAIL("not a page made on first showing");
    }
}

void askForPage(QWidget *page, int index, int target)
{
    switch (index) {
    case player_ClipSelection_widget_index:
        emit static_cast<CClipSelectionWidget *>(page)->signalSetCurrentWidget(target);
        break;
    case content_widget_index:
        emit static_cast<CContentBrowserWidget *>(page)->signalSetCurrentWidget(target);
        break;
    case show_editor_widget_index:
        emit static_cast<CShowEditorWidget *>(page)->signalSetCurrentWidget(target);
        break;
    default:
        QFAIL("not a page made on first showing");
    }
}

// The texts of the page's labels and tabs.
QStringList pageTexts(QWidget *page)
{
    QStringList texts;
    for (const QLabel *label : page->findChildren<QLabel *>())
        texts.append(label->text());
    for (const QTabWidget *tabs : page->findChildren<QTabWidget *>())
        for (int tab = 0; tab < tabs->count(); ++tab)
            texts.append(tabs->tabText(tab));
    return texts;
}

} // namespace

class TestConsoleLazyPages : public QObject
{
    Q_OBJECT

    CCentralWidget *pages() const { return m_console->pages(); }

    bool start(const QString &language, const QString &user, const QString &password)
    {
        if (!ConsoleHarness::restartIn(m_console, language, user, password))
            return false;
        return m_console->waitForStatusAnswered();
    }

    // One main status, asked and handled. The engine answers in turn, so
    // every request sent before it has its answer too.
    bool nextStatus() { return m_console->pollTick() && m_console->waitForStatusAnswered(); }

    // The one list change time moves on the server; the console reads the
    // next main status.
    void touchList(std::int64_t CSimLastChangeTimes::*list)
    {
        m_console->sim().state().access([list](CSimStateData &data) { data.mainStatus.touch(list, 0); });
        QVERIFY(nextStatus());
    }

    // The control that shows the page's rights (the clip selection's): the
    // state it shows them in.
    static bool rightsShown(QWidget *page, int index)
    {
        if (index == player_ClipSelection_widget_index) {
            // Its lists' "Open in player" buttons.
            const QList<QWidget *> buttons = page->findChildren<QWidget *>(QStringLiteral("m_selectInPlayerButton"));
            bool shown = !buttons.isEmpty();
            for (const QWidget *button : buttons)
                shown = shown && !button->isHidden();
            return shown;
        }
        return false;
    }

private slots:
    void cleanup()
    {
        m_console.reset();
        CApplication::loadLanguageSettings(QStringLiteral("en"));
    }

    void madeWhenTheOperatorFirstOpensIt_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("newRole");
        QTest::addColumn<QStringList>("groups");
        QTest::newRow("clip selection")
            << player_ClipSelection_widget_index << "m_selectButton" << "m_playerClipSelectionWidget" << "Monitor"
            << ConsoleHarness::MonitorPassword << int(Projection) << QStringList{"player.clipSelection"};
        QTest::newRow("content browser")
            << content_widget_index << "m_contentBrowserButton" << "m_contentWidget" << "projectionist"
            << ConsoleHarness::ProjectionistPassword << int(ShowManager) << QStringList{};
        QTest::newRow("show editor")
            << show_editor_widget_index << "m_showEditorButton" << "m_showEditorWidget" << "projectionist"
            << ConsoleHarness::ProjectionistPassword << int(ShowManager) << QStringList{};
    }
    void madeWhenTheOperatorFirstOpensIt()
    {
        QFETCH(int, index);
        QFETCH(QString, opener);
        QFETCH(QString, objectName);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(int, newRole);
        QFETCH(QStringList, groups);
        QVERIFY2(start(QString(), user, password), qPrintable(m_console->error()));
        QVERIFY(pages()->isPagePending(index));
        QVERIFY(!m_console->window()->findChild<QWidget *>(objectName));
        const bool allowedAtLogin = readWrite(groups);

        // The rights change while the page waits.
        QVERIFY(m_console->changeUserRole(user, newRole));
        const bool allowedNow = readWrite(groups);
        QVERIFY2(groups.isEmpty() || allowedNow != allowedAtLogin, "the role change must change the page's rights");
        QVERIFY(pages()->isPagePending(index));

        QSignalSpy announced(pages(), &CCentralWidget::signalCurrentIndex);
        const std::size_t showListsBefore = m_console->requestCount("GetShowList");
        QVERIFY(m_console->click(opener));
        QVERIFY(m_console->waitForPage(index));
        QVERIFY(!pages()->isPagePending(index));
        QWidget *page = pages()->widget(index);
        QCOMPARE(page->objectName(), objectName);
        QCOMPARE(pages()->page(index), page);
        QCOMPARE(announced.count(), 1);
        QCOMPARE(announced.first().last().toInt(), index);
        // The page's own actions on being entered ran: it asks for its lists.
        QVERIFY(m_console->waitForRequest("GetShowList", showListsBefore + 1));
        // The rights shown, where the row names the groups of a control.
        if (!groups.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(rightsShown(page, index), allowedNow, ConsoleHarness::WaitMs);

        // Its signals reach the page stack and the player.
        askForPage(page, index, player_widget_index);
        QVERIFY(m_console->waitForPage(player_widget_index));
        const std::size_t selectsBefore = m_console->requestCount("Select");
        sendToPlayer(page, index, QStringLiteral("show-lazy"));
        QVERIFY(m_console->waitForRequest("Select", selectsBefore + 1));

        // Shown again, it is the same page.
        pages()->slotShowCurrentWidget(index);
        QVERIFY(m_console->waitForPage(index));
        QCOMPARE(pages()->widget(index), page);
    }

    void madeInTheConsolesLanguage_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::newRow("clip selection") << player_ClipSelection_widget_index << "CClipSelectionWidget" << "Clips";
        QTest::newRow("content browser") << content_widget_index << "CContentBrowserWidget" << "Disk space:";
        QTest::newRow("show editor") << show_editor_widget_index << "CShowEditorWidget" << "Show duration";
    }
    void madeInTheConsolesLanguage()
    {
        QFETCH(int, index);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QVERIFY2(start(QStringLiteral("de"), QStringLiteral("admin"), ConsoleHarness::AdminPassword),
                 qPrintable(m_console->error()));
        const QString german = QCoreApplication::translate(context.toLatin1().constData(), source.toUtf8().constData());
        QVERIFY2(german != source, "the text must have a German translation");
        QVERIFY(pages()->isPagePending(index));
        pages()->slotShowCurrentWidget(index);
        QVERIFY(m_console->waitForPage(index));
        QVERIFY2(pageTexts(pages()->widget(index)).contains(german), qPrintable(german));
    }

    // While the show editor and the content browser wait, each list change
    // time that moves fetches what they would have fetched: the player and
    // the Controls page show those lists from the same models.
    void waitingPagesStillFollowTheLists_data()
    {
        // The list, as an index into the test's lists.
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("request");
        QTest::newRow("shows") << 0 << "GetShowList";
        QTest::newRow("compositions") << 1 << "GetCplList";
        QTest::newRow("cues") << 2 << "GetCueList";
    }
    void waitingPagesStillFollowTheLists()
    {
        QFETCH(int, list);
        QFETCH(QString, request);
        std::int64_t CSimLastChangeTimes::*const lists[] = {&CSimLastChangeTimes::splList,
                                                             &CSimLastChangeTimes::cplList,
                                                             &CSimLastChangeTimes::outputCueList};
        QVERIFY2(start(QString(), QStringLiteral("admin"), ConsoleHarness::AdminPassword),
                 qPrintable(m_console->error()));
        // The first status after the login moves every list once; the next
        // one finds their answers in.
        QVERIFY(nextStatus());
        QVERIFY(nextStatus());
        QVERIFY(pages()->isPagePending(content_widget_index) && pages()->isPagePending(show_editor_widget_index));
        const std::string operation = request.toStdString();
        std::size_t before = m_console->requestCount(operation);
        QVERIFY(nextStatus());
        QCOMPARE(m_console->requestCount(operation), before);

        touchList(lists[list]);
        QVERIFY(m_console->waitForRequest(operation, before + 1));
        QVERIFY(nextStatus());

        // Made now, the pages take over the times seen: an unchanged status
        // fetches nothing more.
        QVERIFY(pages()->page(content_widget_index) && pages()->page(show_editor_widget_index));
        before = m_console->requestCount(operation);
        QVERIFY(nextStatus());
        QCOMPARE(m_console->requestCount(operation), before);
        // A move after that is theirs to follow.
        touchList(lists[list]);
        QVERIFY(m_console->waitForRequest(operation, before + 1));
    }

    // Logout takes the pages, made or waiting; the next login has them
    // wait again, and they are made as before.
    void logoutAndLoginAgain()
    {
        QVERIFY2(start(QString(), QStringLiteral("admin"), ConsoleHarness::AdminPassword),
                 qPrintable(m_console->error()));
        QVERIFY(m_console->click(QStringLiteral("m_showEditorButton")));
        QVERIFY(m_console->waitForPage(show_editor_widget_index));
        QPointer<QWidget> editor = pages()->widget(show_editor_widget_index);
        QPointer<QWidget> waiting = pages()->widget(content_widget_index);
        QVERIFY(pages()->isPagePending(content_widget_index));

        QVERIFY(m_console->triggerMenuEntry(QStringLiteral("contextMenuActionLogout")));
        QVERIFY(m_console->waitForLoginPage());
        QVERIFY(editor.isNull());
        QVERIFY(waiting.isNull());
        for (int index : LazyPages)
            QVERIFY(!pages()->isPagePending(index));
        QCOMPARE(pages()->count(), 3);

        QVERIFY(m_console->login(QStringLiteral("manager"), ConsoleHarness::ManagerPassword));
        QCOMPARE(pages()->count(), page_count);
        for (int index : LazyPages) {
            QVERIFY(pages()->isPagePending(index));
            pages()->slotShowCurrentWidget(index);
            QVERIFY(m_console->waitForPage(index));
            QVERIFY(!pages()->isPagePending(index));
        }
        QVERIFY(m_console->click(QStringLiteral("m_playerButton")));
        QVERIFY(m_console->waitForPage(player_widget_index));
    }

    // The Scheduler, Controls, Ingest and Monitoring pages are not made in
    // the turn that shows the player page after the login, but each in a
    // turn after it, without being opened, and polished while hidden, with
    // every widget under it. Nothing in the window moves meanwhile. A page
    // that the Scheduler asks for is shown.
    void loginPagesMadeInTheTurnsAfterIt()
    {
        const QList<int> laterPages = {projection_widget_index, ingest_widget_index, monitoring_widget_index,
                                       scheduler_widget_index};
        QVERIFY2(ConsoleHarness::restartIn(m_console, QString()), qPrintable(m_console->error()));
        QList<int> pendingAtLogin;
        bool playerShown = false;
        QRect placedAtLogin;
        connect(pages(), &CCentralWidget::signalCurrentIndex, this,
                [this, &laterPages, &pendingAtLogin, &playerShown, &placedAtLogin](int, int, int current) {
                    if (current != player_widget_index || playerShown)
                        return;
                    playerShown = true;
                    placedAtLogin = pages()->geometry();
                    for (int index : laterPages)
                        if (pages()->isPagePending(index))
                            pendingAtLogin.append(index);
                });
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
        QVERIFY(playerShown);
        QCOMPARE(pendingAtLogin, laterPages);
        for (int index : laterPages)
            QTRY_VERIFY_WITH_TIMEOUT(!pages()->isPagePending(index), ConsoleHarness::WaitMs);
        QCOMPARE(m_console->currentPage(), int(player_widget_index));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(pages()->geometry(), placedAtLogin);
        for (int index : laterPages) {
            QWidget *page = pages()->widget(index);
            QVERIFY(!page->isVisible());
            QTRY_VERIFY_WITH_TIMEOUT(page->testAttribute(Qt::WA_WState_Polished), ConsoleHarness::WaitMs);
            const QList<QWidget *> under = page->findChildren<QWidget *>();
            const auto unpolished = std::count_if(under.cbegin(), under.cend(), [](const QWidget *widget) {
                return !widget->testAttribute(Qt::WA_WState_Polished);
            });
            QVERIFY2(unpolished == 0, qPrintable(QStringLiteral("page %1: %2 of %3 widgets not polished")
                                                     .arg(index)
                                                     .arg(unpolished)
                                                     .arg(under.size())));
        }
        pages()->slotShowCurrentWidget(scheduler_widget_index);
        QVERIFY(m_console->waitForPage(scheduler_widget_index));
        emit static_cast<CSchedulerWidget *>(pages()->page(scheduler_widget_index))
            ->signalSetCurrentWidget(ingest_widget_index);
        QVERIFY(m_console->waitForPage(ingest_widget_index));
    }

    // A quit asked for as the player page first shows, before any page of
    // the turns after the login is made: none of them is made while the
    // console ends (the Scheduler would write its setting behind the quit's
    // own files, the others send their first reads), however often the
    // event loop turns once it has ended.
    void aQuitMakesNoPageOfTheTurnsAfterTheLogin()
    {
        const QList<int> laterPages = {projection_widget_index, ingest_widget_index, monitoring_widget_index,
                                       scheduler_widget_index};
        QVERIFY2(ConsoleHarness::restartIn(m_console, QString()), qPrintable(m_console->error()));
        CMainWindow *window = m_console->window();
        QList<int> pendingAtQuit;
        connect(window, &CMainWindow::signalBeforeQuit, this, [this, &laterPages, &pendingAtQuit] {
            for (int index : laterPages)
                if (pages()->isPagePending(index))
                    pendingAtQuit.append(index);
        });
        bool quitAsked = false;
        connect(pages(), &CCentralWidget::signalCurrentIndex, this, [window, &quitAsked](int, int, int current) {
            if (current != player_widget_index || quitAsked)
                return;
            quitAsked = true;
            window->close();
        });
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword, false));
        QTRY_VERIFY_WITH_TIMEOUT(window->hasQuit(), ConsoleHarness::WaitMs);
        QCOMPARE(pendingAtQuit, laterPages);
        // More turns than the pages would take.
        for (int turn = 0; turn < 4 * laterPages.size(); ++turn)
            QCoreApplication::processEvents();
        for (int index : laterPages)
            QVERIFY2(pages()->isPagePending(index), qPrintable(QStringLiteral("page %1 made").arg(index)));
    }

    // The stack takes its size hints from its largest pages, which are made
    // at the login or in the turns after it: making the waiting ones changes
    // neither hint nor the place of anything in the window.
    void makingThePagesMovesNothing()
    {
        QVERIFY2(start(QString(), QStringLiteral("admin"), ConsoleHarness::AdminPassword),
                 qPrintable(m_console->error()));
        for (int index : {projection_widget_index, ingest_widget_index, monitoring_widget_index,
                          scheduler_widget_index})
            QTRY_VERIFY_WITH_TIMEOUT(!pages()->isPagePending(index), ConsoleHarness::WaitMs);
        // Polish and layout requests of the pages made.
        QCoreApplication::sendPostedEvents();
        const QSize hint = pages()->sizeHint();
        const QSize minimum = pages()->minimumSizeHint();
        const QRect placed = pages()->geometry();
        for (int index : LazyPages) {
            QVERIFY(pages()->page(index));
            QCoreApplication::sendPostedEvents();
            QCOMPARE(pages()->sizeHint(), hint);
            QCOMPARE(pages()->minimumSizeHint(), minimum);
            QCOMPARE(pages()->geometry(), placed);
        }
    }

private:
    std::unique_ptr<ConsoleHarness> m_console;
};

PENDREL_GUI_TEST_MAIN(TestConsoleLazyPages)
#include "tst_consolelazypages.moc"
